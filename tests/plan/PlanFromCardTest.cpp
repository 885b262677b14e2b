// A card made by hand as a first plan: the plan from-card makes rings on every day of the year
// what the card rings, once compiled, written onto another card and read back through the date
// resolver; a card that no plan can say is refused naming the file, the timer or the day.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/card/CardReader.h"
#include "core/cardjson/CardImage.h"
#include "core/editing/ProgramDraft.h"
#include "core/editing/RowValues.h"
#include "core/plan/DayRule.h"
#include "core/plan/PlanCard.h"
#include "core/plan/PlanFromCard.h"
#include "core/plan/PlanReader.h"
#include "core/plan/PlanWords.h"
#include "tests/plan/PlanFixture.h"
#include "tests/support/MemoryFileSystem.h"

namespace plantest {
namespace {

using namespace core::plan;
using core::CardFileId;
using core::CardFileKind;
using core::TimerData;

constexpr int kYear = 2026;
// Weekday bits count Sunday as bit 0, so Saturday is bit 6.
constexpr std::uint32_t kSaturday = 1u << 6;

// Builds a general-schedule row from "H:M:S" times. A power timer gets no zones, the frequency is
// the usual one for the mode, and musicCount matches the names given.
TimerData Timer(std::uint16_t mode, const char* start, const char* end, std::uint32_t weekdays,
                std::vector<std::u16string> music, std::uint32_t zones = 0x3) {
    TimerData timer = core::NewRow(CardFileKind::GeneralSchedule);
    core::TimerRecord& r = timer.record;
    unsigned h = 0, m = 0, s = 0;
    std::sscanf(start, "%u:%u:%u", &h, &m, &s);
    std::tie(r.startHour, r.startMinute, r.startSecond) = std::tuple(h, m, s);
    std::sscanf(end, "%u:%u:%u", &h, &m, &s);
    std::tie(r.endHour, r.endMinute, r.endSecond) = std::tuple(h, m, s);
    r.mode = mode;
    r.weekdays = weekdays;
    r.zones = mode == core::kPowerTimer ? 0 : zones;
    r.frequency = core::UsualFrequency(mode);
    r.musicCount = static_cast<std::uint16_t>(music.size());
    timer.musicNames = std::move(music);
    return timer;
}

// A music timer that plays one file, by default 上课铃.mp3 on the default zones.
TimerData Ring(const char* start, const char* end, std::uint32_t weekdays, std::u16string music = u"上课铃.mp3",
               std::uint32_t zones = 0x3) {
    return Timer(core::kMusicTimer, start, end, weekdays, {std::move(music)}, zones);
}

// A power timer that switches kPower1, with no music and no zones.
TimerData Power(const char* start, const char* end, std::uint32_t weekdays) {
    TimerData timer = Timer(core::kPowerTimer, start, end, weekdays, {});
    timer.record.power = core::kPower1;
    return timer;
}

// A card in memory, as the card reader gives it; every file absent until set.
struct HandCard {
    core::Card card;

