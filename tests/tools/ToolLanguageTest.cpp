// The built tavrel-card in each language it speaks, chosen by --lang or the locale, on the lines a
// person reads first: a finding, a clean card, a refusal, a program named loosely.
#include <gtest/gtest.h>

#include "tests/card/NamedCases.h"
#include "tests/core/Samples.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ToolRun.h"

namespace {

using namedcases::PrintTo;
using namespace toolrun;

// One command line and the first line it says, on stdout or on stderr.
struct LineCase {
    const char* name;
    std::vector<std::string> arguments;  // CARD: a clean card, MUSIC: one missing music, NONE: no folder,
                                         // DOC: a document with a time "8:00", SHORT: CARD less a
                                         // timer, NOFILES: a document naming no file, BARE: no file
    std::string lang;                    // LANG; LC_ALL and LC_MESSAGES are empty
    int exitCode;
    bool onStderr;
    std::string firstLine;
    bool alone = false;  // the line is all it says there
};

const LineCase kCases[] = {
    // The language: --lang before or after the command, else the locale.
    {"CleanCardInEnglish", {"--lang", "en", "check", "CARD"}, "C", 0, false, "No findings on the card."},
    {"LangAfterTheCommand", {"check", "CARD", "--lang=en"}, "C", 0, false, "No findings on the card."},
    {"EnglishLocale", {"check", "CARD"}, "en_US.UTF-8", 0, false, "No findings on the card."},
    {"CLocaleIsChinese", {"check", "CARD"}, "C", 0, false, "卡上没有发现问题。"},
    {"LangOverTheLocale", {"--lang", "zh", "check", "CARD"}, "en_US.UTF-8", 0, false, "卡上没有发现问题。"},
    {"HelpInChinese", {"--help"}, "C", 0, false, "处理时程播放器 SD 卡文件夹中的文件。"},
    {"HelpInEnglish",
     {"--help"},
     "en_GB.UTF-8",
     0,
     false,
     "Works on the files of a schedule player's SD card folder."},
    {"FindingInEnglish",
     {"--lang", "en", "check", "MUSIC"},
     "C",
     1,
     false,
     "SCH01.DAT timer 1: warning missing-music: These music files of the timer are not in the SD card "
     "folder: "
     "Gone.mp3, Lost.mp3"},
    {"FindingInChinese",
     {"check", "MUSIC"},
     "C",
     1,
     false,
     "SCH01.DAT 定时 1: 警告 missing-music: 定时的这些音乐文件在外置SD卡的文件夹中找不到： Gone.mp3, "
     "Lost.mp3"},
    {"FileErrorInEnglish",
     {"--lang", "en", "check", "NONE"},
     "C",
     2,
     true,
     "tavrel-card check: NONE was not found."},
    // Programs by name, as the files are called or their stems, in any case.
    {"ShowProgramStem",
     {"show", "CARD", "--program", "SCH02"},
     "C",
     0,
     false,
     "SCH02 第二组程序：文件不存在。"},
    {"ShowProgramFileName",
     {"show", "CARD", "--program", "sch01.dat"},
     "en",
     0,
     false,
     "SCH01 Program 1: 2 timers"},
    {"ShowDateList",
     {"show", "CARD", "--program", "sdate01"},
     "C",
     0,
     false,
     "SDATE01 第一组程序：2个日期 03-08 12-25"},
    {"ShiftProgramFileName",
     {"shift", "CARD", "sch01.dat", "--minutes", "5", "--dry-run", "--lang", "en"},
     "C",
     0,
     false,
     "SCH01 Program 1 Timer 1 Before: Start 08:30:00 After: Start 08:35:00"},
    // What a document should have held, in the language spoken.
    {"ImportTimeInEnglish",
     {"--lang", "en", "import", "DOC", "CARD", "--dry-run"},
     "C",
     2,
     true,
     "tavrel-card import: SCH01 Timer 1 Start: A time is written HH:MM:SS, from 00:00:00 to 23:59:59."},
    {"ImportTimeInChinese",
     {"import", "DOC", "CARD", "--dry-run"},
     "C",
     2,
     true,
     "tavrel-card import: SCH01 节目序号 1 开始时间: 时间应写成 HH:MM:SS，在 00:00:00 到 23:59:59 之间。"},
    // Differences as a person says them.
    {"DiffOfADeletedTimer",
     {"diff", "CARD", "SHORT"},
     "C",
     1,
     false,
     "SCH01 第一组程序 只在第一个中：节目序号 1：定时模式 音乐定时，开始时间 08:30:00，结束时间 "
     "09:00:00，星期 星期一 "
     "星期二 星期三 星期四 星期五，电源 电源1 保持电源，分区 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 "
     "16，播放模式 "
     "随机播放，循环模式 全部一起，播放设置 内存，音乐文件 1：a.mp3，音乐文件 2：b.mp3",
     true},
    {"FileLeftOutOfADocumentIsAbsent", {"diff", "NOFILES", "BARE"}, "C", 0, false, ""},
    {"UnknownCommand",
     {"frob", "CARD"},
     "en_US.UTF-8",
     2,
     true,
     "tavrel-card: There is no command \"frob\". The commands are: check show export import diff history "
     "restore "
     "shift generate holidays plan"},
    // What the command line parser refuses, in the language spoken.
    {"NoFolderInChinese", {"check"}, "C", 2, true, "tavrel-card: 缺少 FOLDER。"},
    {"NoFolderInEnglish", {"--lang", "en", "check"}, "C", 2, true, "tavrel-card: FOLDER is missing."},
    {"ArgumentTooMany", {"check", "CARD", "more"}, "C", 2, true, "tavrel-card: 多出了这些参数：more"},
    {"NotANumber",
     {"shift", "CARD", "SCH01", "--minutes", "five"},
     "C",
     2,
     true,
     "tavrel-card: --minutes 的值“five”不是所需的形式。"},
    {"NotANumberInEnglish",
     {"shift", "CARD", "SCH01", "--minutes", "five", "--lang", "en"},
     "C",
     2,
     true,
     "tavrel-card: The value “five” is not valid for --minutes."},
    {"OptionWithoutValue", {"shift", "CARD", "SCH01", "--minutes"}, "C", 2, true, "tavrel-card: --minutes 后面缺少它的值。"},
    {"OptionNeedsAnother", {"check", "CARD", "--year", "2026"}, "C", 2, true, "tavrel-card: --year 要和 --calendar 一起用。"},
    {"NoSuchLanguage",
     {"--lang", "fr", "check", "CARD"},
     "C",
     2,
     true,
     "tavrel-card: --lang 只能是 zh,en 之一，不能是“fr”。"},
    {"UnknownCommandInChinese",
     {"--lang", "zh", "frob"},
     "C",
     2,
     true,
     "tavrel-card: 没有“frob”这个命令。命令有： check show export import diff history restore shift generate "
     "holidays plan"},
};

class ToolLanguage : public ::testing::TestWithParam<LineCase> {};

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST_P(ToolLanguage, SaysItsFirstLine) {
    const LineCase& c = GetParam();
    CardFolder clean;
    clean.Program("SCH01.DAT", {samples::WeekdayMusic().stored, samples::PowerAt(7).stored})
        .Program("SPSCH01.DAT", {samples::NoonRadio().stored})
        .File("SDATE01.DAT", {3, 8, 12, 25});
    CardFolder music;
    music.Program("SCH01.DAT",
                  {samples::WeekdayMusic({u"Gone.mp3", u"Lost.mp3"}, core::MusicSource::External).stored});
    testsupport::TempFolder scratch;
    CardFolder shorter;
    shorter.Program("SCH01.DAT", {samples::PowerAt(7).stored})
        .Program("SPSCH01.DAT", {samples::NoonRadio().stored})
        .File("SDATE01.DAT", {3, 8, 12, 25});
    testsupport::TempFolder empty;
    const std::string nothing = R"({"format":"tavrel-card","version":1,"programs":{},"dates":{}})";
    testsupport::WriteFileBytes(scratch / "nothing.json",
                                std::vector<std::uint8_t>(nothing.begin(), nothing.end()));
    const std::string document =
        R"({"format":"tavrel-card","version":1,"programs":{"SCH01":{"timers":[{"mode":"power","start":"8:00"}]}}})";
    testsupport::WriteFileBytes(scratch / "card.json",
                                std::vector<std::uint8_t>(document.begin(), document.end()));
    const std::pair<std::string, std::string> places[] = {
        {"CARD", clean.path()},         {"MUSIC", music.path()},   {"NONE", scratch / "none"},
        {"DOC", scratch / "card.json"}, {"SHORT", shorter.path()}, {"NOFILES", scratch / "nothing.json"},
        {"BARE", empty.path()}};
    const auto placed = [&](std::string word) {
        for (const auto& [token, path] : places) {
            if (const auto at = word.find(token); at != std::string::npos)
                word.replace(at, token.size(), path);
        }
        return word;
    };
    std::vector<std::string> arguments = c.arguments;
    for (std::string& word : arguments) word = placed(word);
    const Outcome run = RunTool(arguments, c.lang);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    const std::string& said = c.onStderr ? run.err : run.out;
    EXPECT_EQ(FirstLine(said), placed(c.firstLine)) << run.out << run.err;
    if (c.alone) {
        EXPECT_EQ(said, placed(c.firstLine) + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ToolLanguage, ::testing::ValuesIn(kCases), namedcases::kCaseName);

// The parser's own headings and value names are said too, not left in English.
TEST(ToolHelp, HeadingsInTheLanguageSpoken) {
    const Outcome chinese = RunTool({"--help"}, "C");
    EXPECT_EQ(chinese.out.find("Options"), std::string::npos) << chinese.out;
    EXPECT_NE(chinese.out.find("可用的选项:\n  -h,--help"), std::string::npos) << chinese.out;
    EXPECT_NE(chinese.out.find("--lang 文字:{zh,en}"), std::string::npos) << chinese.out;
    const Outcome english = RunTool({"--help", "--lang", "en"}, "C");
    EXPECT_EQ(english.out.find("选项"), std::string::npos) << english.out;
}

}  // namespace
