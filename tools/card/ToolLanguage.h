#pragma once

// The language tavrel-card speaks: Chinese as its sources are written, or English from the
// translation file compiled into it (translations/tavrel_en.ts), the window's own.

#include <optional>
#include <string>
#include <vector>

#include "core/text/Language.h"
#include "core/text/Translate.h"

namespace cardtool {

// The language `--lang zh|en` asks for anywhere on the command line (program name first), read
// before the command line is built so that its help is in that language too; none when it is not
// given or names no language (the parse then refuses it).
std::optional<core::Language> LanguageAsked(const std::vector<std::string>& arguments);

// Says every text of the core and the tool in `language` from now on.
void SpeakIn(core::Language language);

// A text of the tool, marked TAVREL_TRANSLATE_NOOP("CardTool", ...), in the language spoken.
const char* Tr(const char* source);

}  // namespace cardtool
