// The operations of a program draft: what each does, that undo and redo give back exactly the
// rows before and after it, what each refuses (changing nothing), and when the draft is unsaved.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/editing/ProgramDraft.h"
#include "tests/editing/Shorthands.h"

namespace {

using core::CardFileKind;
using core::DraftAnswer;
using core::DraftProblem;
using core::DraftRefusal;
using core::ProgramDraft;
using core::RowSettings;
using core::TimeOfDay;
using core::TimerData;

// Overwrites only the six start and end fields, keeping mode, frequency, music and the rest of the
// row.
TimerData Timed(TimerData row, TimeOfDay start, TimeOfDay end) {
    row.record.startHour = start.hour;
    row.record.startMinute = start.minute;
    row.record.startSecond = start.second;
    row.record.endHour = end.hour;
    row.record.endMinute = end.minute;
    row.record.endSecond = end.second;
    return row;
}

TimerData At(CardFileKind kind, TimeOfDay start, TimeOfDay end) {
    // A fresh row of the given kind, as NewRow makes it, with its times replaced.
    return Timed(core::NewRow(kind), start, end);
}

// A music timer of the general schedule from hour:minute for a minute, with `music` files.
TimerData Music(std::uint8_t hour, std::uint8_t minute, std::vector<std::u16string> music = {}) {
    // minute + 1 is not wrapped, so Music(25, 70) yields an out-of-range start 25:70 and end
    // 25:71, which the case that keeps file values unchanged relies on.
    TimerData row = At(kGeneral, {hour, minute, 0}, {hour, static_cast<std::uint8_t>(minute + 1), 0});
    // The count is kept equal to the names given; InsertMusicCountingOtherFiles breaks this with a
    // count of 2 for one name and expects TooManyMusicFiles.
    row.record.musicCount = static_cast<std::uint16_t>(music.size());
    row.musicNames = std::move(music);
    return row;
}

// A music row at hour:00 turned radio. By the expected rows below, channel c gives frequency 8750
// + 10 * c: channel 205 gives 10800 and channel 0 gives 8750.
TimerData Radio(std::uint8_t hour, std::uint16_t frequency = 9010) {
    TimerData row = Music(hour, 0);
    row.record.mode = core::kRadioTimer;
    row.record.frequency = frequency;
    return row;
}

// Built like Radio, but with the power mode and a default frequency of 8740.
TimerData Power(std::uint8_t hour, std::uint16_t frequency = 8740) {
    TimerData row = Music(hour, 0);
    row.record.mode = core::kPowerTimer;
    row.record.frequency = frequency;
    return row;
}

// The three rows most cases start from: music with two files at 8:00, radio at 9:00, power at 10:00.
std::vector<TimerData> ThreeRows() { return {Music(8, 0, {u"a.mp3", u"b.mp3"}), Radio(9), Power(10)}; }

template <class Change>
TimerData Changed(TimerData row, Change change) {
    change(row);
    return row;
}

// Settings with only the fields `fill` gives.
template <class Fill>
RowSettings With(Fill fill) {
    // Fields not filled stay default, which Set treats as nothing given for them: in
    // ValuesOutOfRangeFromAFileStayWhereNothingIsSet only the zones change.
    RowSettings settings;
    fill(settings);
    return settings;
}

using Operation = std::function<DraftAnswer(ProgramDraft&)>;
using Rows = std::vector<std::size_t>;

// A draft's starting rows, an operation expected to succeed, and the exact rows it must leave; the
// file kind is general unless given.
struct DoneCase {
    const char* name;
    std::vector<TimerData> before;
    Operation run;
    std::vector<TimerData> after;
    CardFileKind kind = kGeneral;
};

DoneCase Setting(const char* name, Rows rows, RowSettings settings, std::vector<TimerData> after,
                 std::vector<TimerData> before = ThreeRows()) {
    // Rows and settings are captured by value, so the operation still has them when gtest runs the
    // case after DoneCases has returned.
    return {name, std::move(before), [rows, settings](ProgramDraft& d) { return d.Set(rows, settings); },
            std::move(after)};
}

std::vector<DoneCase> DoneCases() {
    const auto rows = ThreeRows();
    // References into rows, used to build the expected rows from unchanged copies of the three
    // starting rows.
    const auto& [music, radio, power] = std::tie(rows[0], rows[1], rows[2]);
    // Set and Delete take chosen rows in any order and with repeats, each row changed or removed
    // once. Duplicate puts one copy of each chosen row, in row order, after the last chosen one.
    // Shifting by 75 minutes moves 8:00 to 9:15 and 10:00 to 11:15; shifting by -61 moves 9:00 to
    // 7:59.
    std::vector<DoneCase> cases = {
        Setting("SetZonesOnTwoRowsGivenTwiceOutOfOrder", {2, 0, 2},
                With([&](RowSettings& s) { s.zones = 0x0005; }),
                {Changed(music, [](TimerData& r) { r.record.zones = 5; }), radio,
                 Changed(power, [](TimerData& r) { r.record.zones = 5; })}),
        Setting("SetTimesWeekdaysAndPowerAtTheirLimits", {1}, With([&](RowSettings& s) {
                    // An end earlier than the start is accepted, and all seven weekday bits, 0x7F,
                    // are allowed.
                    s.start = TimeOfDay{23, 59, 59};
                    s.end = TimeOfDay{0, 0, 0};
                    s.weekdays = 0x7F;
                    s.power = core::kPower1 | core::kPower2 | core::kPower3 | core::kExtensionPower |
                              core::kHoldPower;
                    s.zones = 0xFFFF;
                }),
                {music,
                 Changed(Timed(radio, {23, 59, 59}, {0, 0, 0}),
                         [](TimerData& r) {
                             r.record.weekdays = 0x7F;
                             // The five power flags set together are expected to be stored as
                             // 0x800F.
                             r.record.power = 0x800F;
                             r.record.zones = 0xFFFF;
                         }),
                 power}),
        Setting("MusicMadeRadioLosesItsMusicAndGets87_5MHz", {0},
                With([&](RowSettings& s) { s.mode = core::kRadioTimer; }),
                {Radio(8, core::kLowestFrequency), radio, power}),
        Setting("MusicMadeRadioTakesTheChannelGiven", {0}, With([&](RowSettings& s) {
                    s.mode = core::kRadioTimer;
                    // Setting the mode to radio with channel 205 stores frequency 10800 instead of
                    // the lowest one.
                    s.channel = 205;
                }),
                {Radio(8, 10800), radio, power}),
        Setting("ChannelZeroOnARadioTimer", {1}, With([&](RowSettings& s) { s.channel = 0; }),
                {music, Radio(9, 8750), power}),
        Setting("MusicMadePowerLosesItsMusicAndGets8740", {0},
                With([&](RowSettings& s) { s.mode = core::kPowerTimer; }), {Power(8, 8740), radio, power}),
        Setting("RadioMadePowerKeepsItsChannel", {1},
                With([&](RowSettings& s) { s.mode = core::kPowerTimer; }), {music, Power(9, 9010), power}),
        Setting("RadioMadeMusicHasNoFrequency", {1},
                With([&](RowSettings& s) { s.mode = core::kMusicTimer; }), {music, Music(9, 0), power}),
        Setting("ARowAlreadyRadioKeepsItsChannel", {1},
                With([&](RowSettings& s) { s.mode = core::kRadioTimer; }), {music, radio, power}),
        Setting("MusicListReplacedAndCounted", {0}, With([&](RowSettings& s) {
                    s.medium = core::MusicSource::External;
                    s.playMode = 1;
                    s.loopMode = 1;
                    // A name of 260 units is accepted; MusicNameOf261Units refuses one unit more.
                    s.music = std::vector<std::u16string>{std::u16string(260, u'x')};
                }),
                {Changed(Music(8, 0, {std::u16string(260, u'x')}),
                         [](TimerData& r) {
                             r.source = core::MusicSource::External;
                             r.record.playMode = 1;
                             r.record.loopMode = 1;
                         }),
                 radio, power}),
        Setting("RadioMadeMusicWithMusicInOneSetting", {1}, With([&](RowSettings& s) {
                    s.mode = core::kMusicTimer;
                    // Music given with the music mode in one setting is accepted for the former
                    // radio row, whereas MusicForARadioRow refuses music alone.
                    s.music = std::vector<std::u16string>{u"c.mp3"};
                }),
                {music, Music(9, 0, {u"c.mp3"}), power}),
        Setting("ValuesOutOfRangeFromAFileStayWhereNothingIsSet", {0},
                With([&](RowSettings& s) { s.zones = 1; }),
                {Changed(Music(25, 70), [](TimerData& r) { r.record.zones = 1; })}, {Music(25, 70)}),
        Setting("NoWeekdaysOnASpecialProgram", {0}, With([&](RowSettings& s) { s.weekdays = 0; }),
                {At(kSpecial, {8, 0, 0}, {8, 1, 0})}, {At(kSpecial, {8, 0, 0}, {8, 1, 0})}),
        {"InsertAtTheStart",
         rows,
         [](ProgramDraft& d) { return d.Insert(0, {Music(7, 0)}); },
         {Music(7, 0), music, radio, power}},
        {"InsertInTheMiddle",
         rows,
         [](ProgramDraft& d) {
             // Both rows go before the old row 2, in the order given.
             return d.Insert(2, {Music(7, 0), Power(6)});
         },
         {music, radio, Music(7, 0), Power(6), power}},
        {"InsertAtTheEnd",
         rows,
         [](ProgramDraft& d) { return d.Insert(3, {core::NewRow(kGeneral)}); },
         {music, radio, power, core::NewRow(kGeneral)}},
        {"InsertIntoAnEmptyDraft", {}, [](ProgramDraft& d) { return d.Insert(0, {Radio(9)}); }, {radio}},
        {"DuplicateAfterTheLastChosenInTheirOrder",
         rows,
         [](ProgramDraft& d) { return d.Duplicate(Rows{1, 0, 1}); },
         {music, radio, music, radio, power}},
        {"DeleteScatteredRowsGivenWithRepeats",
         rows,
         [](ProgramDraft& d) { return d.Delete(Rows{2, 0, 2}); },
         {radio}},
        {"DeleteEveryRow", rows, [](ProgramDraft& d) { return d.Delete(Rows{0, 1, 2}); }, {}},
        {"SortByStartKeepsTheOrderOfEqualStarts",
         {Power(10), Radio(9, 9000), Music(8, 0), Radio(9, 9100)},
         [](ProgramDraft& d) { return d.SortByStart(); },
         {Music(8, 0), Radio(9, 9000), Radio(9, 9100), Power(10)}},
        {"ShiftSomeRowsLater",
         rows,
         [](ProgramDraft& d) { return d.Shift(Rows{0, 2}, 75); },
         {Music(9, 15, {u"a.mp3", u"b.mp3"}), radio, Timed(power, {11, 15, 0}, {11, 16, 0})}},
        {"ShiftEarlier",
         rows,
         [](ProgramDraft& d) { return d.Shift(Rows{1}, -61); },
         {music, Timed(radio, {7, 59, 0}, {8, 0, 0}), power}},
        {"ReplaceAll",
         rows,
         [](ProgramDraft& d) { return d.ReplaceAll({Radio(6), Music(7, 0)}); },
         {Radio(6), Music(7, 0)}},
        {"ReplaceAllByNothing", rows, [](ProgramDraft& d) { return d.ReplaceAll({}); }, {}},
    };
    // The only succeeding case opened as a special program, so the draft's kind is kSpecial and
    // both rows come from NewRow for that kind.
    cases.push_back({"InsertIntoASpecialProgram",
                     {At(kSpecial, {8, 0, 0}, {8, 1, 0})},
                     [](ProgramDraft& d) {
                         return d.Insert(1, {At(kSpecial, {9, 0, 0}, {9, 1, 0})});
                     },
                     {At(kSpecial, {8, 0, 0}, {8, 1, 0}), At(kSpecial, {9, 0, 0}, {9, 1, 0})},
                     kSpecial});
    return cases;
}

class DoneOperation : public ::testing::TestWithParam<DoneCase> {};

TEST_P(DoneOperation, IsOneStepThatUndoAndRedoGiveBackExactly) {
    const DoneCase& c = GetParam();
    ProgramDraft draft(c.kind, 0, c.before);
    // A new draft holds the rows as given and counts as saved.
    EXPECT_FALSE(draft.Unsaved());

    // nullopt means the operation was not refused.
    EXPECT_EQ(c.run(draft), std::nullopt);
    EXPECT_EQ(draft.rows(), c.after);
    // A step that leaves the rows as they were leaves nothing unsaved.
    EXPECT_EQ(draft.Unsaved(), c.after != c.before);
    // Each operation is exactly one undo step, and a new step leaves nothing to redo.
    EXPECT_TRUE(draft.CanUndo());
    EXPECT_FALSE(draft.CanRedo());

    // Undo must return to the starting rows and to the saved state, even for operations that
    // removed or reordered rows.
    draft.Undo();
    EXPECT_EQ(draft.rows(), c.before);
    EXPECT_FALSE(draft.CanUndo());
    EXPECT_FALSE(draft.Unsaved());
    draft.Redo();
    EXPECT_EQ(draft.rows(), c.after);
    EXPECT_FALSE(draft.CanRedo());
    // A second undo checks that redoing did not lose the step's rows before.
    draft.Undo();
    EXPECT_EQ(draft.rows(), c.before);
}

INSTANTIATE_TEST_SUITE_P(Draft, DoneOperation, ::testing::ValuesIn(DoneCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    Operation run;
    // The problem expected and the rows it must name.
    DraftRefusal refusal;
    CardFileKind kind = kGeneral;
    std::vector<TimerData> rows = ThreeRows();
};

RefusedCase SetRefused(const char* name, Rows rows, RowSettings settings, DraftRefusal refusal,
                       CardFileKind kind = kGeneral) {
    // Like Setting, but the draft starts from ThreeRows and the refusal is expected instead of
    // rows.
    return {name, [rows, settings](ProgramDraft& d) { return d.Set(rows, settings); }, std::move(refusal),
            kind};
}

std::vector<RefusedCase> RefusedCases() {
    // One name more than kMaxMusicFiles, all empty.
    std::vector<std::u16string> tooMany(core::kMaxMusicFiles + 1);
    std::vector<TimerData> special = {At(kSpecial, {8, 0, 0}, {8, 1, 0}), At(kSpecial, {9, 0, 0}, {9, 1, 0})};
    // Rows whose own fields disagree with their mode or count; Insert checks each inserted row,
    // not only settings given to Set.
    TimerData musicWithFrequency = Music(7, 0);
    musicWithFrequency.record.frequency = 8750;
    TimerData miscounted = Music(7, 0, {u"a.mp3"});
    miscounted.record.musicCount = 2;
    TimerData radioWithMusic = Radio(7);
    radioWithMusic.musicNames = {u"a.mp3"};
    radioWithMusic.record.musicCount = 1;
    // A refusal names each offending row once, in ascending order, and only those: chosen {9, 1,
    // 3, 9} names {3, 9}, and a channel for rows {0, 1, 2} names {0, 2} because row 1 is already
    // radio.
    return {
        SetRefused("NoRowsChosen", {}, With([&](RowSettings& s) { s.zones = 1; }),
                   {DraftProblem::NoRowsChosen, {}}),
        SetRefused("RowsPastTheEnd", {9, 1, 3, 9}, With([&](RowSettings& s) { s.zones = 1; }),
                   {DraftProblem::RowOutOfRange, {3, 9}}),
        SetRefused("ModeBeyondPower", {1, 0}, With([&](RowSettings& s) { s.mode = 3; }),
                   {DraftProblem::BadMode, {0, 1}}),
        SetRefused("PlayModeBeyondRandom", {0}, With([&](RowSettings& s) { s.playMode = 2; }),
                   {DraftProblem::BadMode, {0}}),
        SetRefused("LoopModeBeyondLoopAll", {0}, With([&](RowSettings& s) { s.loopMode = 2; }),
                   {DraftProblem::BadMode, {0}}),
        SetRefused("Hour24", {0}, With([&](RowSettings& s) {
                       // Hours run 0 to 23 and minutes and seconds 0 to 59; each value one past is
                       // refused as BadTime.
                       s.start = TimeOfDay{24, 0, 0};
                   }),
                   {DraftProblem::BadTime, {0}}),
        SetRefused("Minute60", {0}, With([&](RowSettings& s) {
                       s.end = TimeOfDay{8, 60, 0};
                   }),
                   {DraftProblem::BadTime, {0}}),
        SetRefused("Second60", {0}, With([&](RowSettings& s) {
                       s.end = TimeOfDay{8, 0, 60};
                   }),
                   {DraftProblem::BadTime, {0}}),
        SetRefused("WeekdayBit7", {0}, With([&](RowSettings& s) { s.weekdays = 0x80; }),
                   {DraftProblem::BadWeekdays, {0}}),
        SetRefused("WeekdaysOnASpecialProgram", {0, 1}, With([&](RowSettings& s) { s.weekdays = 0x02; }),
                   {DraftProblem::WeekdaysOnSpecial, {0, 1}}, kSpecial),
        SetRefused("PowerBit4", {2}, With([&](RowSettings& s) { s.power = 1u << 4; }),
                   {DraftProblem::BadPower, {2}}),
        SetRefused("Zone17", {2}, With([&](RowSettings& s) { s.zones = 0x10000; }),
                   {DraftProblem::BadZones, {2}}),
        SetRefused("ChannelBelow87_5MHz", {1}, With([&](RowSettings& s) { s.channel = -1; }),
                   {DraftProblem::BadChannel, {1}}),
        SetRefused("ChannelAbove108MHz", {1}, With([&](RowSettings& s) { s.channel = 206; }),
                   {DraftProblem::BadChannel, {1}}),
        SetRefused("ChannelForMusicAndPowerRows", {0, 1, 2}, With([&](RowSettings& s) { s.channel = 3; }),
                   {DraftProblem::ChannelNotRadio, {0, 2}}),
        SetRefused("ChannelWithPowerMode", {1}, With([&](RowSettings& s) {
                       // The mode being set is what counts: a radio row made power cannot take a
                       // channel.
                       s.mode = core::kPowerTimer;
                       s.channel = 3;
                   }),
                   {DraftProblem::ChannelNotRadio, {1}}),
        SetRefused("MusicForARadioRow", {0, 1},
                   With([&](RowSettings& s) { s.music = std::vector<std::u16string>{u"a.mp3"}; }),
                   {DraftProblem::MusicNotMusicTimer, {1}}),
        SetRefused("MediumForAPowerRow", {2},
                   With([&](RowSettings& s) { s.medium = core::MusicSource::External; }),
                   {DraftProblem::MusicNotMusicTimer, {2}}),
        SetRefused("PlayModeForARowMadeRadio", {0}, With([&](RowSettings& s) {
                       // A row being made radio cannot take a play mode in the same setting.
                       s.mode = core::kRadioTimer;
                       s.playMode = 1;
                   }),
                   {DraftProblem::MusicNotMusicTimer, {0}}),
        SetRefused("TooManyMusicFiles", {0}, With([&](RowSettings& s) { s.music = tooMany; }),
                   {DraftProblem::TooManyMusicFiles, {0}}),
        SetRefused("MusicNameOf261Units", {0}, With([&](RowSettings& s) {
                       s.music = std::vector<std::u16string>{std::u16string(261, u'x')};
                   }),
                   {DraftProblem::MusicNameTooLong, {0}}),
        {"InsertPastTheEnd",
         [](ProgramDraft& d) { return d.Insert(4, {Music(7, 0)}); },
         {DraftProblem::RowOutOfRange, {4}}},
        {"InsertNothing", [](ProgramDraft& d) { return d.Insert(0, {}); }, {DraftProblem::NoRowsChosen, {}}},
        {"InsertRowsWithWeekdaysIntoASpecialProgram",
         [](ProgramDraft& d) {
             // Rows are named by the places they would take after the insert: at 1 into two
             // special rows, the music rows land at 1 and 3 while the special row at 2 passes.
             return d.Insert(1, {Music(7, 0), At(kSpecial, {7, 0, 0}, {7, 1, 0}), Music(8, 0)});
         },
         {DraftProblem::WeekdaysOnSpecial, {1, 3}},
         kSpecial,
         special},
        {"InsertNamesEveryRowWithTheFirstProblem",
         [](ProgramDraft& d) {
             // The inserted rows would be 3 to 6. Rows 4 and 6 have bad hours and row 5 a bad
             // frequency, but only the first problem met in row order is reported, with every row
             // that has it.
             return d.Insert(3, {Music(7, 0), Music(24, 0), Radio(9, 8745), Music(25, 0)});
         },
         {DraftProblem::BadTime, {4, 6}}},
        {"InsertRadioOffTheChannelList",
         [](ProgramDraft& d) { return d.Insert(0, {Radio(7, 8745)}); },
         {DraftProblem::BadChannel, {0}}},
        {"InsertPowerOffTheChannelList",
         [](ProgramDraft& d) { return d.Insert(0, {Power(7, 100)}); },
         {DraftProblem::BadChannel, {0}}},
        {"InsertMusicWithAFrequency",
         [=](ProgramDraft& d) { return d.Insert(0, {musicWithFrequency}); },
         {DraftProblem::ChannelNotRadio, {0}}},
        {"InsertMusicCountingOtherFiles",
         [=](ProgramDraft& d) { return d.Insert(0, {miscounted}); },
         {DraftProblem::TooManyMusicFiles, {0}}},
        {"InsertRadioWithMusic",
         [=](ProgramDraft& d) { return d.Insert(0, {radioWithMusic}); },
         {DraftProblem::MusicNotMusicTimer, {0}}},
        {"ReplaceAllByARowOutOfRange",
         [](ProgramDraft& d) {
             // A power row of frequency 0 at index 1 is refused, and the draft keeps its three
             // rows.
             return d.ReplaceAll({Music(7, 0), Power(8, 0)});
         },
         {DraftProblem::BadChannel, {1}}},
        {"DuplicateNothing",
         [](ProgramDraft& d) { return d.Duplicate(Rows{}); },
         {DraftProblem::NoRowsChosen, {}}},
        {"DeletePastTheEnd",
         [](ProgramDraft& d) {
             // Row 0 exists, but the whole delete is refused because of row 3, so nothing is
             // removed.
             return d.Delete(Rows{0, 3});
         },
         {DraftProblem::RowOutOfRange, {3}}},
        {"ShiftNothing",
         [](ProgramDraft& d) { return d.Shift(Rows{}, 5); },
         {DraftProblem::NoRowsChosen, {}}},
        {"ShiftPastTheEnd",
         [](ProgramDraft& d) { return d.Shift(Rows{5}, 5); },
         {DraftProblem::RowOutOfRange, {5}}},
    };
}

class RefusedOperation : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOperation, NamesItsRowsAndChangesNothing) {
    const RefusedCase& c = GetParam();
    ProgramDraft draft(c.kind, 0, c.rows);
    // A refused operation leaves the rows, the undo history and the saved state exactly as they
    // were.
    EXPECT_EQ(c.run(draft), c.refusal);
    EXPECT_EQ(draft.rows(), c.rows);
    EXPECT_FALSE(draft.CanUndo());
    EXPECT_FALSE(draft.Unsaved());
}

INSTANTIATE_TEST_SUITE_P(Draft, RefusedOperation, ::testing::ValuesIn(RefusedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A row from 23:00:00 to 23:58:59 and one from 00:01:00 to 00:05:00.
struct ShiftCase {
    const char* name;
    Rows rows;
    int minutes;
    // Absent when the shift must succeed.
    std::optional<DraftRefusal> refusal;
};

class ShiftEdges : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftEdges, StayWithinTheDayOrRefuseEveryRow) {
    const ShiftCase& c = GetParam();
    // The first row ends one minute before 23:59:59 and the second starts one minute after
    // midnight, so one minute is the most either may move in its direction.
    const std::vector<TimerData> rows = {At(kGeneral, {23, 0, 0}, {23, 58, 59}),
                                         At(kGeneral, {0, 1, 0}, {0, 5, 0})};
    ProgramDraft draft(kGeneral, 0, rows);
    // A shift is refused as a whole when any chosen row would leave the day; the rows stay
    // unchanged.
    EXPECT_EQ(draft.Shift(c.rows, c.minutes), c.refusal);
    if (c.refusal) {
        EXPECT_EQ(draft.rows(), rows);
        return;
    }
    for (std::size_t row : c.rows) {
        // Only reached for allowed shifts, so the INT_MAX and INT_MIN cases never multiply here.
        const int seconds = c.minutes * 60;
        const auto moved = [&](TimeOfDay t) {
            // Expected times are worked out in seconds since midnight: 23:58:59 shifted one minute
            // is 86279 + 60 = 86339 seconds, which is 23:59:59.
            const int s = t.hour * 3600 + t.minute * 60 + t.second + seconds;
            return TimeOfDay{static_cast<std::uint8_t>(s / 3600), static_cast<std::uint8_t>(s / 60 % 60),
                             static_cast<std::uint8_t>(s % 60)};
        };
        EXPECT_EQ(core::StartOf(draft.rows()[row].record), moved(core::StartOf(rows[row].record)));
        EXPECT_EQ(core::EndOf(draft.rows()[row].record), moved(core::EndOf(rows[row].record)));
    }
}

// Shifting both rows by two minutes is refused naming only row 0, since row 1 would move to 00:03.
// INT_MAX and INT_MIN minutes are expected to be refused like any other shift out of the day, not
// to wrap around.
INSTANTIATE_TEST_SUITE_P(
    Draft, ShiftEdges,
    ::testing::Values(
        ShiftCase{"EndToExactly23_59_59", {0}, 1, std::nullopt},
        ShiftCase{"OneMinuteMorePastTheDay", {0}, 2, DraftRefusal{DraftProblem::ShiftPastDayEnd, {0}}},
        ShiftCase{"StartToExactlyMidnight", {1}, -1, std::nullopt},
        ShiftCase{"OneMinuteMoreBeforeTheDay", {1}, -2, DraftRefusal{DraftProblem::ShiftBeforeDayStart, {1}}},
        ShiftCase{"OnlyTheRowThatLeavesIsNamed", {0, 1}, 2, DraftRefusal{DraftProblem::ShiftPastDayEnd, {0}}},
        ShiftCase{"ByZero", {0, 1}, 0, std::nullopt},
        ShiftCase{"ByTheLargestInt", {1}, INT_MAX, DraftRefusal{DraftProblem::ShiftPastDayEnd, {1}}},
        ShiftCase{"ByTheSmallestInt", {0}, INT_MIN, DraftRefusal{DraftProblem::ShiftBeforeDayStart, {0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Many steps, each undone and redone in turn: every undo gives the rows before its step.
TEST(DraftHistory, UndoAndRedoWalkBackAndForthThroughEveryStep) {
    ProgramDraft draft(kGeneral, 0, ThreeRows());
    // The rows go 8:00, 9:00, 10:00, then 8:00, 7:30, 6:00, 9:00, 10:00 after the insert; sorting
    // gives 6:00, 7:30, 8:00, 9:00, 10:00. Duplicating 8:00 makes six rows, the 30-minute shift
    // gives 6:30, 8:00, 8:30, 8:30, and the delete leaves 6:30, 8:30, 8:30, 9:00 before row 0 is
    // made radio.
    const std::vector<Operation> steps = {
        [](ProgramDraft& d) {
            return d.Insert(1, {Music(7, 30), Music(6, 0)});
        },
        [](ProgramDraft& d) {
            return d.Set(Rows{0, 4}, With([&](RowSettings& s) { s.zones = 3; }));
        },
        [](ProgramDraft& d) { return d.SortByStart(); },
        [](ProgramDraft& d) { return d.Duplicate(Rows{2}); },
        [](ProgramDraft& d) {
            return d.Shift(Rows{0, 1, 2, 3}, 30);
        },
        [](ProgramDraft& d) {
            return d.Delete(Rows{1, 5});
        },
        [](ProgramDraft& d) {
            return d.Set(Rows{0}, With([&](RowSettings& s) { s.mode = core::kRadioTimer; }));
        },
    };
    // states[k] holds the rows after step k, with the starting rows at 0.
    std::vector<std::vector<TimerData>> states = {draft.rows()};
    for (const Operation& step : steps) {
        ASSERT_EQ(step(draft), std::nullopt);
        states.push_back(draft.rows());
    }
    // Walks from the last state down to the first, one undo per step.
    for (std::size_t k = states.size() - 1; k > 0; --k) {
        draft.Undo();
        EXPECT_EQ(draft.rows(), states[k - 1]) << "undo to " << k - 1;
    }
    EXPECT_FALSE(draft.CanUndo());
    draft.Undo();  // nothing left: nothing happens
    EXPECT_EQ(draft.rows(), states[0]);
    for (std::size_t k = 1; k < states.size(); ++k) {
        draft.Redo();
        EXPECT_EQ(draft.rows(), states[k]) << "redo to " << k;
    }
    EXPECT_FALSE(draft.CanRedo());
}

TEST(DraftHistory, ANewStepAfterAnUndoDropsTheStepsToRedo) {
    ProgramDraft draft(kGeneral, 0, ThreeRows());
    // The two deletes remove the music row and then the radio row, leaving only power.
    ASSERT_EQ(draft.Delete(Rows{0}), std::nullopt);
    ASSERT_EQ(draft.Delete(Rows{0}), std::nullopt);
    draft.Undo();
    // Undo brought back the radio row; this insert drops the second delete from the redo list.
    ASSERT_EQ(draft.Insert(0, {Music(6, 0)}), std::nullopt);
    EXPECT_FALSE(draft.CanRedo());
    // With nothing to redo, Redo changes nothing.
    draft.Redo();
    EXPECT_EQ(draft.rows(), (std::vector<TimerData>{Music(6, 0), Radio(9), Power(10)}));
    draft.Undo();
    // The first undo removes the inserted row and the second undoes the first delete, giving the
    // three starting rows again.
    draft.Undo();
    EXPECT_EQ(draft.rows(), ThreeRows());
}

TEST(DraftUnsaved, FollowsTheStepTheRowsWereSavedAt) {
    ProgramDraft draft(kGeneral, 0, ThreeRows());
    ASSERT_EQ(draft.Set(Rows{0}, With([&](RowSettings& s) { s.zones = 1; })), std::nullopt);
    ASSERT_EQ(draft.Set(Rows{0}, With([&](RowSettings& s) { s.zones = 2; })), std::nullopt);
    // Marks the draft saved at the second step, with a Basis that basis() then returns unchanged.
    draft.MarkSaved(ProgramDraft::Basis{1, 2});
    EXPECT_FALSE(draft.Unsaved());
    EXPECT_EQ(draft.basis(), (ProgramDraft::Basis{1, 2}));
    // Undo leaves the saved step and redo returns to it, so Unsaved follows the step reached, not
    // merely any change.
    draft.Undo();
    EXPECT_TRUE(draft.Unsaved());
    draft.Redo();
    EXPECT_FALSE(draft.Unsaved());
    draft.Undo();
    draft.Undo();
    EXPECT_TRUE(draft.Unsaved());
    // The rows now equal the saved ones, yet the draft stays unsaved because the step it was saved
    // at is gone.
    ASSERT_EQ(draft.Set(Rows{0}, With([&](RowSettings& s) { s.zones = 2; })),
              std::nullopt);  // the saved step is dropped
    EXPECT_TRUE(draft.Unsaved());
    draft.Undo();
    // Undo returns to the starting rows, which were never the saved ones.
    EXPECT_TRUE(draft.Unsaved());
    ASSERT_EQ(draft.Set(Rows{0}, With([&](RowSettings& s) { s.zones = 4; })), std::nullopt);
    EXPECT_TRUE(draft.Unsaved());
}

// A step that changes no row is still a step to undo (the window's undo list counts it), but
// leaves nothing unsaved: the rows are what the file holds.
TEST(DraftUnsaved, AStepThatChangesNoRowLeavesNothingUnsaved) {
    ProgramDraft draft(kGeneral, 0, ThreeRows());
    // The rows are already in start order and the shift is by zero, so both steps are recorded but
    // change no row.
    ASSERT_EQ(draft.SortByStart(), std::nullopt);
    ASSERT_EQ(draft.Shift(Rows{0, 1}, 0), std::nullopt);
    EXPECT_EQ(draft.rows(), ThreeRows());
    EXPECT_TRUE(draft.CanUndo());
    EXPECT_FALSE(draft.Unsaved());
    // A step that does change a row makes the draft unsaved, and undoing it returns to the rows of
    // the file.
    ASSERT_EQ(draft.Set(Rows{0}, With([&](RowSettings& s) { s.zones = 4; })), std::nullopt);
    EXPECT_TRUE(draft.Unsaved());
    draft.Undo();
    EXPECT_FALSE(draft.Unsaved());
}

TEST(CopyableRows, ASpecialProgramTakesRowsWithoutWeekdays) {
    const std::vector<TimerData> general = {Music(8, 0), Radio(9)};
    // For a special program every row gets weekdays 0 and keeps every other field, as the loop
    // checks by restoring the weekdays and comparing whole rows.
    const auto special = core::CopyableRows(general, kSpecial);
    ASSERT_EQ(special.size(), 2u);
    for (std::size_t k = 0; k < special.size(); ++k) {
        EXPECT_EQ(special[k].record.weekdays, 0u);
        EXPECT_EQ(Changed(special[k], [&](TimerData& r) { r.record.weekdays = general[k].record.weekdays; }),
                  general[k]);
    }
    // An empty special draft accepts the converted rows, unlike rows that still have weekdays.
    ProgramDraft draft(kSpecial, 0);
    EXPECT_EQ(draft.Insert(0, special), std::nullopt);
    // Converting rows without weekdays back for the general schedule returns them unchanged.
    EXPECT_EQ(core::CopyableRows(special, kGeneral), special);
}

}  // namespace
