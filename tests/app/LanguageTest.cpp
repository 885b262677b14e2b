/*
 * Checks ParseStartOptions against a table of argument lists. Only --lang with en or zh, given in
 * either the separate or the = form, and --quit-after-start are accepted. A valid list yields
 * StartOptions with the language and quit flag it asks for; any other list yields a non-empty
 * error string.
 */
#include <gtest/gtest.h>

#include "app/Language.h"

namespace {

struct ArgumentCase {
    std::vector<std::string_view> args;
    std::optional<Language> language;  // what they ask for when they are valid
    bool quitAfterStart;
    bool valid;
};

TEST(ParseStartOptions, AcceptsTheLanguageAndTheStartCheckOnly) {
    const ArgumentCase cases[] = {
        {{}, std::nullopt, false, true},
        {{"--lang", "en"}, Language::English, false, true},
        {{"--lang=zh"}, Language::Chinese, false, true},
        {{"--quit-after-start", "--lang", "zh"}, Language::Chinese, true, true},
        {{"--lang"}, std::nullopt, false, false},
        {{"--lang", "fr"}, std::nullopt, false, false},
        {{"--lang=EN"}, std::nullopt, false, false},
        {{"--lang="}, std::nullopt, false, false},
        {{"/media/sd"}, std::nullopt, false, false},
        {{"-platform", "offscreen"}, std::nullopt, false, false},
    };
    for (const ArgumentCase& c : cases) {
        std::string line;
        // The arguments, joined with spaces, name the case when it fails.
        for (std::string_view arg : c.args) line += std::string(arg) + ' ';
        SCOPED_TRACE(line);
        const auto parsed = ParseStartOptions(c.args);
        ASSERT_EQ(std::holds_alternative<StartOptions>(parsed), c.valid);
        if (!c.valid) {
            // A rejected list must come with an explanation.
            EXPECT_FALSE(std::get<std::string>(parsed).empty());
            continue;
        }
        EXPECT_EQ(std::get<StartOptions>(parsed).language, c.language);
        EXPECT_EQ(std::get<StartOptions>(parsed).quitAfterStart, c.quitAfterStart);
    }
}

}  // namespace