    // Each file gets its id in the order of AllCardFiles, so CardFileIndex finds it. States keep
    // the Card's default until a setter marks a file Read or Damaged.
    HandCard() {
        for (std::size_t k = 0; k < core::kCardFileCount; ++k) card.files[k].id = core::AllCardFiles()[k];
    }
    core::CardFile& File(CardFileKind kind, int program) { return card.files[core::CardFileIndex({kind, program})]; }
    HandCard& Program(CardFileKind kind, int program, std::vector<TimerData> timers) {
        core::CardFile& file = File(kind, program);
        file.state = core::CardFileState::Read;
        // Special timers ring by their date list, so their weekdays are cleared whatever the
        // caller gave.
        if (kind == CardFileKind::SpecialSchedule) {
            for (TimerData& timer : timers) timer.record.weekdays = 0;
        }
        file.timers = std::move(timers);
        return *this;
    }
    HandCard& General(std::vector<TimerData> timers) { return Program(CardFileKind::GeneralSchedule, 0, std::move(timers)); }
    HandCard& Special(int program, std::vector<TimerData> timers, std::vector<core::SpecialDate> dates) {
        Program(CardFileKind::SpecialSchedule, program, std::move(timers));
        return Dates(program, std::move(dates));
    }
    // Sets only the date list, which lets a case list days for a program it never sets.
    HandCard& Dates(int program, std::vector<core::SpecialDate> dates) {
        core::CardFile& file = File(CardFileKind::SpecialDates, program);
        file.state = core::CardFileState::Read;
        file.dates = std::move(dates);
        return *this;
    }
    // Marks the file Damaged with the rule that the refusal's words are built from.
    HandCard& Damaged(CardFileKind kind, int program, core::DamageRule rule) {
        File(kind, program).state = core::CardFileState::Damaged;
        File(kind, program).damage = core::Damage{rule, std::nullopt};
        return *this;
    }
};

// The school week most hand-made cards hold: lessons Monday to Friday, a Saturday morning.
HandCard Week() {
    HandCard card;
    // Saturday's 09:00 bell uses its own zones and the 12:00 bell rings Monday to Saturday.
    // Saturday therefore rings differently from the weekdays and needs a timetable of its own.
    card.General({Ring("08:00:00", "08:00:20", core::kMondayToFriday), Ring("08:45:00", "08:45:15", core::kMondayToFriday, u"下课铃.mp3"),
                  Ring("09:00:00", "09:00:20", kSaturday, u"上课铃.mp3", 0x4),
                  Ring("12:00:00", "12:00:20", core::kMondayToFriday | kSaturday)});
    return card;
}

struct CardCase {
    const char* name;
    HandCard card;
};

// Each case is a card that the round trip below must reproduce day by day.
std::vector<CardCase> Cards() {
    std::vector<CardCase> cases;
    cases.push_back({"TheWeekAlone", Week()});
    // Lists of days: an exam program, silent days (a program without timers), and a list whose
    // program rings what its Monday rings anyway.
    cases.push_back({"ExamSilentAndPlainLists",
                     Week()
                         .Special(0, {Ring("08:30:00", "08:30:30", 0, u"考试铃.mp3"), Ring("10:30:00", "10:30:30", 0, u"考试铃.mp3")},
                                  {{6, 22}, {6, 23}, {6, 24}, {12, 31}})
                         .Special(1, {}, {{1, 1}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}})
                         .Special(2,
                                  {Ring("08:00:00", "08:00:20", 0), Ring("08:45:00", "08:45:15", 0, u"下课铃.mp3"),
                                   Ring("12:00:00", "12:00:20", 0)},
                                  {{2, 14}, {9, 28}})});
    // Two programs alike with lists of their own, a list past the fourth program, and a date of
    // no day of the year.
    cases.push_back({"ProgramsAlikeAndADateOfNoDay",
                     Week()
                         .Special(1, {Ring("13:00:00", "13:00:20", 0)}, {{3, 3}})
                         .Special(3, {Ring("13:00:00", "13:00:20", 0)}, {{4, 4}, {2, 29}})
                         .Special(5, {Ring("07:00:00", "07:00:20", 0, u"预备铃.mp3", 0xFFFF)}, {{5, 5}})});
    // The amplifier on before each day's first bell and off after its last, listed days too.
    cases.push_back({"TheAmplifier",
                     HandCard()
                         .General({Power("07:50:00", "12:10:20", core::kMondayToFriday), Ring("08:00:00", "08:00:20", core::kMondayToFriday),
                                   Ring("12:00:00", "12:00:20", core::kMondayToFriday),
                                   Power("08:50:00", "09:10:20", kSaturday), Ring("09:00:00", "09:00:20", kSaturday)})
                         .Special(0, {Power("13:50:00", "14:10:30", 0), Ring("14:00:00", "14:00:30", 0, u"考试铃.mp3")},
                                  {{6, 22}})});
    // A general program with a Sunday only, and one with nothing on Sunday ever.
    cases.push_back({"ASundayOnly", HandCard().General({Ring("18:00:00", "18:00:05", 1u)})});
    return cases;
}

class PlanOfAHandMadeCard : public testing::TestWithParam<CardCase> {};

TEST_P(PlanOfAHandMadeCard, RingsWhatTheCardRingsOnEveryDayOnceWrittenAndReadBack) {
    const core::Card& card = GetParam().card.card;
    // PlanFromCard gives the plan as JSON text, or an error that FromCardErrorText puts into
    // words.
    const PlanOfCard made = PlanFromCard(card, 0, kYear);
    ASSERT_FALSE(made.error) << FromCardErrorText(*made.error);
    const PlanReading read = ReadPlan(made.text);
    ASSERT_TRUE(read.plan) << made.text;
    // Periods made from a card carry empty names.
    for (const PlanTimetable& timetable : read.plan->timetables) {
        for (const PlanPeriod& period : timetable.periods) EXPECT_EQ(period.name, "");
    }
    const CompiledPlan compiled = Compiled(*read.plan);

    testsupport::MemoryFileSystem fs;
    core::history::WriteRecorder recorder(fs, "/history", fs);
    // The compiled plan is written onto an empty in-memory card with a history recorder, then read
    // back as the card reader reads any card.
    const auto report = WritePlan(fs, "/card", PlanImage(compiled, 0, {}), made.text, false, recorder);
    ASSERT_FALSE(report.failure);
    const core::Card written = core::ReadCard(fs, "/card");
    // Every day of 2026 must ring the same timers on the written card as on the hand-made card. On
    // a mismatch, both are printed as rows.
    for (const MonthDay day : DaysOfYear(kYear)) {
        SCOPED_TRACE(std::to_string(day.month) + "-" + std::to_string(day.day));
        const auto rung = CardRingsOn(written, 0, kYear, day), wanted = CardRingsOn(card, 0, kYear, day);
        EXPECT_TRUE(rung == wanted) << RowsText(rung) << "\n" << RowsText(wanted);
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, PlanOfAHandMadeCard, testing::ValuesIn(Cards()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlanOfAHandMadeCard, SaysEachBellOnceAndTheWeekdaysThatShareATimetableOnce) {
    // Cards()[1] is ExamSilentAndPlainLists.
    const PlanOfCard made = PlanFromCard(Cards()[1].card.card, 0, kYear);
    ASSERT_FALSE(made.error);
    const Json plan = Json::parse(made.text);
    EXPECT_EQ(plan["general"], "SCH01");
    EXPECT_EQ(plan["year"], kYear);
    // Four bells differ: 上课铃 on two different zone sets, 下课铃 of 15 seconds, and 考试铃. The 12:00
    // ring reuses the first.
    EXPECT_EQ(plan["bells"].size(), 4u) << plan["bells"].dump();
    // Monday to Friday share the general program's name SCH01. Saturday rings otherwise and gets
    // SCH01-2, and Sunday rings nothing.
    EXPECT_EQ(plan["week"].dump(), R"({"mon":"SCH01","tue":"SCH01","wed":"SCH01","thu":"SCH01","fri":"SCH01","sat":"SCH01-2","sun":null})");
    // Lists take their file names, numbered from 1. The consecutive dates 10-01 to 10-07 join into
    // one range, and the silent list has a null timetable.
    EXPECT_EQ(plan["days"][1].dump(),
              R"({"name":"SDATE02","dates":["01-01","10-01..10-07"],"timetable":null})");
    // Program 2 rings what Monday rings, so its list names the weekday timetable rather than one
    // of its own.
    EXPECT_EQ(plan["days"][2]["timetable"], "SCH01");
}

struct Refusal {
    const char* name;
    HandCard card;
    // Compared as a prefix, so only the start of the message is fixed.
    std::string said;
};

std::vector<Refusal> Refusals() {
    // 5-1 appears in both SDATE01 and SDATE02.
    const auto two = [] {
        HandCard card = Week();
        card.Special(0, {}, {{5, 1}}).Special(1, {Ring("10:00:00", "10:00:20", 0)}, {{4, 30}, {5, 1}});
        return card;
    };
    // Damage to list 2 is reported on SDATE03, since files number from 1. The power timer ending
    // at 08:00:10 is off before the 08:00:20 bell ends. Monday's power opens at 07:50 but the
    // other weekdays' at 07:40, which one amplifier cannot say, so the written card rings
    // otherwise on 01-01. Two bells at 08:00:00 on different zones are refused by the plan reader
    // at the first period.
    return {
        {"AnEmptyCard", HandCard(), "卡上没有 SCH01.DAT，没有可以写成方案的作息。"},
        {"ADamagedProgram", HandCard().Damaged(CardFileKind::GeneralSchedule, 0, core::DamageRule::WrongMagic),
         "SCH01.DAT 不能写成方案：程序文件的开头标记不对，文件已损坏。"},
        {"ADamagedList", Week().Damaged(CardFileKind::SpecialDates, 2, core::DamageRule::DatesOddLength),
         "SDATE03.DAT 不能写成方案："},
        {"AListWithoutItsProgram", Week().Dates(1, {{3, 3}}), "卡上没有 SPSCH02.DAT，但它的日期表列出了日子。"},
        {"ARadioTimer",
         HandCard().General({Ring("08:00:00", "08:00:20", 2u), Timer(core::kRadioTimer, "09:00:00", "10:00:00", 2u, {})}),
         "SCH01.DAT 第 2 个定时不是有音乐、有时长的放音定时"},
        {"AMusicTimerWithoutMusic", Week().Special(0, {Timer(core::kMusicTimer, "09:00:00", "09:00:20", 0, {})}, {{1, 5}}),
         "SPSCH01.DAT 第 1 个定时不是有音乐、有时长的放音定时"},
        {"PowerOnADayWithoutBells", HandCard().General({Power("07:00:00", "08:00:00", 2u)}),
         "SCH01.DAT 第 1 个定时是电源定时，但不是"},
        {"PowerOffBeforeTheLastBell",
         HandCard().General({Ring("08:00:00", "08:00:20", 2u), Power("07:50:00", "08:00:10", 2u)}),
         "SCH01.DAT 第 2 个定时是电源定时"},
        {"AnAmplifierThatChangesFromDayToDay",
         HandCard().General({Ring("08:00:00", "08:00:20", core::kMondayToFriday), Power("07:50:00", "08:10:20", 2u),
                             Power("07:40:00", "08:10:20", core::kMondayToFriday & ~2u)}),
         "写成方案后 01-01 响的铃声和卡上的不同"},
        {"ADayInTwoLists", two(), "SDATE01.DAT 和 SDATE02.DAT 都列出了 05-01"},
        {"TwoBellsAtOneSecond",
         HandCard().General({Ring("08:00:00", "08:00:20", 2u, u"上课铃.mp3", 0x1), Ring("08:00:00", "08:00:20", 2u, u"下课铃.mp3", 0x2)}),
         "卡上的定时写成方案后有错：/timetables/SCH01/periods/0"},
    };
}

class UnsaidCard : public testing::TestWithParam<Refusal> {};

TEST_P(UnsaidCard, IsRefusedInWords) {
    const PlanOfCard made = PlanFromCard(GetParam().card.card, 0, kYear);
    // A refusal comes with no text.
    ASSERT_TRUE(made.error) << made.text;
    EXPECT_EQ(made.text, "");
    const std::string said = FromCardErrorText(*made.error);
    EXPECT_TRUE(said.starts_with(GetParam().said)) << said;
}

INSTANTIATE_TEST_SUITE_P(Cards, UnsaidCard, testing::ValuesIn(Refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plantest
