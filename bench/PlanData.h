#pragma once

#include <span>

#include "core/holidays/EmbeddedFile.h"

namespace bench {

// The reference school's plan, compiled in (school.json).
std::span<const core::holidays::EmbeddedFile> PlanFiles();

}  // namespace bench
