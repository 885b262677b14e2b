#pragma once

// The whole command line of tavrel-card: its commands, --lang, and the words of its help.

#include <string>
#include <vector>

#include "core/text/Language.h"

namespace cardtool {

// Runs `arguments` (the program's name first) as tavrel-card does and returns its exit code:
// the language is the one --lang asks for, else `locale` (the locale's, ChooseLanguage); every
// text, --help included, is said in it. A command line that cannot be taken is refused on stderr
// with kExitFailed; --help and --version end with kExitClean.
int RunCommandLine(std::vector<std::string> arguments, core::Language locale);

}  // namespace cardtool
