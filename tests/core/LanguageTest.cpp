/*
 * Checks two parts of the interface text. ChooseLanguage takes an explicit language choice first;
 * otherwise it uses the first set, non-empty value among LC_ALL, LC_MESSAGES and LANG, and gives
 * English only when that value's language is exactly en, Chinese in every other case. Catalogue
 * reads finished translations from a .ts document, keyed by context and source text. Say looks
 * text up through whichever catalogue SayThrough last installed, and hands back the source when
 * there is none or no entry matches.
 */
#include <gtest/gtest.h>

#include "core/text/Catalogue.h"
#include "core/text/Language.h"

namespace {

using core::ChooseLanguage;
using core::Language;

// One row of the table: the arguments given to ChooseLanguage and the language it must return for
// them.
struct LocaleCase {
    const char* name;
    // The command-line choice; when present it wins over every variable, as the last two rows show
    // with an English locale and with C.
    std::optional<Language> asked;
    // The three variables in the order they are consulted; the first that is neither null nor
    // empty decides, so POSIX in LC_ALL hides an English LANG.
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
};

// nullptr is a variable that is not set; "" one that is set but empty.
const LocaleCase kLocaleCases[] = {
    {"nothing set", std::nullopt, nullptr, nullptr, nullptr, Language::Chinese},
    {"English LANG", std::nullopt, nullptr, nullptr, "en_US.UTF-8", Language::English},
    {"bare en", std::nullopt, nullptr, nullptr, "en", Language::English},
    {"en with a modifier", std::nullopt, nullptr, nullptr, "en@quot", Language::English},
    {"en with a code set only", std::nullopt, nullptr, nullptr, "en.UTF-8", Language::English},
    {"British English in LC_MESSAGES", std::nullopt, nullptr, "en_GB.UTF-8", nullptr, Language::English},
    {"C", std::nullopt, nullptr, nullptr, "C", Language::Chinese},
    {"C.UTF-8", std::nullopt, nullptr, nullptr, "C.UTF-8", Language::Chinese},
    {"POSIX", std::nullopt, "POSIX", nullptr, "en_US.UTF-8", Language::Chinese},
    {"German", std::nullopt, nullptr, nullptr, "de_DE.UTF-8", Language::Chinese},
    {"Chinese", std::nullopt, nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
    {"a name that only starts with en", std::nullopt, nullptr, nullptr, "eng", Language::Chinese},
    {"LC_ALL before the others", std::nullopt, "en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8",
     Language::English},
    {"LC_ALL Chinese over English LANG", std::nullopt, "zh_TW.UTF-8", nullptr, "en_US.UTF-8",
     Language::Chinese},
    {"LC_MESSAGES before LANG", std::nullopt, nullptr, "de_DE.UTF-8", "en_US.UTF-8", Language::Chinese},
    {"empty LC_ALL is passed over", std::nullopt, "", nullptr, "en_US.UTF-8", Language::English},
    {"empty LC_MESSAGES is passed over", std::nullopt, "", "", "en_AU.UTF-8", Language::English},
    {"--lang zh over English locale", Language::Chinese, "en_US.UTF-8", nullptr, nullptr, Language::Chinese},
    {"--lang en over C", Language::English, "C", nullptr, "C", Language::English},
};

TEST(ChooseLanguage, FollowsTheCommandLineThenTheLocaleOfMessages) {
    for (const LocaleCase& c : kLocaleCases) {
        SCOPED_TRACE(c.name);
        // ChooseLanguage takes the variables as arguments, so no row has to touch the process
        // environment.
        EXPECT_EQ(ChooseLanguage(c.asked, c.lcAll, c.lcMessages, c.lang), c.expected);
    }
}

// The subset of a .ts file the tool reads, with what lupdate writes around it.
constexpr const char* kTs = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Finding</name>
    <message>
        <source>两个定时的开始时间相同。</source>
        <translation>Two timers start at the same time.</translation>
    </message>
    <message>
        <source>&lt;b&gt;卡&lt;/b&gt; &amp; “%1”</source>
        <translation>&lt;b&gt;Card&lt;/b&gt; &amp; &quot;%1&quot; isn&apos;t</translation>
    </message>
    <message>
        <source>还没有翻译</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不再使用</source>
        <translation type="vanished">Gone</translation>
    </message>
    <message>
        <source>空的</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CardTool</name>
    <message>
        <source>两个定时的开始时间相同。</source>
        <translation>Same start.</translation>
    </message>
</context>
</TS>
)";

TEST(Catalogue, ReadsFinishedTranslationsByContextAndSource) {
    const core::Catalogue catalogue = core::Catalogue::FromTs(kTs);
    // Three, not five: the unfinished, vanished and empty translations are dropped, while the same
    // source under Finding and under CardTool counts twice.
    EXPECT_EQ(catalogue.size(), 3u);
    EXPECT_STREQ(catalogue.Find("Finding", "两个定时的开始时间相同。"), "Two timers start at the same time.");
    EXPECT_STREQ(catalogue.Find("CardTool", "两个定时的开始时间相同。"), "Same start.");
    // Both the source looked up and the translation returned have &lt; &gt; &amp; &quot; and
    // &apos; decoded.
    EXPECT_STREQ(catalogue.Find("Finding", "<b>卡</b> & “%1”"), "<b>Card</b> & \"%1\" isn't");
    for (const char* untranslated : {"还没有翻译", "不再使用", "空的", "没有这一条"}) {
        EXPECT_EQ(catalogue.Find("Finding", untranslated), nullptr) << untranslated;
    }
    // A known source under an unknown context finds nothing: the context is part of the key.
    EXPECT_EQ(catalogue.Find("History", "两个定时的开始时间相同。"), nullptr);
}

TEST(Catalogue, SaysTheSourceWithoutACatalogueOrATranslation) {
    const core::Catalogue catalogue = core::Catalogue::FromTs(kTs);
    const char* source = "两个定时的开始时间相同。";
    EXPECT_STREQ(core::Say("Finding", source), source);
    // The installed catalogue stays in effect across later Say calls, so it is removed again below
    // to leave later cases on source text.
    core::SayThrough(&catalogue);
    EXPECT_STREQ(core::Say("Finding", source), "Two timers start at the same time.");
    EXPECT_STREQ(core::Say("Finding", "还没有翻译"), "还没有翻译");
    core::SayThrough(nullptr);
    EXPECT_STREQ(core::Say("Finding", source), source);
}

TEST(Catalogue, ReadsNothingFromWhatIsNoTranslationFile) {
    for (const char* text :
         {"", "not xml", "<context><name>A</name><message><source>x</source>", "<context>"}) {
        // Unparsable or truncated input gives an empty catalogue instead of a failure; a message
        // cut off before its translation adds nothing.
        EXPECT_EQ(core::Catalogue::FromTs(text).size(), 0u) << text;
    }
}

}  // namespace
