/*
 * Turns the window program's arguments into StartOptions, stopping at the first bad one with a
 * message.
 */
#include "app/Language.h"

std::variant<StartOptions, std::string> ParseStartOptions(const std::vector<std::string_view>& args) {
    StartOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--quit-after-start") {
            options.quitAfterStart = true;
        } else if (arg == "--lang" || arg.starts_with("--lang=")) {
            const bool joined = arg != "--lang";
            // A bare --lang as the last argument has no value to read.
            if (!joined && i + 1 == args.size()) return std::string("--lang needs zh or en");
            // "--lang=en" is joined: substr(7) skips the seven characters of "--lang=", leaving
            // "en"; the split form consumes the next argument.
            const std::string_view name = joined ? arg.substr(7) : args[++i];
            options.language = LanguageNamed(name);
            // A later --lang overrides an earlier one.
            if (!options.language) return "--lang takes zh or en, not '" + std::string(name) + "'";
        } else {
            return "unknown argument '" + std::string(arg) + "'";
        }
    }
    return options;
}

std::string StartUsage(std::string_view program) {
    return "usage: " + std::string(program) + " [--lang zh|en] [--quit-after-start]";
}
