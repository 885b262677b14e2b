/*
 * Turns timer rows into tab-separated text for a spreadsheet, and reads such text back into rows
 * of a program kind. Writing goes row by row through ColumnsOf and FieldText, spelling each column
 * with CardWord words, masks, times or channel text. Reading splits the text with TextLines and
 * LineFields, skips a first line that names the columns, and fills a RowBeingRead over
 * NewRow(kind) one field at a time through ReadField. ReadLine then applies the mode's rules and
 * RowValueProblem, and collects errors by line and column. The same word tables serve both
 * directions, and any error leaves the result without rows.
 */
#include "core/editing/RowText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "core/editing/ProgramDraft.h"
#include "core/editing/RowValues.h"
#include "core/editing/TableText.h"
#include "core/text/CardWords.h"
#include "core/text/Utf.h"

namespace core {

namespace {

// The table's columns, in its order.
enum class Column { Mode, Start, End, Weekdays, Zones, Power, Channel, Medium, Play, Loop, Music };

// General programs have a weekday column and special programs do not. In kSpecialColumns every
// column after End therefore sits one place earlier.
constexpr std::array<Column, 11> kGeneralColumns = {
    Column::Mode,    Column::Start,  Column::End,  Column::Weekdays, Column::Zones, Column::Power,
    Column::Channel, Column::Medium, Column::Play, Column::Loop,     Column::Music};
constexpr std::array<Column, 10> kSpecialColumns = {
    Column::Mode,    Column::Start,  Column::End,  Column::Zones, Column::Power,
    Column::Channel, Column::Medium, Column::Play, Column::Loop,  Column::Music};

// Any kind other than GeneralSchedule gets the ten special columns.
std::span<const Column> ColumnsOf(CardFileKind kind) {
    if (kind == CardFileKind::GeneralSchedule) return kGeneralColumns;
    return kSpecialColumns;
}

// Tab is the only field separator. LineFields also strips the spaces around each field and drops
// empty fields at the end, so a short line stops early instead of carrying blanks.
constexpr std::array<std::string_view, 1> kTab = {"\t"};
constexpr std::string_view kMusicSeparator = "|";

// A value (or a bit of a mask) and the CardWord key of its word.
struct Word {
    std::uint32_t value;
    std::string_view key;
};

// ChoiceText writes a mode outside these three as a number.
constexpr Word kModes[] = {
    {kMusicTimer, "mode.music"}, {kRadioTimer, "mode.radio"}, {kPowerTimer, "mode.power"}};
constexpr Word kPlayModes[] = {{0, "play.in-order"}, {1, "play.shuffle"}};
constexpr Word kLoopModes[] = {{0, "loop.all-once"}, {1, "loop.loop-all"}};
constexpr Word kMedia[] = {{static_cast<std::uint32_t>(MusicSource::Internal), "medium.D"},
                           {static_cast<std::uint32_t>(MusicSource::External), "medium.E"}};
// Bit 0 is Sunday and bit 6 is Saturday. For example, weekdays 0x22 (bits 1 and 5) is written as
// the Monday and Friday words with a space between them.
constexpr Word kWeekdays[] = {{1u << 0, "weekday.sun"}, {1u << 1, "weekday.mon"}, {1u << 2, "weekday.tue"},
                              {1u << 3, "weekday.wed"}, {1u << 4, "weekday.thu"}, {1u << 5, "weekday.fri"},
                              {1u << 6, "weekday.sat"}};
constexpr Word kPower[] = {{kPower1, "power.power1"},
                           {kPower2, "power.power2"},
                           {kPower3, "power.power3"},
                           {kExtensionPower, "power.extension"},
                           {kHoldPower, "power.hold"}};
// Zones are numbered 1 to 16, and zone n is bit n-1 of the mask.
constexpr int kZones = 16;

// A value no word names is written as its number, which reading refuses: it is seen, not lost.
std::string ChoiceText(std::span<const Word> words, std::uint32_t value) {
    for (const Word& word : words) {
        if (word.value == value) return std::string(CardWord(word.key));
    }
    return std::to_string(value);
}

// Compares the text with each word's CardWord spelling in table order and returns the first match.
// The text is not trimmed or case-folded here.
std::optional<std::uint32_t> ChoiceValue(std::span<const Word> words, std::string_view text) {
    for (const Word& word : words) {
        if (CardWord(word.key) == text) return word.value;
    }
    return std::nullopt;
}

// Always prints at least two digits, so zone 3 gives "03", which ZoneBit reads back.
std::string ZoneText(int zone) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", zone);
    return text;
}

std::optional<std::uint32_t> ZoneBit(std::string_view text) {
    int zone = 0;
    // from_chars accepts digits only. "3" and "03" both read as zone 3 (bit 1u<<2), while "003",
    // "3a", "0" and "17" fail the length, end or range checks.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), zone);
    if (error != std::errc{} || end != text.data() + text.size() || text.size() > 2 || zone < 1 ||
        zone > kZones) {
        return std::nullopt;
    }
    return 1u << (zone - 1);
}

// Masks are their bits' words (zones their numbers "01" to "16"), a space between two, or "无".
std::string MaskText(std::span<const Word> bits, std::uint32_t value) {
    // The known bits are the union of the table's bits. An empty table stands for the zones, whose
    // known bits are kAllZones. A value with any bit outside them is written whole as a number.
    std::uint32_t known = 0;
    for (const Word& bit : bits) known |= bit.value;
    if (bits.empty()) known = kAllZones;
    if ((value & ~known) != 0) return std::to_string(value);
    if (value == 0) return std::string(CardWord("word.none"));
    std::string text;
    const auto add = [&text](std::string_view word) {
        if (!text.empty()) text += ' ';
        text += word;
    };
    // Zones are written lowest first, so the zone mask 0b101 gives "01 03".
    if (bits.empty()) {
        for (int zone = 1; zone <= kZones; ++zone) {
            if ((value & 1u << (zone - 1)) != 0) add(ZoneText(zone));
        }
    }
    // Words come out in table order, whatever order the bits were set in.
    for (const Word& bit : bits) {
        if ((value & bit.value) != 0) add(CardWord(bit.key));
    }
    return text;
}

// Empty items from doubled spaces are skipped. A repeated bit, such as "01 01", makes the whole
// field invalid instead of being merged.
std::optional<std::uint32_t> MaskValue(std::span<const Word> bits, std::string_view text) {
    if (text == CardWord("word.none")) return 0;
    std::uint32_t value = 0;
    static constexpr std::array<std::string_view, 1> kSpace = {" "};
    for (const std::string& item : LineFields(text, kSpace)) {
        if (item.empty()) continue;
        const auto bit = bits.empty() ? ZoneBit(item) : ChoiceValue(bits, item);
        if (!bit || (value & *bit) != 0) return std::nullopt;
        value |= *bit;
    }
    return value;
}

// "90.1MHz", as the channel list says it; a frequency off the list as its number.
std::string ChannelText(std::uint16_t frequency) {
    // Frequencies are counted in tens of kHz. For example, 9010 gives 90, then 9010/10%10 = 1, so
    // "90.1MHz".
    if (!IsChannelFrequency(frequency)) return std::to_string(frequency);
    return std::to_string(frequency / 100) + "." + std::to_string(frequency / 10 % 10) + "MHz";
}

std::optional<std::uint16_t> ChannelValue(std::string_view text) {
    // Tries each of the kChannelCount list frequencies, rising from kLowestFrequency in steps of
    // 10, and compares its text. Only an exact list spelling is accepted, so a bare number written
    // for an off-list frequency is refused.
    for (int i = 0; i < kChannelCount; ++i) {
        const auto frequency = static_cast<std::uint16_t>(kLowestFrequency + 10 * i);
        if (ChannelText(frequency) == text) return frequency;
    }
    return std::nullopt;
}

// The channel column: empty when the row holds what its mode has without a channel.
std::string ChannelField(const TimerRecord& r) {
    // A radio row always shows its channel, even the lowest one. A music row holding 0 or a power
    // row holding kNoChannelFrequency shows nothing, and reading restores that same value through
    // UsualFrequency.
    if (r.frequency == UsualFrequency(r.mode) && r.mode != kRadioTimer) return {};
    return ChannelText(r.frequency);
}

std::string MusicField(const TimerData& row) {
    std::string text;
    // Names are joined by the separator. A row without music gives an empty field.
    for (std::size_t k = 0; k < row.musicNames.size(); ++k) {
        if (k > 0) text += kMusicSeparator;
        text += LooseUtf8Of(row.musicNames[k]);
    }
    return text;
}

// No file name holds a control character (a NUL would end it on the card, a tab or a line end
// would break the text it is copied in).
bool HasControl(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::optional<std::vector<std::u16string>> MusicValue(std::string_view text) {
    static constexpr std::array<std::string_view, 1> kBar = {kMusicSeparator};
    std::vector<std::u16string> names;
    // Empty items between bars are skipped, so "a||b" gives two names. A name is refused if
    // Utf16Of cannot convert it, if it is longer than kMusicNameMaxUnits UTF-16 units, if it holds
    // a control byte, or if it would be one past kMaxMusicFiles. Any refused name makes the whole
    // field invalid.
    for (const std::string& item : LineFields(text, kBar)) {
        if (item.empty()) continue;
        auto name = Utf16Of(item);
        if (!name || name->size() > kMusicNameMaxUnits || HasControl(item) ||
            names.size() == kMaxMusicFiles) {
            return std::nullopt;
        }
        names.push_back(std::move(*name));
    }
    return names;
}

// Start and End always come out as HH:MM:SS, whatever spelling they were read from.
std::string FieldText(Column column, const TimerData& row) {
    const TimerRecord& r = row.record;
    switch (column) {
    case Column::Mode: return ChoiceText(kModes, r.mode);
    case Column::Start: return TimeOfDayText(StartOf(r));
    case Column::End: return TimeOfDayText(EndOf(r));
    case Column::Weekdays: return MaskText(kWeekdays, r.weekdays);
    case Column::Zones: return MaskText({}, r.zones);
    case Column::Power: return MaskText(kPower, r.power);
    case Column::Channel: return ChannelField(r);
    case Column::Medium: return ChoiceText(kMedia, static_cast<std::uint32_t>(row.source));
    case Column::Play: return ChoiceText(kPlayModes, r.playMode);
    case Column::Loop: return ChoiceText(kLoopModes, r.loopMode);
    case Column::Music: return MusicField(row);
    }
    return {};
}

// A row being read: the fields given so far, over NewRow(kind).
struct RowBeingRead {
    TimerData row;
    // The channel is held apart from record.frequency so the frequency is chosen only after all
    // fields are read, when the mode is known.
    std::optional<std::uint16_t> channel;
};

// Stores the optional's value into a field of another type with static_cast and reports whether
// there was a value. With none, the field keeps its NewRow value.
template <class T>
bool Put(const std::optional<T>& value, auto& field) {
    if (value) field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
    return value.has_value();
}

// Writes all three parts of the time or none of them.
bool PutTime(std::string_view text, std::uint8_t& hour, std::uint8_t& minute, std::uint8_t& second) {
    const auto time = ReadTimeOfDay(text);
    if (time) std::tie(hour, minute, second) = std::tuple(time->hour, time->minute, time->second);
    return time.has_value();
}

// Reads one non-empty field into the row; false when it holds no value of its column.
bool ReadField(Column column, std::string_view text, RowBeingRead& reading) {
    TimerRecord& r = reading.row.record;
    switch (column) {
    case Column::Mode: return Put(ChoiceValue(kModes, text), r.mode);
    case Column::Start: return PutTime(text, r.startHour, r.startMinute, r.startSecond);
    case Column::End: return PutTime(text, r.endHour, r.endMinute, r.endSecond);
    case Column::Weekdays: return Put(MaskValue(kWeekdays, text), r.weekdays);
    case Column::Zones: return Put(MaskValue({}, text), r.zones);
    case Column::Power: return Put(MaskValue(kPower, text), r.power);
    case Column::Channel: return Put(ChannelValue(text), reading.channel);
    case Column::Medium: return Put(ChoiceValue(kMedia, text), reading.row.source);
    case Column::Play: return Put(ChoiceValue(kPlayModes, text), r.playMode);
    case Column::Loop: return Put(ChoiceValue(kLoopModes, text), r.loopMode);
    case Column::Music: return Put(MusicValue(text), reading.row.musicNames);
    }
    return false;
}

// The column of `column` in `columns`, from 1.
std::size_t ColumnNumber(std::span<const Column> columns, Column column) {
    // Both column lists hold Channel and Music, so the calls in ReadLine never get the 0.
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (columns[k] == column) return k + 1;
    }
    return 0;
}

// A first line naming the columns holds neither a mode nor a time.
bool NamesTheColumns(std::span<const std::string> fields) {
    for (const std::string& field : fields) {
        // A first line in which no field reads as a mode word or a time is taken as the header and
        // skipped without any other check.
        if (ChoiceValue(kModes, field) || ReadTimeOfDay(field)) return false;
    }
    return true;
}

// One line's row, or its errors added to `errors`.
std::optional<TimerData> ReadLine(std::span<const std::string> fields, std::size_t line, CardFileKind kind,
                                  std::vector<RowTextError>& errors) {
    const std::span<const Column> columns = ColumnsOf(kind);
    const std::size_t before = errors.size();
    RowBeingRead reading{NewRow(kind), std::nullopt};
    // An empty field keeps the NewRow value. Each bad field gives an error at its 1-based column.
    for (std::size_t k = 0; k < std::min(fields.size(), columns.size()); ++k) {
        if (!fields[k].empty() && !ReadField(columns[k], fields[k], reading)) errors.push_back({line, k + 1});
    }
    // All fields past the last column give a single error, at the column just past the end. For
    // example, a general line with 12 fields gets an error at column 12.
    if (fields.size() > columns.size()) errors.push_back({line, columns.size() + 1});
    TimerRecord& r = reading.row.record;
    // The rules of a mode: a channel for radio (kept by power), music for music timers only.
    if (reading.channel && r.mode == kMusicTimer)
        errors.push_back({line, ColumnNumber(columns, Column::Channel)});
    if (!reading.row.musicNames.empty() && r.mode != kMusicTimer) {
        errors.push_back({line, ColumnNumber(columns, Column::Music)});
    }
    // For example, a radio row without a channel gets kLowestFrequency, and a power row without
    // one gets kNoChannelFrequency.
    r.frequency = reading.channel.value_or(UsualFrequency(r.mode));
    r.musicCount = static_cast<std::uint16_t>(reading.row.musicNames.size());
    // The whole-row check runs only when every field was read. A line therefore reports either
    // field errors or one error at column 0, never both.
    if (errors.size() == before && RowValueProblem(reading.row, kind)) errors.push_back({line, 0});
    // Compared with the count on entry, because `errors` also holds the errors of earlier lines.
    if (errors.size() != before) return std::nullopt;
    return std::move(reading.row);
}

}  // namespace

