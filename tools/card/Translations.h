#pragma once

#include <span>

#include "core/holidays/EmbeddedFile.h"

namespace cardtool {

// The translation files of translations/, compiled in ("tavrel_en.ts").
std::span<const core::holidays::EmbeddedFile> TranslationFiles();

}  // namespace cardtool
