/*
 * Tests the tab-separated text form of timer rows, where RowsToTabText writes rows of a schedule
 * kind and RowsFromTabText reads them back as rows plus (line, column) errors. RowOf builds
 * expected rows from NewRow with chained setters, and EveryMode supplies rows of every mode for a
 * round trip under both kinds. Parameterised suites cover short lines whose missing columns come
 * from the new row, bad fields that give errors and no rows at all, and odd values from damaged
 * records that are written out but refused on reading. General rows have eleven columns, and
 * special rows have ten because they have no weekday column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/editing/DraftTexts.h"
#include "core/editing/ProgramDraft.h"
#include "core/editing/RowText.h"
#include "tests/editing/Shorthands.h"

using namespace core;

namespace {

// A row built field by field from the pages' new row.
struct RowOf {
    TimerData row;
    // The frequency set here for radio (8750) and power (8740) rows is what the reader gives a row
    // of that mode with no channel column, as the RadioGetsTheFirstChannel and PowerGetsNoChannel
    // cases expect.
    RowOf(CardFileKind kind, std::uint16_t mode) : row(NewRow(kind)) {
        row.record.mode = mode;
        row.record.frequency = mode == kRadioTimer ? 8750 : mode == kPowerTimer ? 8740 : 0;
    }
    RowOf& Times(int h1, int m1, int s1, int h2, int m2, int s2) {
        TimerRecord& r = row.record;
        // The int tuple is assigned through std::tie into the record's narrower time fields, so
        // values out of their range would be cut down rather than refused.
        std::tie(r.startHour, r.startMinute, r.startSecond) = std::tuple(h1, m1, s1);
        std::tie(r.endHour, r.endMinute, r.endSecond) = std::tuple(h2, m2, s2);
        return *this;
    }
    // The comma operator does the assignment and then yields *this, so the setters chain.
    RowOf& Weekdays(std::uint32_t w) { return row.record.weekdays = w, *this; }
    RowOf& Zones(std::uint32_t z) { return row.record.zones = z, *this; }
    RowOf& Power(std::uint32_t p) { return row.record.power = p, *this; }
    RowOf& Frequency(std::uint16_t f) { return row.record.frequency = f, *this; }
    RowOf& Modes(std::uint16_t play, std::uint16_t loop) {
        row.record.playMode = play;
        row.record.loopMode = loop;
        return *this;
    }
    RowOf& Music(std::vector<std::u16string> names, MusicSource source) {
        row.musicNames = std::move(names);
        // Keeps musicCount equal to the number of names, so the record's count and the name list
        // cannot drift apart in expected rows.
        row.record.musicCount = static_cast<std::uint16_t>(row.musicNames.size());
        row.source = source;
        return *this;
    }
    // The implicit conversion lets a RowOf chain stand wherever a TimerData is expected, as in the
    // braced row lists below.
    operator TimerData() const { return row; }
};

// Rows of every mode, with each column away from its default somewhere.
std::vector<TimerData> EveryMode(CardFileKind kind) {
    // Weekday masks are set only on general rows; special rows keep 0 because their text has no
    // weekday column to carry a mask.
    const bool general = kind == kGeneral;
    // Among these rows are an end earlier than its start (23:59:59 to 0:00:00), an empty music
    // list, a 260-unit name, a name outside the Basic Multilingual Plane, zone 16 (0x8001 is zones
    // 1 and 16) and power 0x800F.
    return {
        RowOf(kind, kMusicTimer)
            .Times(8, 0, 0, 8, 0, 20)
            .Weekdays(general ? 0x3E : 0)
            .Zones(0x0003)
            .Power(kPower1 | kHoldPower)
            .Modes(1, 1)
            .Music({u"上课.mp3", u"a b.mp3", u"\U0001F514.mp3"}, MusicSource::External),
        RowOf(kind, kMusicTimer)
            .Times(23, 59, 59, 0, 0, 0)
            .Weekdays(0)
            .Zones(0)
            .Music({}, MusicSource::Internal),
        RowOf(kind, kMusicTimer).Zones(0x8001).Music({std::u16string(260, u'长')}, MusicSource::Internal),
        RowOf(kind, kRadioTimer).Times(12, 0, 0, 12, 30, 0).Weekdays(general ? 0x41 : 0).Frequency(9010),
        RowOf(kind, kRadioTimer).Frequency(10800).Power(0x800F).Modes(1, 0),
        RowOf(kind, kPowerTimer).Times(6, 30, 0, 6, 31, 0).Power(kExtensionPower),
        // A power timer keeps the channel it had as a radio timer.
        RowOf(kind, kPowerTimer).Frequency(8750).Weekdays(general ? 0x7F : 0).Modes(0, 1),
    };
}

class RowTextRoundTrip : public ::testing::TestWithParam<CardFileKind> {};

// Writes every row and reads it back, which must give equal rows and no errors.
TEST_P(RowTextRoundTrip, GivesBackEveryRowAsItWas) {
    const std::vector<TimerData> rows = EveryMode(GetParam());
    const std::string text = RowsToTabText(rows, GetParam());
    const RowsFromText read = RowsFromTabText(text, GetParam());
    EXPECT_TRUE(read.errors.empty());
    EXPECT_EQ(read.rows, rows);
    // One row a line, every column written.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(rows.size()));
    const std::size_t columns = GetParam() == kGeneral ? 11 : 10;
    // A row of 11 columns has 10 tabs even when columns are empty, so a general row contributes 10
    // tabs and a special row 9.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), static_cast<long>(rows.size() * (columns - 1)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowTextRoundTrip, ::testing::Values(kGeneral, kSpecial),
                         [](const auto& info) { return info.param == kGeneral ? "General" : "Special"; });

// Pins the exact words, with 0x3E written as Monday to Friday and 0x41 as Sunday and Saturday,
// zones as two-digit numbers, 9010 as 90.1MHz, and names joined by '|' in UTF-8. The radio and
// power rows keep NewRow's weekdays and zones, which come out as Monday to Friday and all 16
// zones. Power 0 is written 无, and the channel column stays empty for music and power rows.
TEST(RowText, WritesTheColumnsInTheWordsOfTheCard) {
    const std::vector<TimerData> rows = {EveryMode(kGeneral)[0], EveryMode(kGeneral)[3],
                                         EveryMode(kGeneral)[5]};
    EXPECT_EQ(
        RowsToTabText(rows, kGeneral),
        "音乐定时\t08:00:00\t08:00:20\t星期一 星期二 星期三 星期四 星期五\t01 02\t电源1 "
        "保持电源\t\t外置SD卡\t随机播放\t"
        "全部循环\t上课.mp3|a b.mp3|\xF0\x9F\x94\x94.mp3\n"
        "收音定时\t12:00:00\t12:30:00\t星期日 星期六\t01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16\t无\t"
        "90.1MHz\t内存\t顺序播放\t全部一起\t\n"
        "电源定时\t06:30:00\t06:31:00\t星期一 星期二 星期三 星期四 星期五\t01 02 03 04 05 06 07 08 09 10 11 "
        "12 13 14 "
        "15 16\t外扩电源\t\t内存\t顺序播放\t全部一起\t\n");
    // Only the first row is written as special, and the weekday column is left out while every
    // other column keeps its order.
    EXPECT_EQ(RowsToTabText(std::span(rows).first(1), kSpecial),
              "音乐定时\t08:00:00\t08:00:20\t01 02\t电源1 保持电源\t\t外置SD卡\t随机播放\t全部循环\t"
              "上课.mp3|a b.mp3|\xF0\x9F\x94\x94.mp3\n");
}

struct ShortCase {
    const char* name;
    CardFileKind kind;
    std::string text;
    std::vector<TimerData> rows;
};

class RowTextLines : public ::testing::TestWithParam<ShortCase> {};

// A line may stop early or leave fields empty, and each missing or empty column keeps the value of
// NewRow for that kind.
TEST_P(RowTextLines, TakeTheMissingColumnsFromTheNewRow) {
    const RowsFromText read = RowsFromTabText(GetParam().text, GetParam().kind);
    EXPECT_TRUE(read.errors.empty());
    EXPECT_EQ(read.rows, GetParam().rows);
}

// Times may have one-digit hours and no seconds, and an empty start column leaves the start at the
// new row's value. A first line with neither mode nor time is a header. A leading BOM, CRLF ends,
// blank or all-empty lines and spaces around fields are ignored. 无 clears a mask, and empty names
// between '|' separators are dropped, so the count becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Forms, RowTextLines,
    ::testing::Values(
        ShortCase{"ModeOnly", kGeneral, "音乐定时\n", {NewRow(kGeneral)}},
        ShortCase{"RadioGetsTheFirstChannel",
                  kGeneral,
                  "收音定时\t9:00",
                  {RowOf(kGeneral, kRadioTimer).Times(9, 0, 0, 0, 0, 0)}},
        ShortCase{"PowerGetsNoChannel",
                  kSpecial,
                  "电源定时\t\t9:00:30",
                  {RowOf(kSpecial, kPowerTimer).Times(0, 0, 0, 9, 0, 30)}},
        ShortCase{"EmptyFieldsInBetween",
                  kGeneral,
                  "音乐定时\t08:00\t\t\t\t保持电源\n",
                  {RowOf(kGeneral, kMusicTimer).Times(8, 0, 0, 0, 0, 0).Power(kHoldPower)}},
        ShortCase{"SpecialHasNoWeekdayColumn",
                  kSpecial,
                  "音乐定时\t08:00\t08:01\t1 16",
                  {RowOf(kSpecial, kMusicTimer).Times(8, 0, 0, 8, 1, 0).Zones(0x8001)}},
        ShortCase{"HeaderCrlfBlankLinesAndSpaces",
                  kGeneral,
                  "\xEF\xBB\xBF定时模式\t开始时间\t结束时间\t星期\r\n\r\n 收音定时 \t 12:00 \t12:30\t 星期六 "
                  " 星期日\r\n\t\t\r\n",
                  {RowOf(kGeneral, kRadioTimer).Times(12, 0, 0, 12, 30, 0).Weekdays(0x41)}},
        ShortCase{
            "NoneAndEmptyMusicNames",
            kGeneral,
            "音乐定时\t\t\t无\t无\t无\t\t\t\t\t|a.mp3||\n",
            {RowOf(kGeneral, kMusicTimer).Weekdays(0).Zones(0).Music({u"a.mp3"}, MusicSource::Internal)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRowCase {
    const char* name;
    CardFileKind kind;
    std::string text;
    std::vector<RowTextError> errors;
};

class BadRowText : public ::testing::TestWithParam<BadRowCase> {};

// Any bad field makes the read return no rows at all, while every bad field on every line is
// listed as a 1-based (line, column) pair.
TEST_P(BadRowText, NamesEveryBadFieldAndGivesNoRows) {
    const RowsFromText read = RowsFromTabText(GetParam().text, GetParam().kind);
    EXPECT_EQ(read.errors, GetParam().errors);
    EXPECT_TRUE(read.rows.empty());
}

const std::string kGood = "音乐定时\t08:00\t08:01\n";

INSTANTIATE_TEST_SUITE_P(
    Fields, BadRowText,
    ::testing::Values(
        BadRowCase{"Mode", kGeneral, kGood + "闹钟\t08:00\n", {{2, 1}}},
        // A first line is a header only when it has neither a mode nor a time.
        BadRowCase{"FirstLineWithATime", kGeneral, "闹钟\t\t08:00\n", {{1, 1}}},
        BadRowCase{"Hour24", kGeneral, kGood + "音乐定时\t24:00\n", {{2, 2}}},
        BadRowCase{"Minute60", kGeneral, kGood + "音乐定时\t08:00\t08:60:00\n", {{2, 3}}},
        BadRowCase{"Weekday", kGeneral, kGood + "音乐定时\t\t\t星期八\n", {{2, 4}}},
        BadRowCase{"WeekdayTwice", kGeneral, kGood + "音乐定时\t\t\t星期一 星期一\n", {{2, 4}}},
        BadRowCase{"WeekdaysAsNumber", kGeneral, kGood + "音乐定时\t\t\t62\n", {{2, 4}}},
        BadRowCase{"Zone17", kGeneral, kGood + "音乐定时\t\t\t\t01 17\n", {{2, 5}}},
        BadRowCase{"Zone0", kSpecial, kGood + "音乐定时\t\t\t0\n", {{2, 4}}},
        BadRowCase{"Power4", kGeneral, kGood + "音乐定时\t\t\t\t\t电源4\n", {{2, 6}}},
        BadRowCase{"ChannelOffTheList", kGeneral, kGood + "收音定时\t\t\t\t\t\t108.1MHz\n", {{2, 7}}},
        BadRowCase{"ChannelAsNumber", kGeneral, kGood + "收音定时\t\t\t\t\t\t9010\n", {{2, 7}}},
        BadRowCase{"ChannelOfMusic", kGeneral, kGood + "音乐定时\t\t\t\t\t\t90.1MHz\n", {{2, 7}}},
        BadRowCase{"Medium", kGeneral, kGood + "音乐定时\t\t\t\t\t\t\tC盘\n", {{2, 8}}},
        BadRowCase{"PlayMode", kGeneral, kGood + "音乐定时\t\t\t\t\t\t\t\t循环播放\n", {{2, 9}}},
        BadRowCase{"LoopMode", kSpecial, kGood + "音乐定时\t\t\t\t\t\t\t\t顺序播放\n", {{2, 9}}},
        BadRowCase{"MusicOfRadio", kGeneral, kGood + "收音定时\t\t\t\t\t\t\t\t\t\ta.mp3\n", {{2, 11}}},
        BadRowCase{"MusicNameOf261",
                kSpecial,
                kGood + "音乐定时\t\t\t\t\t\t\t\t\t" + std::string(261, 'a') + "\n",
                {{2, 10}}},
        BadRowCase{"MusicControlCharacter",
                kGeneral,
                kGood + "音乐定时\t\t\t\t\t\t\t\t\t\ta.mp3|b\x07.mp3\n",
                {{2, 11}}},
        BadRowCase{"MusicCarriageReturnInside",
                kGeneral,
                kGood + "音乐定时\t\t\t\t\t\t\t\t\t\ta.mp3\r\t\n",
                {{2, 11}}},
        BadRowCase{"MusicNotUtf8",
                kGeneral,
                kGood + "音乐定时\t\t\t\t\t\t\t\t\t\t\xC9\xCF\xBF\xCE.mp3\n",
                {{2, 11}}},
        BadRowCase{"ColumnPastTheLast", kSpecial, kGood + "音乐定时\t\t\t\t\t\t\t\t\t\tx\n", {{2, 11}}},
        BadRowCase{"EveryBadField",
                kGeneral,
                "收音定时\t25:00\t08:00\t星期一\t99\n" + kGood + "\n音乐定时\t08:00\t8:5\t\t\t\t88.0MHz\n",
                {{1, 2}, {1, 5}, {4, 3}, {4, 7}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowText, WritesValuesThePagesCannotEnterSoThatReadingRefusesThem) {
    // Rows read from a damaged file: each odd value is written, not dropped, and reading it
    // back names its column.
    struct Odd {
        // A plain function pointer, which the captureless lambdas convert to.
        void (*spoil)(TimerRecord&);
        std::size_t column;
    };
    const Odd odd[] = {
        {[](TimerRecord& r) { r.mode = 7; }, 1},         {[](TimerRecord& r) { r.startHour = 24; }, 2},
        {[](TimerRecord& r) { r.endSecond = 60; }, 3},   {[](TimerRecord& r) { r.weekdays = 0x80; }, 4},
        {[](TimerRecord& r) { r.zones = 0x10000; }, 5},  {[](TimerRecord& r) { r.power = 0x10; }, 6},
        {[](TimerRecord& r) { r.frequency = 9000; }, 7}, {[](TimerRecord& r) { r.playMode = 2; }, 9},
        {[](TimerRecord& r) { r.loopMode = 2; }, 10},
    };
    for (const Odd& o : odd) {
        TimerData row = NewRow(kGeneral);
        o.spoil(row.record);
        const std::string text = RowsToTabText(std::span(&row, 1), kGeneral);
        EXPECT_EQ(RowsFromTabText(text, kGeneral).errors, (std::vector<RowTextError>{{1, o.column}})) << text;
    }
    // An unpaired high surrogate is not valid UTF-16, so the written name cannot become a valid
    // UTF-8 music column and the reader refuses column 11.
    TimerData lone = NewRow(kGeneral);
    lone.musicNames = {u"a\xD800.mp3"};
    lone.record.musicCount = 1;
    EXPECT_EQ(RowsFromTabText(RowsToTabText(std::span(&lone, 1), kGeneral), kGeneral).errors,
              (std::vector<RowTextError>{{1, 11}}));
}

TEST(RowTextErrorText, NamesTheLineAndTheColumn) {
    EXPECT_EQ(RowTextErrorText({12, 7}), "第 12 行第 7 列：这一列不能填这个值。");
    // Column 0 stands for a problem with the whole line, which gets a message that names no
    // column.
    EXPECT_EQ(RowTextErrorText({3, 0}), "第 3 行：这一行不是页面上能输入的定时。");
}

// Text with only blank or all-empty lines gives neither rows nor errors, unlike ParseTimetable,
// which reports NoPeriods for such text.
TEST(RowText, ReadsNothingFromBlankText) {
    for (const char* text : {"", "\n", "\r\n\t\t\n"}) {
        const RowsFromText read = RowsFromTabText(text, kGeneral);
        EXPECT_TRUE(read.rows.empty());
        EXPECT_TRUE(read.errors.empty());
    }
}

}  // namespace
