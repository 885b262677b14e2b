/*
 * Picks the language to speak, either from a --lang word or from the locale environment variables,
 * with Chinese as the fallback.
 */
#include "core/text/Language.h"

namespace core {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// "en" alone or followed by a territory, a code set or a modifier.
bool IsEnglishLocale(std::string_view locale) {
    if (!locale.starts_with("en")) return false;
    // "en", "en_GB.UTF-8" and "en@euro" count as English. "eng" and "english" do not, since the
    // third byte must be '_', '.' or '@'.
    return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@';
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
    if (name == "zh") return Language::Chinese;
    if (name == "en") return Language::English;
    return std::nullopt;
}

Language ChooseLanguage(std::optional<Language> asked, const char* lcAll, const char* lcMessages,
                        const char* lang) {
    if (asked) return *asked;
    // The first set, non-empty variable decides, even if it is not English: LC_ALL="C" with
    // LANG="en_US" gives Chinese.
    for (const char* locale : {lcAll, lcMessages, lang}) {
        if (IsSet(locale)) return IsEnglishLocale(locale) ? Language::English : Language::Chinese;
    }
    return Language::Chinese;
}

}  // namespace core
