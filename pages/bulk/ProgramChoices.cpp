/*
 * Lists every program of the general kind, then of the special kind, numbered from 0 up to that
 * kind's ProgramCount.
 */
#include "pages/bulk/ProgramChoices.h"

namespace pages {

std::vector<core::CardFileId> EditablePrograms() {
    std::vector<core::CardFileId> programs;
    for (core::CardFileKind kind : {core::CardFileKind::GeneralSchedule, core::CardFileKind::SpecialSchedule}) {
        for (int program = 0; program < core::ProgramCount(kind); ++program) programs.push_back({kind, program});
    }
    return programs;
}

}  // namespace pages
