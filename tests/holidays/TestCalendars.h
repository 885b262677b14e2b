#pragma once

#include <span>
#include <string_view>

#include "core/holidays/EmbeddedFile.h"

namespace holidaytest {

// The files of tests/holidays/data, compiled in by name ("cn-2025.ics").
std::span<const core::holidays::EmbeddedFile> TestCalendars();

}  // namespace holidaytest