// Every row, the last included, ends with '\n'. No header line is written, and no rows give empty
// text.
std::string RowsToTabText(std::span<const TimerData> rows, CardFileKind kind) {
    std::string text;
    for (const TimerData& row : rows) {
        bool first = true;
        for (const Column column : ColumnsOf(kind)) {
            if (!first) text += '\t';
            first = false;
            text += FieldText(column, row);
        }
        text += '\n';
    }
    return text;
}

RowsFromText RowsFromTabText(std::string_view text, CardFileKind kind) {
    RowsFromText read;
    bool first = true;
    const std::vector<std::string_view> lines = TextLines(text);
    // Line numbers in errors count every line from 1, blank ones included.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> fields = LineFields(lines[i], kTab);
        // A blank line, or one of only spaces and tabs, is skipped and does not use up the header
        // check.
        if (fields.empty()) continue;
        // Only the first non-blank line may be a header.
        const bool header = first && NamesTheColumns(fields);
        first = false;
        if (header) continue;
        if (auto row = ReadLine(fields, i + 1, kind, read.errors)) read.rows.push_back(std::move(*row));
    }
    // On any error, the rows from good lines are dropped too. The caller gets either all rows or
    // none, together with every error.
    if (!read.errors.empty()) read.rows.clear();
    return read;
}

}  // namespace core
