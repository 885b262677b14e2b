// Two versions of one file compared through the JSON form: which timers are taken for the same
// timer, what each change says, and the lines a person reads.
#include <gtest/gtest.h>

#include <functional>

#include "core/cardjson/CardCompare.h"
#include "core/cardjson/CompareWords.h"
#include "tests/card/NamedCases.h"

namespace {

using core::cardjson::CompareFile;
using core::cardjson::FileComparison;
using core::cardjson::Json;
using core::cardjson::TimerChange;
using core::cardjson::TimerChangeKind;
using namedcases::PrintTo;

// A music timer of the general page starting at hour:minute, ten minutes long; `edits` replace
// or add fields.
std::string Clock(int minutes) {
    // Pads to two digits: 5 gives "05", 12 gives "12"; so Clock(375) is "06:15:00", with 375 / 60
    // = 6 hours and 375 % 60 = 15 minutes.
    const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return two(minutes / 60) + ":" + two(minutes % 60) + ":00";
}

Json Timer(int hour, int minute, const Json& edits = Json::object()) {
    // Minutes since midnight: Timer(6, 15) starts at 375, "06:15:00", and ends at 385, "06:25:00".
    const int at = 60 * hour + minute;
    Json timer = {{"mode", "music"},       {"start", Clock(at)},
                  {"end", Clock(at + 10)}, {"weekdays", {"mon", "tue"}},
                  {"power", {"power1"}},   {"zones", {1, 2}},
                  {"play", "in-order"},    {"loop", "all-once"},
                  {"medium", "D"},         {"music", {"bell.mp3", "march.mp3"}}};
    // Edits are applied after the defaults, so they overwrite or add fields but cannot remove one;
    // the cases use erase for that.
    for (const auto& [field, value] : edits.items()) timer[field] = value;
    return timer;
}

// A power timer with nothing in common with Timer() but its weekdays, play and loop.
Json PowerTimer() {
    // Sharing so few fields, this timer is not taken for an edit of any Timer();
    // ReplacedByAnUnlikeTimer relies on that to get "-3 +3" rather than "~3".
    return {
        {"mode", "power"},        {"start", "23:00:00"}, {"end", "23:30:00"},  {"weekdays", {"mon", "tue"}},
        {"power", {"extension"}}, {"zones", {16}},       {"play", "in-order"}, {"loop", "all-once"}};
}

// Timers starting every quarter of an hour from 06:00.
std::vector<Json> Day(std::size_t count) {
    std::vector<Json> timers;
    // Timer i starts at hour 6 + i / 4 and minute i % 4 * 15: i = 5 gives 07:15, and Day(22) runs
    // from 06:00 to 11:15, so every timer differs from the others in start and end.
    for (std::size_t i = 0; i < count; ++i)
        timers.push_back(Timer(6 + static_cast<int>(i) / 4, static_cast<int>(i) % 4 * 15));
    return timers;
}

// The document form of a program: the timers under "timers", with no header fields.
Json ProgramJson(const std::vector<Json>& timers) { return {{"timers", timers}}; }

template <class Edit>
Json Edited(std::vector<Json> timers, Edit edit) {
    // The timers come by value, so each case edits its own copy and the shared `day` stays as it
    // was for the next case.
    edit(timers);
    return ProgramJson(timers);
}

// Requires `place` to hold a value; turns the 0-based place into the 1-based number the short
// forms use.
std::string Number(const std::optional<std::size_t>& place) { return std::to_string(*place + 1); }

// A timer change in short: "-6" removed, "+1" added, "m3>10" moved, "~4:end" or "~10>9:start"
// changed (music entries as "music2"), counted from 1.
std::string Short(const TimerChange& change) {
    // Removed reads only the old place, Added only the new one, Moved both.
    switch (change.kind) {
    case TimerChangeKind::Removed: return "-" + Number(change.before);
    case TimerChangeKind::Added: return "+" + Number(change.after);
    case TimerChangeKind::Moved: return "m" + Number(change.before) + ">" + Number(change.after);
    case TimerChangeKind::Changed: break;
    }
    std::string said = "~" + Number(change.before);
    // A changed timer shows ">new" only when its place differs: the timer 10th before and 9th
    // after gives "~10>9".
    if (change.after != change.before) said += ">" + Number(change.after);
    for (std::size_t k = 0; k < change.fields.size(); ++k) {
        const auto& f = change.fields[k];
        // The first field follows ":", later ones ",", and a music entry adds its 1-based number:
        // entry 1 of "music" gives "music2".
        said += (k == 0 ? ":" : ",") + f.field + (f.entry ? std::to_string(*f.entry + 1) : "");
    }
    return said;
}

// The whole comparison in short: header fields as "header:program", then the timers' changes;
// for dates "-03-08 +12-25 reordered"; for anything else "whole".
std::string Short(const FileComparison& comparison) {
    std::vector<std::string> parts;
    // Header field names come first, then the timer changes in the order the comparison lists
    // them.
    if (const auto* program = std::get_if<core::cardjson::ProgramComparison>(&comparison.detail)) {
        for (const auto& f : program->header) parts.push_back("header:" + f.field);
        for (const TimerChange& change : program->timers) parts.push_back(Short(change));
    } else if (const auto* dates = std::get_if<core::cardjson::DateListComparison>(&comparison.detail)) {
        // Dates are dumped as JSON, so a string keeps its quotes ("\"07-01\"") and a raw pair
        // reads "[2,30]".
        for (const Json& date : dates->removed) parts.push_back("-" + date.dump());
        for (const Json& date : dates->added) parts.push_back("+" + date.dump());
        if (dates->reordered) parts.push_back("reordered");
    } else if (!comparison.same()) {
        parts.push_back("whole");
    }
    std::string said;
    // The parts are joined by single spaces; no parts gives the empty string.
    for (const std::string& part : parts) said += (said.empty() ? "" : " ") + part;
    return said;
}

struct CompareCase {
    const char* name;
    Json before;
    Json after;
    // An empty string means the two sides are expected to be the same.
    const char* expected;  // Short() of the comparison
};

std::vector<CompareCase> TimerCases() {
    const auto day = Day(22);
    const Json dates = Json::array({"03-08", "05-01", "10-01"});
    // Day(22) has timers 1 to 22, so "+23" is a timer appended after the last. In the whole-file
    // cases, the string "absent", an object with "unreadable", and a null Json are never compared
    // field by field: any pair of them that differs is "whole".
    return {
        {"Same", ProgramJson(day), ProgramJson(day), ""},
        {"DeleteInTheMiddle", ProgramJson(day), Edited(day, [](auto& t) { t.erase(t.begin() + 5); }), "-6"},
        {"InsertAtTheStart", ProgramJson(day), Edited(day, [](auto& t) { t.insert(t.begin(), Timer(5, 0)); }),
         "+1"},
        {"AppendAtTheEnd", ProgramJson(day), Edited(day, [](auto& t) { t.push_back(Timer(23, 0)); }), "+23"},
        {"MoveToTheEnd", ProgramJson(day),
         Edited(day, [](auto& t) { std::rotate(t.begin() + 2, t.begin() + 3, t.end()); }), "m3>22"},
        {"SwapTwo", ProgramJson({Timer(6, 0), Timer(7, 0)}), ProgramJson({Timer(7, 0), Timer(6, 0)}), "m1>2"},
        {"OneFieldEdited", ProgramJson(day), Edited(day, [](auto& t) { t[3]["end"] = "23:00:00"; }), "~4:end"},
        {"StartTimeEdited", ProgramJson(day), Edited(day, [](auto& t) { t[3]["start"] = "06:50:00"; }),
         "~4:start"},
        {"MusicEntryChanged", ProgramJson(day), Edited(day, [](auto& t) { t[1]["music"][1] = "anthem.mp3"; }),
         "~2:music2"},
        {"MusicEntryAdded", ProgramJson(day), Edited(day, [](auto& t) { t[1]["music"].push_back("anthem.mp3"); }),
         "~2:music3"},
        {"MusicRemovedWithItsMedium", ProgramJson(day),
         Edited(day,
                [](auto& t) {
                    // The two fields are removed together, and each music entry that goes is
                    // listed by its own number, so the change reads "medium,music1,music2".
                    t[0].erase("music");
                    t[0].erase("medium");
                }),
         "~1:medium,music1,music2"},
        {"DeleteOneAndEditALaterOne", ProgramJson(day),
         Edited(day,
                [](auto& t) {
                    // After this erase, t[8] is the timer that was 10th (08:15), now 9th; its
                    // start moves to 08:20. The shift caused by the erase itself is not reported
                    // as a move.
                    t.erase(t.begin() + 5);
                    t[8]["start"] = "08:20:00";
                }),
         "-6 ~10>9:start"},
        // Of two timers in the same stretch, the one with more equal fields is the one edited.
        {"EditNextToADelete", ProgramJson(day),
         Edited(day,
                [](auto& t) {
                    // Timer 5 (07:00 to 07:10) goes; timer 6 (07:15 to 07:25) gets start 07:20. It
                    // keeps its end 07:25, which timer 5 never had, so it matches timer 6.
                    t.erase(t.begin() + 4);
                    t[4]["start"] = "07:20:00";
                }),
         "-5 ~6>5:start"},
        {"ReplacedByAnUnlikeTimer", ProgramJson(day), Edited(day, [](auto& t) { t[2] = PowerTimer(); }), "-3 +3"},
        {"EditedAndMovedIsRemovedAndAdded", ProgramJson(day),
         Edited(day,
                [](auto& t) {
                    // A timer that is both edited and moved is not matched to its old self: the
                    // change reads as a removal at 3 and an addition at 22.
                    t[2]["end"] = "23:00:00";
                    std::rotate(t.begin() + 2, t.begin() + 3, t.end());
                }),
         "-3 +22"},
        {"DuplicateTimerRemoved", ProgramJson({Timer(6, 0), Timer(6, 0), Timer(6, 0)}),
         ProgramJson({Timer(6, 0), Timer(6, 0)}), "-3"},
        {"DuplicateTimerAdded", ProgramJson({Timer(6, 0), Timer(7, 0)}),
         ProgramJson({Timer(6, 0), Timer(6, 0), Timer(7, 0)}), "+2"},
        {"EmptyToFull", ProgramJson({}), ProgramJson(Day(3)), "+1 +2 +3"},
        {"FullToEmpty", ProgramJson(Day(2)), ProgramJson({}), "-1 -2"},
        {"HeaderField", ProgramJson(day),
         [&] {
             Json p = ProgramJson(day);
             // One header field differs; the timers are the same on both sides.
             p["program"] = 3;
             return p;
         }(),
         "header:program"},
        {"DateAdded", dates, Json::array({"03-08", "05-01", "07-01", "10-01"}), "+\"07-01\""},
        {"DateRemoved", dates, Json::array({"03-08", "10-01"}), "-\"05-01\""},
        {"DatesReordered", dates, Json::array({"10-01", "03-08", "05-01"}), "reordered"},
        {"RawDateReplaced", Json::array({"03-08", {2, 30}}), Json::array({"03-08", {2, 31}}),
         "-[2,30] +[2,31]"},
        {"DuplicateDateRemoved", Json::array({"03-08", "03-08"}), Json::array({"03-08"}), "-\"03-08\""},
        {"AbsentToPresent", "absent", ProgramJson(day), "whole"},
        {"DatesToAbsent", dates, "absent", "whole"},
        {"UnreadableToPresent",
         {{"unreadable", "damaged"}, {"damage", "wrong-magic"}},
         ProgramJson(day),
         "whole"},
        {"NotNamedToAbsent", Json(), "absent", "whole"},
        {"BothAbsent", "absent", "absent", ""},
    };
}

// Each CompareCase becomes its own test instance.
class CardCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CardCompare, MatchesTimersByContent) {
    const CompareCase& c = GetParam();
    const FileComparison comparison = CompareFile(c.before, c.after);
    EXPECT_EQ(Short(comparison), c.expected);
    // same() must agree with the short form: true exactly when nothing was listed.
    EXPECT_EQ(comparison.same(), std::string(c.expected).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CardCompare, ::testing::ValuesIn(TimerCases()), namedcases::kCaseName);

TEST(CardCompareDetail, ChangedFieldsCarryBothValuesAndMissingSidesAsNull) {
    // The edits replace the two music entries by one and add "channel", so entry 0 still matches,
    // entry 1 is gone, and a new field appears.
    const auto comparison = CompareFile(ProgramJson({Timer(6, 0)}),
                                        ProgramJson({Timer(6, 0, {{"music", {"bell.mp3"}}, {"channel", 9010}})}));
    const auto& timers = std::get<core::cardjson::ProgramComparison>(comparison.detail).timers;
    ASSERT_EQ(timers.size(), 1u);
    // A field change holds the field, the entry (none for a plain field), then the old and new
    // values, with null for a missing side: "march.mp3" was the second entry, shown as 1 from 0.
    const std::vector<core::cardjson::FieldChange> expected = {
        {"music", 1, "march.mp3", nullptr},
        {"channel", std::nullopt, nullptr, 9010},
    };
    EXPECT_EQ(timers[0].fields, expected);
}

TEST(CardCompareDetail, TallyCountsEachKind) {
    // From timers 0 to 5: timer 1 goes, old timer 3 (now at 2) gets a new end, timer 0 is rotated
    // to the end, and a 20:00 timer is added, giving exactly one change of each kind.
    auto after = Day(6);
    after.erase(after.begin() + 1);                              // removed
    after[2]["end"] = "23:00:00";                                // changed
    std::rotate(after.begin(), after.begin() + 1, after.end());  // the first moved to the end
    after.push_back(Timer(20, 0));                               // added
    EXPECT_EQ(core::cardjson::TallyTimers(CompareFile(ProgramJson(Day(6)), ProgramJson(after))),
              (core::cardjson::TimerTally{1, 1, 1, 1}));
    // A whole-file comparison has no timer changes, so its tally is all zero.
    EXPECT_EQ(core::cardjson::TallyTimers(CompareFile("absent", ProgramJson(after))),
              core::cardjson::TimerTally{});
}

// Programs of the largest size, every timer in another place: one stays, the others moved.
TEST(CardCompareDetail, LargestProgramsReversed) {
    std::vector<Json> forward;
    // Starts run from 06:00 to 14:31 (i = 511: hour 6 + 8, minute 31), so all 512 timers differ
    // and each can only match itself.
    for (int i = 0; i < 512; ++i) forward.push_back(Timer(6 + i / 60, i % 60));
    auto backward = forward;
    std::reverse(backward.begin(), backward.end());
    const auto tally = core::cardjson::TallyTimers(CompareFile(ProgramJson(forward), ProgramJson(backward)));
    // Reversed, exactly one timer is kept in place and every other one of the 512 counts as moved;
    // none is taken for added, removed or changed.
    EXPECT_EQ(tally.moved, 511u);
    EXPECT_EQ(tally.added + tally.removed + tally.changed, 0u);
}

// The lines a person reads: each kind of change in the card's words.
struct LinesCase {
    const char* name;
    Json before;
    Json after;
    // The expected lines in order, each a full sentence naming the file and program; empty when
    // the two sides are the same.
    std::vector<std::string> lines;
};

std::vector<LinesCase> LineCases() {
    // Three timers at 06:00, 06:15 and 06:30.
    const auto day = Day(3);
    return {
        {"Removed",
         ProgramJson(day),
         Edited(day, [](auto& t) { t.erase(t.begin() + 1); }),
         {"SCH01 第一组程序 只在第一个中：节目序号 2：定时模式 音乐定时，"
          "开始时间 06:15:00，结束时间 06:25:00，星期 星期一 星期二，电源 电源1，分区 01 02，"
          "播放模式 顺序播放，循环模式 全部一起，播放设置 内存，音乐文件 1：bell.mp3，音乐文件 2：march.mp3"}},
        {"Moved",
         ProgramJson(day),
         Edited(day, [](auto& t) { std::swap(t[0], t[1]); }),
         {"SCH01 第一组程序 节目序号 1 移到 节目序号 2"}},
        {"ChangedInPlace",
         ProgramJson(day),
         Edited(day, [](auto& t) { t[2]["loop"] = "loop-all"; }),
         {"SCH01 第一组程序 节目序号 3 第一个：循环模式 全部一起 第二个：循环模式 全部循环"}},
        {"ChangedElsewhere",
         ProgramJson(day),
         Edited(day,
                [](auto& t) {
                    // After the erase, t[1] is the timer that was third: its first music entry
                    // becomes an object, said as a raw value, and its zones become empty, said as
                    // none.
                    t.erase(t.begin());
                    t[1]["music"][0] = {{"drive", "E"}, {"name", "bell.mp3"}};
                    t[1]["zones"] = Json::array();
                }),
         {"SCH01 第一组程序 只在第一个中：节目序号 1：定时模式 音乐定时，"
          "开始时间 06:00:00，结束时间 06:10:00，星期 星期一 星期二，电源 电源1，分区 01 02，"
          "播放模式 顺序播放，循环模式 全部一起，播放设置 内存，音乐文件 1：bell.mp3，音乐文件 2：march.mp3",
          "SCH01 第一组程序 节目序号 3（第二个中为 2） 第一个：分区 01 02 第二个：分区 无",
          "SCH01 第一组程序 节目序号 3（第二个中为 2） 音乐文件 1 "
          "第一个：bell.mp3 第二个：原始值 {\"drive\":\"E\",\"name\":\"bell.mp3\"}"}},
        {"Header",
         ProgramJson(day),
         [&] {
             Json p = ProgramJson(day);
             // The before side has no "reserved" field, so its value is said as none and the new 7
             // as a raw value.
             p["reserved"] = 7;
             return p;
         }(),
         {"SCH01 第一组程序 第一个：保留字节 无 第二个：保留字节 原始值 7"}},
        {"Dates",
         Json::array({"03-08", "05-01", "10-01"}),
         Json::array({"10-01", "03-08", "12-25"}),
         {"SCH01 第一组程序 只在第一个中：05-01", "SCH01 第一组程序 只在第二个中：12-25",
          "SCH01 第一组程序 日期的顺序不同 "
          "第一个：3个日期 03-08 05-01 10-01 第二个：3个日期 10-01 03-08 12-25"}},
        {"Whole", Json(), "absent", {"SCH01 第一组程序 第一个：文档中没有这个文件。 第二个：文件不存在。"}},
        {"Same", ProgramJson(day), ProgramJson(day), {}},
    };
}

class CardCompareLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CardCompareLines, SayEachChangeInTheCardsWords) {
    const LinesCase& c = GetParam();
    // General schedule program 0 is the file SCH01, so every line starts with "SCH01" and the
    // first program's name.
    EXPECT_EQ(core::cardjson::ComparisonLines({core::CardFileKind::GeneralSchedule, 0},
                                              CompareFile(c.before, c.after)),
              c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardCompareLines, ::testing::ValuesIn(LineCases()), namedcases::kCaseName);

// The window passes its own words: every word of a line comes from the lookup it was given.
TEST(CardCompareLines, TakeEveryWordFromTheLookup) {
    core::cardjson::WordLookup words;
    // Every word key is wrapped in angle brackets and the program index is shown 1-based with a P,
    // so the expected lines show which key or number each part of a line came from.
    words.word = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    words.program = [](int program) { return "P" + std::to_string(program + 1); };
    auto after = Day(3);
    // The first timer goes to the end and the old third (now second) gets another play mode; only
    // the first is reported as moved, from 1 to 3.
    std::rotate(after.begin(), after.begin() + 1, after.end());
    after[1]["play"] = "shuffle";
    EXPECT_EQ(
        core::cardjson::ComparisonLines({core::CardFileKind::SpecialSchedule, 1},
                                        CompareFile(ProgramJson(Day(3)), ProgramJson(after)), words),
        (std::vector<std::string>{
            "SPSCH02 P2 <field.timer> 1 <diff.moved> <field.timer> 3",
            "SPSCH02 P2 <field.timer> 3<punct.open><diff.second-number> 2<punct.close> <diff.first><field.play> <play.in-order> "
            "<diff.second><field.play> <play.shuffle>"}));
}

}  // namespace
