#pragma once

#include <optional>
#include <string_view>

namespace core {

// The languages the programs speak. The texts in the sources are Chinese; English comes from
// translations/tavrel_en.ts, through Qt in the window and read from the same file by the tool.
enum class Language { Chinese, English };

// "zh" or "en", as --lang takes them; nothing for any other word.
std::optional<Language> LanguageNamed(std::string_view name);

// The language to speak: the one asked for on the command line if any; otherwise English when
// the locale of messages is English ("en", "en_GB.UTF-8"), Chinese for every other locale,
// "C" and "POSIX" included. The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty, as POSIX reads them; each may be null (not set).
Language ChooseLanguage(std::optional<Language> asked, const char* lcAll, const char* lcMessages,
                        const char* lang);

}  // namespace core
