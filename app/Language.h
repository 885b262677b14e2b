#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/text/Language.h"

// The window's language follows the same rule as the command line's (core/text/Language.h).
using core::ChooseLanguage;
using core::Language;
using core::LanguageNamed;

// What the window's command line asks for.
struct StartOptions {
    std::optional<Language> language;  // --lang zh|en
    bool quitAfterStart = false;       // --quit-after-start: show the window, close it once painted
};

// The options in `args` (without the program name), or the line that says what is wrong.
std::variant<StartOptions, std::string> ParseStartOptions(const std::vector<std::string_view>& args);

// The usage line of the window program.
std::string StartUsage(std::string_view program);
