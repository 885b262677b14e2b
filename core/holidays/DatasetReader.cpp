/*
 * Reads a JSON holiday dataset in two passes over the text, after CheckCalendarText has passed the
 * raw bytes and the byte order mark has been removed. The SAX pass with KeyWatcher finds a syntax
 * error, turned into a line and column, or a key repeated within one object, given as a JSON
 * pointer. The full parse then builds a tree that FileOf walks, with DayOf turning each entry into
 * a HolidayDay. Every problem in the walk is thrown as DatasetStop by Fail and caught in
 * ReadDataset, so the first problem ends the read and the result holds no days.
 */
#include "core/holidays/DatasetReader.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/holidays/CalendarText.h"
#include "core/holidays/CivilDate.h"

namespace core::holidays {

namespace {

using Json = nlohmann::json;

// Carries a walk error up to ReadDataset. Line and column stay 0 because the pointer names the
// place.
struct DatasetStop {
    CalendarError error;
};

[[noreturn]] void Fail(CalendarProblem problem, std::string pointer) {
    throw DatasetStop{{problem, 0, 0, std::move(pointer)}};
}

// Reads the text once for its syntax and for a key given twice in one object, which the parser
// would take as the last of them without a word. A dataset nests objects only as the days of
// "days", so the top-level key and the day's index are all a pointer needs. (A parser callback
// would do the same, but makes the parser quadratic in the number of days.)
class KeyWatcher final : public nlohmann::json_sax<Json> {
public:
    // Values themselves are not looked at in this pass, and returning true lets the parse go on.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_array(std::size_t) override {
        ++m_depth;
        return true;
    }
    bool end_array() override {
        --m_depth;
        return true;
    }
    bool start_object(std::size_t) override {
        // Depth 1 is the top object, 2 the "days" array and 3 each day in it. m_day starts at -1,
        // so the first day is 0, as in the pointers FileOf builds.
        if (++m_depth == 3 && m_topKey == "days") ++m_day;
        // Each object gets its own key set for its lifetime, so the same key in two sibling days
        // is not a repeat.
        m_keys.emplace_back();
        return true;
    }
    bool end_object() override {
        m_keys.pop_back();
        --m_depth;
        return true;
    }
    bool key(string_t& key) override {
        // When the repeat is a top-level key, m_topKey has just become that key, so the pointer is
        // "/" plus it.
        if (m_depth == 1) m_topKey = key;
        // insert reports false when the key is already in this object.
        if (m_keys.back().insert(key).second) return true;
        std::string pointer = "/" + m_topKey;
        // For example, a second "date" in the fourth day gives "/days/3/date". A repeat nested any
        // other way is placed only under its top-level key.
        if (m_depth == 3 && m_topKey == "days") pointer += "/" + std::to_string(m_day) + "/" + key;
        m_error = CalendarError{CalendarProblem::RepeatedKey, 0, 0, pointer};
        // Returning false stops sax_parse, which then reports failure.
        return false;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        m_syntaxAt = position;
        return false;
    }

    std::optional<CalendarError> Error(std::string_view text) const {
        // With no syntax error, the failure was a repeated key.
        if (!m_syntaxAt) return m_error;
        // `position` counts the bytes read, the wrong one among them.
        const std::size_t at = std::min<std::size_t>(*m_syntaxAt == 0 ? 0 : *m_syntaxAt - 1, text.size());
        // The search starts before the bad byte itself, so a bad '\n' still counts from the line
        // it ends. Columns count bytes, not characters.
        const std::size_t newline = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
        const std::size_t lineBegin = newline == std::string_view::npos ? 0 : newline + 1;
        return CalendarError{CalendarProblem::BadJson, LineAt(text, at), static_cast<int>(at - lineBegin + 1), ""};
    }

private:
    // m_depth is the current nesting, and m_keys holds one key set per open object.
    int m_depth = 0;
    std::vector<std::set<std::string>> m_keys;
    std::string m_topKey;
    // m_day is the index of the day being read in "days".
    long m_day = -1;
    std::optional<CalendarError> m_error;
    std::optional<std::size_t> m_syntaxAt;
};

// Throws MissingField with the pointer of the absent key, so a caller only ever gets a present
// value.
const Json& Field(const Json& object, const std::string& pointer, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) Fail(CalendarProblem::MissingField, pointer + "/" + key);
    return *found;
}

// Checks run in order: entry is an object, "date" is a string holding a real dashed date,
// "isOffDay" is a boolean, and "name", if present, is a string. The first failure throws.
HolidayDay DayOf(const Json& entry, const std::string& at) {
    if (!entry.is_object()) Fail(CalendarProblem::WrongType, at);
    const Json& date = Field(entry, at, "date");
    if (!date.is_string()) Fail(CalendarProblem::WrongType, at + "/date");
    const auto day = ParseDate(date.get_ref<const std::string&>(), true);
    if (!day) Fail(CalendarProblem::BadDate, at + "/date");
    const Json& off = Field(entry, at, "isOffDay");
    if (!off.is_boolean()) Fail(CalendarProblem::WrongType, at + "/isOffDay");
    std::string name;
    if (const auto given = entry.find("name"); given != entry.end()) {
        if (!given->is_string()) Fail(CalendarProblem::WrongType, at + "/name");
        name = given->get<std::string>();
    }
    return {day->year, day->month, day->day, std::move(name), off.get<bool>() ? DayKind::Off : DayKind::Work};
}

HolidayFile FileOf(const Json& document) {
    if (!document.is_object()) Fail(CalendarProblem::WrongType, "");
    // "year" is only type-checked. Its value is never used.
    if (const auto year = document.find("year"); year != document.end() && !year->is_number_integer()) {
        Fail(CalendarProblem::WrongType, "/year");
    }
    const Json& days = Field(document, "", "days");
    if (!days.is_array()) Fail(CalendarProblem::WrongType, "/days");
    // The count is checked before any day is built or space reserved.
    if (days.size() > kMaxCalendarDays) Fail(CalendarProblem::TooManyDays, "/days");
    HolidayFile file;
    file.days.reserve(days.size());
    // The index k in the pointer numbers days the same way as KeyWatcher does.
    for (std::size_t k = 0; k < days.size(); ++k) file.days.push_back(DayOf(days[k], "/days/" + std::to_string(k)));
    return file;
}

}  // namespace

CalendarRead ReadDataset(std::string_view text) {
    // The text check sees the raw bytes, before the byte order mark is removed.
    if (auto bad = CheckCalendarText(text)) return {{}, bad};
    text = WithoutBom(text);
    KeyWatcher watcher;
    if (!Json::sax_parse(text, &watcher)) return {{}, watcher.Error(text)};
    try {
        return {FileOf(Json::parse(text)), std::nullopt};
    } catch (const DatasetStop& stop) {
        return {{}, stop.error};
    }
}

}  // namespace core::holidays
