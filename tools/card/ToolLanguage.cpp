/*
 * Chooses the language of the tool's texts. The command line is scanned for --lang before parsing;
 * English switches every text to a catalogue built from the compiled-in English translation file,
 * and Tr looks a tool text up in whichever catalogue is current.
 */
#include "tools/card/ToolLanguage.h"

#include <algorithm>
#include <string_view>

#include "core/holidays/EmbeddedFile.h"
#include "core/text/Catalogue.h"
#include "tools/card/Translations.h"

namespace cardtool {

namespace {

// Read once, when English is first asked for.
const core::Catalogue& English() {
    static const core::Catalogue catalogue = [] {
        const auto files = TranslationFiles();
        const auto english = std::find_if(
            files.begin(), files.end(),
            [](const core::holidays::EmbeddedFile& file) { return file.name == "tavrel_en.ts"; });
        // When that file is not among the translation files, the catalogue is an empty one.
        return english == files.end() ? core::Catalogue() : core::Catalogue::FromTs(english->text);
    }();
    return catalogue;
}

}  // namespace

std::optional<core::Language> LanguageAsked(const std::vector<std::string>& arguments) {
    std::optional<core::Language> asked;
    // Starts after the program name and stops at `--`. The last --lang given wins, and a --lang
    // with nothing after it is ignored.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") break;
        if (argument == "--lang" && i + 1 < arguments.size()) asked = core::LanguageNamed(arguments[++i]);
        if (argument.starts_with("--lang=")) asked = core::LanguageNamed(argument.substr(7));
    }
    return asked;
}

void SpeakIn(core::Language language) {
    core::SayThrough(language == core::Language::English ? &English() : nullptr);
}

const char* Tr(const char* source) { return core::Say("CardTool", source); }

}  // namespace cardtool
