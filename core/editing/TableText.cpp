/*
 * Splits typed or pasted text into lines and fields, and reads and writes times of day, for both
 * timetables and timer rows. TextLines returns views into the caller's text, so the lines live
 * only as long as that text does. LineFields cuts a line at any of the given separators and copies
 * each trimmed field, honouring CSV quotes through QuotedField when asked. ReadTimeOfDay accepts
 * several spellings of a time, while TimeOfDayText writes one.
 */
#include "core/editing/TableText.h"

#include <algorithm>
#include <cstdio>

namespace core {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Only spaces are trimmed; tabs and other whitespace stay in the field.
std::string_view Trimmed(std::string_view field) {
    const auto first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Two digits 00 to `max`.
std::optional<std::uint8_t> TwoDigits(std::string_view text, int max) {
    // Needs exactly two ASCII digits, so "7" and " 7" are refused.
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return std::nullopt;
    const int value = (text[0] - '0') * 10 + (text[1] - '0');
    if (value > max) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// The length of the separator at line[at]; 0 when there is none.
std::size_t SeparatorAt(std::string_view line, std::size_t at, std::span<const std::string_view> separators) {
    // Separators are tried in list order, so when one separator begins another, the earlier one in
    // the list wins.
    for (const std::string_view s : separators) {
        if (line.substr(at).starts_with(s)) return s.size();
    }
    return 0;
}

struct Quoted {
    std::string text;
    std::size_t end = 0;  // where its separator is, or the line's end
};

// The field at line[at] when it is in double quotes, closed, and followed by nothing but spaces
// before the next separator.
std::optional<Quoted> QuotedField(std::string_view line, std::size_t at,
                                  std::span<const std::string_view> separators) {
    while (at < line.size() && line[at] == ' ') ++at;
    // A field that does not start with a quote after its spaces is left to plain splitting.
    if (at == line.size() || line[at] != '"') return std::nullopt;
    Quoted quoted;
    for (++at; at < line.size(); ++at) {
        if (line[at] != '"') {
            quoted.text += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            quoted.text += '"';
            ++at;
        } else {
            break;
        }
    }
    // When this returns none, LineFields splits the field literally and the quotes stay in it.
    if (at == line.size()) return std::nullopt;  // not closed
    for (++at; at < line.size() && line[at] == ' ';) ++at;
    // Text after the closing quote other than spaces, as in "a"b, also falls back to literal
    // splitting.
    if (at < line.size() && SeparatorAt(line, at, separators) == 0) return std::nullopt;
    quoted.end = at;
    return quoted;
}

}  // namespace

std::vector<std::string_view> TextLines(std::string_view text) {
    // The byte order mark is removed only at the very start of the text.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Only one '\r' before each '\n' is removed.
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        // A last line without a line end is still returned. With a line end, the loop stops on the
        // empty remainder, so there is no empty last line.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string> LineFields(std::string_view line, std::span<const std::string_view> separators,
                                    Quotes quotes) {
    std::vector<std::string> fields;
    // Each pass reads one field, then steps past the separator found after it. A separator at the
    // very end gives one empty field, which is dropped below.
    for (std::size_t at = 0;;) {
        if (quotes == Quotes::Csv) {
            if (const auto quoted = QuotedField(line, at, separators)) {
                fields.push_back(std::move(quoted->text));
                if (quoted->end == line.size()) break;
                at = quoted->end + SeparatorAt(line, quoted->end, separators);
                continue;
            }
        }
        std::size_t end = at;
        while (end < line.size() && SeparatorAt(line, end, separators) == 0) ++end;
        fields.emplace_back(Trimmed(line.substr(at, end - at)));
        if (end == line.size()) break;
        at = end + SeparatorAt(line, end, separators);
    }
    while (!fields.empty() && fields.back().empty()) fields.pop_back();
    return fields;
}

std::optional<TimeOfDay> ReadTimeOfDay(std::string_view text) {
    // Digits alone are a time typed without its colons: 0720 is 07:20, 072000 is 07:20:00.
    if ((text.size() == 4 || text.size() == 6) && AllDigits(text)) {
        std::string spelled{text.substr(0, 2)};
        // "072000" becomes "07:20:00", and the recursive call takes the colon path, so it recurses
        // only once.
        for (std::size_t at = 2; at < text.size(); at += 2) (spelled += ':') += text.substr(at, 2);
        return ReadTimeOfDay(spelled);
    }
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 2) return std::nullopt;
    // A one-digit hour is padded, so "8:05" gives the hour text "08". A colon at 0 or past 2, as
    // in ":05" or "123:00", is refused.
    const std::string hourText = std::string(2 - colon, '0') + std::string(text.substr(0, colon));
    const std::string_view rest = text.substr(colon + 1);
    // After the colon only MM or MM:SS may follow, so "8:5" and "8:05:" are refused.
    if (rest.size() != 2 && !(rest.size() == 5 && rest[2] == ':')) return std::nullopt;
    const auto hour = TwoDigits(hourText, 23);
    const auto minute = TwoDigits(rest.substr(0, 2), 59);
    // Missing seconds count as 0.
    const auto second = rest.size() == 5 ? TwoDigits(rest.substr(3), 59) : std::optional<std::uint8_t>(0);
    if (!hour || !minute || !second) return std::nullopt;
    return TimeOfDay{*hour, *minute, *second};
}

std::string TimeOfDayText(TimeOfDay time) {
    // Each part is printed with at least two digits.
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned{time.hour}, unsigned{time.minute},
                  unsigned{time.second});
    return text;
}

}  // namespace core
