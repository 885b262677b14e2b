#pragma once

#include <cstdint>

#include "core/card/CardFiles.h"
#include "core/editing/ProgramDraft.h"

// Short names the editing suites share, so that every file of the suite spells them alike.
inline constexpr core::CardFileKind kGeneral = core::CardFileKind::GeneralSchedule;
inline constexpr core::CardFileKind kSpecial = core::CardFileKind::SpecialSchedule;

inline core::TimeOfDay T(int h, int m, int s = 0) {
    return {static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(s)};
}
