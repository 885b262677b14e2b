#pragma once

#include <span>

#include "core/holidays/EmbeddedFile.h"

namespace plantest {

// The files of tests/plan/data, compiled in by name ("school.json").
std::span<const core::holidays::EmbeddedFile> TestPlans();

}  // namespace plantest
