#include "core/holidays/DatasetReader.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/holidays/CalendarText.h"
#include "core/holidays/CivilDate.h"

namespace core::holidays {

namespace {

using Json = nlohmann::json;
using Event = nlohmann::detail::parse_event_t;

struct Stop {
    CalendarError error;
};

[[noreturn]] void Fail(CalendarProblem problem, std::string pointer) { throw Stop{{problem, 0, 0, std::move(pointer)}}; }

// Watches the parser for a key given twice in one object. A dataset nests objects only as the
// days of "days", so the top-level key and the day's index are all a pointer needs.
class RepeatedKeys {
public:
    bool operator()(int depth, Event event, Json& parsed) {
        switch (event) {
        case Event::object_start:
            m_keys.emplace_back();
            if (depth == 2 && m_topKey == "days") ++m_day;
            break;
        case Event::object_end: m_keys.pop_back(); break;
        case Event::key: Key(depth, parsed.get<std::string>()); break;
        case Event::array_start:
        case Event::array_end:
        case Event::value: break;
        }
        return true;
    }

private:
    void Key(int depth, const std::string& key) {
        if (depth == 1) m_topKey = key;
        if (m_keys.back().insert(key).second) return;
        std::string pointer = "/" + m_topKey;
        if (depth == 3 && m_topKey == "days") pointer += "/" + std::to_string(m_day) + "/" + key;
        Fail(CalendarProblem::RepeatedKey, pointer);
    }

    std::vector<std::set<std::string>> m_keys;
    std::string m_topKey;
    long m_day = -1;
};

const Json& Field(const Json& object, const std::string& pointer, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) Fail(CalendarProblem::MissingField, pointer + "/" + key);
    return *found;
}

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
    if (const auto year = document.find("year"); year != document.end() && !year->is_number_integer()) {
        Fail(CalendarProblem::WrongType, "/year");
    }
    const Json& days = Field(document, "", "days");
    if (!days.is_array()) Fail(CalendarProblem::WrongType, "/days");
    if (days.size() > kMaxCalendarDays) Fail(CalendarProblem::TooManyDays, "/days");
    HolidayFile file;
    file.days.reserve(days.size());
    for (std::size_t k = 0; k < days.size(); ++k) file.days.push_back(DayOf(days[k], "/days/" + std::to_string(k)));
    return file;
}

}  // namespace

CalendarRead ReadDataset(std::string_view text) {
    if (auto bad = CheckCalendarText(text)) return {{}, bad};
    text = WithoutBom(text);
    try {
        return {FileOf(Json::parse(text, std::function(RepeatedKeys()))), std::nullopt};
    } catch (const Stop& stop) {
        return {{}, stop.error};
    } catch (const Json::parse_error& error) {
        // `byte` counts from 1 and may stand one past the end of the text.
        const std::size_t at = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
        const std::size_t newline = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
        const std::size_t lineBegin = newline == std::string_view::npos ? 0 : newline + 1;
        return {{}, CalendarError{CalendarProblem::BadJson, LineAt(text, at), static_cast<int>(at - lineBegin + 1), ""}};
    }
}

}  // namespace core::holidays
