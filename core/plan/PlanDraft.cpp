/*
 * Holds a plan as one JSON document and turns each part into a form for the window and back.
 * Reading is lenient: TextAt, NumberAt and PartAt give empty text, a default or a null part
 * wherever a key is missing or of the wrong type. Writing replaces only the keys a form covers and
 * keeps the rest of an entry that already existed. Typed zones and dates are normalised when they
 * parse and stored as typed when they do not. Open and ReadPlanFile bring text in, and Text writes
 * the document back out.
 */
#include "core/plan/PlanDraft.h"

#include <algorithm>
#include <charconv>

#include "core/cardjson/Names.h"
#include "core/cardjson/ParseDocument.h"
#include "core/editing/TableText.h"
#include "core/plan/PlanReader.h"

namespace core::plan {

namespace {

using cardjson::Json;

// The parts of a document are read leniently: a part of the wrong type reads as empty, and
// stays in the document until the person sets that part.
std::string TextAt(const Json& object, std::string_view key) {
    // A non-object, a missing key or a non-string value all give "", which the forms read as null.
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int NumberAt(const Json& object, std::string_view key, int otherwise) {
    if (!object.is_object()) return otherwise;
    const auto found = object.find(key);
    // Only JSON integers count: 20.5 or "20" give `otherwise`.
    return found != object.end() && found->is_number_integer() ? found->get<int>() : otherwise;
}

const Json& PartAt(const Json& object, std::string_view key) {
    // A static null lets a missing part be returned by reference, so lookups chain, as
    // PartAt(PartAt(doc, "timetables"), name), with no checks between.
    static const Json kNone;
    if (!object.is_object()) return kNone;
    const auto found = object.find(key);
    return found == object.end() ? kNone : *found;
}

// Forms hold null as an empty name, so "" writes JSON null and any other name is written as it is.
Json NameOrNull(const std::string& name) { return name.empty() ? Json(nullptr) : Json(name); }

std::string WeekdayKey(std::size_t day) { return std::string(cardjson::WeekdayBits()[day].name); }

WeekForm WeekOf(const Json& week) {
    WeekForm form;
    // A day that is missing or not a string reads as "", a silent day.
    for (std::size_t d = 0; d < form.size(); ++d) form[d] = TextAt(week, WeekdayKey(d));
    return form;
}

Json WeekJson(const WeekForm& form) {
    Json week = Json::object();
    // Each of the seven days is written, a silent one as null rather than left out.
    for (std::size_t d = 0; d < form.size(); ++d) week[WeekdayKey(d)] = NameOrNull(form[d]);
    return week;
}

// An optional list of the plan: left out when empty.
void SetList(Json& document, const char* key, Json list) {
    // An empty list removes the key rather than storing [], so a plan with no seasons or days
    // leaves them out.
    if (list.empty()) {
        document.erase(key);
    } else {
        document[key] = std::move(list);
    }
}

// "1-4", "1,2,3,4" or "1 2": the zone numbers; none when a piece is not a number or a range.
std::optional<Json> ZoneList(std::string_view text) {
    // The full-width comma and the enumeration comma split pieces as an ASCII comma does.
    static constexpr std::string_view kSeparators[] = {",", "，", " ", "、"};
    Json zones = Json::array();
    for (const std::string& piece : LineFields(text, kSeparators)) {
        // Doubled separators give empty pieces, which add nothing.
        if (piece.empty()) continue;
        const auto dash = piece.find('-');
        int from = 0, to = 0;
        // The whole piece must be digits: "3a" and "" both fail.
        const auto number = [](std::string_view digits, int& value) {
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            return ec == std::errc() && end == digits.data() + digits.size();
        };
        const std::string_view whole(piece);
        // A piece without a dash is one zone; with one, both sides must be numbers, so "2-5" gives
        // 2 to 5 and "-3" fails on its empty left side.
        if (dash == std::string::npos
                ? !number(whole, from)
                : !number(whole.substr(0, dash), from) || !number(whole.substr(dash + 1), to))
            return std::nullopt;
        if (dash == std::string::npos) to = from;
        // A range may hold at most 17 zones, so "1-100" gives none; a reversed "5-2" passes this
        // check and adds no zone.
        if (to - from > 16) return std::nullopt;
        for (int zone = from; zone <= to; ++zone) zones.push_back(zone);
    }
    // Text with no pieces gives an empty array, not none.
    return zones;
}

std::string ZonesText(const Json& zones) {
    std::string text;
    // Zones stored as a string, because ZoneList refused them, are no array and show as empty
    // text.
    if (!zones.is_array()) return text;
    for (const Json& zone : zones) {
        if (!zone.is_number_integer()) continue;
        text += (text.empty() ? "" : ",") + std::to_string(zone.get<int>());
    }
    return text;
}

// "6/22", "6-22" or "06-22" as "06-22"; none for anything else.
std::optional<std::string> MonthDayText(std::string_view text) {
    // The first slash or dash splits month from day.
    const auto mark = text.find_first_of("/-");
    if (mark == std::string_view::npos) return std::nullopt;
    int month = 0, day = 0;
    const std::string_view m = text.substr(0, mark), d = text.substr(mark + 1);
    const auto [me, mc] = std::from_chars(m.data(), m.data() + m.size(), month);
    const auto [de, dc] = std::from_chars(d.data(), d.data() + d.size(), day);
    // Each side must be one or two digits and nothing else: "6/22" passes, "/22", "6/22x" and
    // "123-4" fail. Month and day are not checked against the calendar here.
    if (mc != std::errc() || dc != std::errc() || me != m.data() + m.size() || de != d.data() + d.size() ||
        m.empty() || d.empty() || m.size() > 2 || d.size() > 2)
        return std::nullopt;
    // Pads to two digits: 6 gives "06", 22 stays "22".
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(month) + "-" + two(day);
}

// One piece typed: a day or a range of days in the plan's words, or the piece as typed.
std::string TypedRange(const std::string& piece) {
    std::string_view from = piece, to;
    // ".." is tried first, then "~"; a dash splits two days only when a slash is present, since in
    // "06-22" it is the month-day mark.
    if (const auto dots = piece.find(".."); dots != std::string::npos) {
        from = std::string_view(piece).substr(0, dots);
        to = std::string_view(piece).substr(dots + 2);
    } else if (const auto tilde = piece.find('~'); tilde != std::string::npos) {
        from = std::string_view(piece).substr(0, tilde);
        to = std::string_view(piece).substr(tilde + 1);
    } else if (piece.find('/') != std::string::npos) {
        // "6/22-6/24": with slashes, the dash joins the two days.
        if (const auto dash = piece.find('-'); dash != std::string::npos) {
            from = std::string_view(piece).substr(0, dash);
            to = std::string_view(piece).substr(dash + 1);
        }
    }
    const auto first = MonthDayText(from);
    if (!first) return piece;
    // With no range mark found, `from` is the whole piece and the piece is one day: "6/22" gives
    // "06-22".
    if (from.size() == piece.size()) return *first;
    const auto last = MonthDayText(to);
    // Both ends must parse; "6/22..x" stays as typed.
    return last ? *first + ".." + *last : piece;
}

}  // namespace

// Bells and timetables are objects keyed by name, seasons, days and the amplifier are left out,
// and every day of the week is null.
PlanDraft::PlanDraft(int year)
    : m_document(Json{{"format", "tavrel-plan"},
                      {"version", 1},
                      {"name", ""},
                      {"year", year},
                      {"general", "SCH01"},
                      {"bells", Json::object()},
                      {"timetables", Json::object()},
                      {"week", WeekJson({})},
                      {"holidays", {{"calendar", "builtin"}, {"days-off", nullptr}, {"workdays", "mon"}}}}) {}

std::optional<PlanDraft> PlanDraft::Open(std::string_view text, PlanError& error) {
    cardjson::ParsedDocument parsed = cardjson::ParseDocument(text);
    if (parsed.error) {
        // A parse failure passes on its pointer, its problem and the line and column where the
        // text stops being JSON.
        error = {parsed.error->pointer, parsed.error->problem, {}, parsed.error->line, parsed.error->column};
        return std::nullopt;
    }
    // Valid JSON that is no object, such as an array, is refused; any object is kept as it is,
    // mistakes and all.
    if (!parsed.json.is_object()) {
        error = {"", "not-a-plan"};
        return std::nullopt;
    }
    return PlanDraft(std::move(parsed.json));
}

// Bytes that are no UTF-8 become U+FFFD rather than an exception.
std::string PlanDraft::Text() const {
    // Two-space indent, non-ASCII text written as UTF-8 rather than escaped, and a final newline.
    return m_document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string PlanDraft::Name() const { return TextAt(m_document, "name"); }
void PlanDraft::SetName(const std::string& name) { m_document["name"] = name; }
int PlanDraft::Year() const { return NumberAt(m_document, "year", 0); }
void PlanDraft::SetYear(int year) { m_document["year"] = year; }

std::vector<BellForm> PlanDraft::Bells() const {
    std::vector<BellForm> bells;
    const Json& all = PartAt(m_document, "bells");
    if (!all.is_object()) return bells;
    for (const auto& [name, bell] : all.items()) {
        // A bell with no integer seconds shows 20.
        BellForm form{name, {}, ZonesText(PartAt(bell, "zones")), NumberAt(bell, "seconds", 20)};
        if (const Json& music = PartAt(bell, "music"); music.is_array()) {
            for (const Json& file : music) {
                // Music entries that are not strings are left out of the form.
                if (file.is_string()) form.music.push_back(file.get<std::string>());
            }
        }
        bells.push_back(std::move(form));
    }
    return bells;
}

void PlanDraft::SetBells(const std::vector<BellForm>& bells) {
    // A copy, because a reference into the document would dangle once "bells" is replaced below.
    const Json old = PartAt(m_document, "bells");
    Json all = Json::object();
    for (const BellForm& form : bells) {
        // A bell that existed keeps its other keys; a new or renamed one starts with medium "E".
        // Bells missing from `bells` are dropped.
        Json bell = PartAt(old, form.name).is_object() ? PartAt(old, form.name) : Json{{"medium", "E"}};
        bell["music"] = form.music;
        const auto zones = ZoneList(form.zones);
        // Zones that do not parse are stored as the typed string, for the reader to name.
        bell["zones"] = zones ? *zones : Json(form.zones);
        bell["seconds"] = form.seconds;
        // Two forms with one name share a key, and the later one wins.
        all[form.name] = std::move(bell);
    }
    m_document["bells"] = std::move(all);
}

std::vector<std::string> PlanDraft::TimetableNames() const {
    std::vector<std::string> names;
    const Json& all = PartAt(m_document, "timetables");
    if (all.is_object()) {
        for (auto it = all.begin(); it != all.end(); ++it) names.push_back(it.key());
    }
    return names;
}

TimetableForm PlanDraft::Timetable(const std::string& name) const {
    // A missing timetable gives an empty form whose preparatory bell rings 2 minutes before.
    const Json& timetable = PartAt(PartAt(m_document, "timetables"), name);
    const Json& before = PartAt(timetable, "before");
    TimetableForm form{TextAt(before, "bell"),
                       NumberAt(before, "minutes", 2),
                       TextAt(timetable, "start-bell"),
                       TextAt(timetable, "end-bell"),
                       {}};
    if (const Json& periods = PartAt(timetable, "periods"); periods.is_array()) {
        for (const Json& period : periods) {
            // Only an explicit null "before" sets noBefore; a missing key or a period's own before
            // object does not.
            const bool noBefore =
                period.is_object() && period.contains("before") && period["before"].is_null();
            form.periods.push_back(
                {TextAt(period, "name"), TextAt(period, "start"), TextAt(period, "end"), noBefore});
        }
    }
    return form;
}

void PlanDraft::SetTimetable(const std::string& name, const TimetableForm& form) {
    Json& all = m_document["timetables"];
    // A "timetables" that is missing or of the wrong type is replaced by an empty object.
    if (!all.is_object()) all = Json::object();
    Json& timetable = all[name];
    if (!timetable.is_object()) timetable = Json::object();
    // With no preparatory bell, "before" is null and its minutes are dropped.
    timetable["before"] =
        form.before.empty() ? Json(nullptr) : Json{{"bell", form.before}, {"minutes", form.beforeMinutes}};
    timetable["start-bell"] = NameOrNull(form.startBell);
    timetable["end-bell"] = NameOrNull(form.endBell);
    // A row keeps what its period held beyond the table's columns.
    const Json old = PartAt(timetable, "periods");
    Json periods = Json::array();
    for (std::size_t k = 0; k < form.periods.size(); ++k) {
        const PeriodRow& row = form.periods[k];
        // Rows take old periods by position, so a row inserted above moves each kept extra onto
        // the period below it.
        Json period = old.is_array() && k < old.size() && old[k].is_object() ? old[k] : Json::object();
        period["name"] = row.name;
        period["start"] = row.start;
        period["end"] = row.end;
        // A row without the bell writes an explicit null; turning the bell back on erases only a
        // null, so a period's own before object stays.
        if (row.noBefore)
            period["before"] = nullptr;
        else if (period.contains("before") && period["before"].is_null())
            period.erase("before");
        periods.push_back(std::move(period));
    }
    timetable["periods"] = std::move(periods);
}

bool PlanDraft::AddTimetable(const std::string& name) {
    const std::vector<std::string> names = TimetableNames();
    if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) return false;
    // A new timetable rings the bells the others ring.
    TimetableForm form;
    if (!names.empty()) {
        // Copies the first timetable's three bells and none of its periods.
        form = Timetable(names.front());
        form.periods.clear();
    } else {
        const std::vector<BellForm> bells = Bells();
        // With no timetable yet, one or two bells make the first bell fill all three roles; with
        // three or more, the first is preparatory, the second starts and the third ends.
        if (!bells.empty()) form.before = form.startBell = form.endBell = bells.front().name;
        if (bells.size() >= 3) {
            form.startBell = bells[1].name;
            form.endBell = bells[2].name;
        }
    }
    SetTimetable(name, form);
    if (names.empty()) {
        WeekForm week = Week();
        // Only a fully silent week is filled, days 1 to 5 with Sunday at 0; a week already set is
        // left alone.
        if (std::all_of(week.begin(), week.end(), [](const std::string& day) { return day.empty(); })) {
            for (std::size_t day = 1; day <= 5; ++day) week[day] = name;
            SetWeek(week);
        }
    }
    return true;
}

void PlanDraft::RemoveTimetable(const std::string& name) {
    Json& all = m_document["timetables"];
    // Weeks, seasons and days that name the timetable keep the name.
    if (all.is_object()) all.erase(name);
}

WeekForm PlanDraft::Week() const { return WeekOf(PartAt(m_document, "week")); }
void PlanDraft::SetWeek(const WeekForm& week) { m_document["week"] = WeekJson(week); }

std::vector<SeasonForm> PlanDraft::Seasons() const {
    std::vector<SeasonForm> seasons;
    if (const Json& all = PartAt(m_document, "seasons"); all.is_array()) {
        for (const Json& season : all)
            seasons.push_back({TextAt(season, "name"), TextAt(season, "from"), TextAt(season, "to"),
                               WeekOf(PartAt(season, "week"))});
    }
    return seasons;
}

void PlanDraft::SetSeasons(const std::vector<SeasonForm>& seasons) {
    Json all = Json::array();
    for (const SeasonForm& season : seasons) {
        // A bound that gives exactly one piece is stored normalised ("6/22" as "06-22"); a range,
        // several pieces or nothing keeps the text as typed.
        const std::vector<std::string> from = TypedDates(season.from), to = TypedDates(season.to);
        all.push_back({{"name", season.name},
                       {"from", from.size() == 1 ? from.front() : season.from},
                       {"to", to.size() == 1 ? to.front() : season.to},
                       {"week", WeekJson(season.week)}});
    }
    SetList(m_document, "seasons", std::move(all));
}

void PlanDraft::AddSeason(const std::string& name) {
    WeekForm week = Week();
    const std::vector<std::string> timetables = TimetableNames();
    // Only a season named like a timetable changes the week.
    if (std::find(timetables.begin(), timetables.end(), name) != timetables.end()) {
        std::string most;
        long mostDays = 0;
        // Finds the timetable the most days ring, the first reached from Sunday winning a tie:
        // Monday to Friday "平日" and Saturday "周末" pick "平日".
        for (const std::string& day : week) {
            const long days = std::count(week.begin(), week.end(), day);
            if (!day.empty() && days > mostDays) {
                most = day;
                mostDays = days;
            }
        }
        for (std::string& day : week) {
            if (!most.empty() && day == most) day = name;
        }
    }
    std::vector<SeasonForm> seasons = Seasons();
    // The new season spans the whole year.
    seasons.push_back({name, "01-01", "12-31", week});
    SetSeasons(seasons);
}

HolidayForm PlanDraft::Holidays() const {
    const Json& holidays = PartAt(m_document, "holidays");
    HolidayForm form{TextAt(holidays, "calendar"), TextAt(holidays, "days-off"), -1};
    // A key WeekdayBits does not know leaves workdays at -1, a make-up workday ringing as its own
    // weekday.
    if (const auto day = cardjson::ValueOf(cardjson::WeekdayBits(), TextAt(holidays, "workdays"))) {
        form.workdays = 0;
        while ((*day >> form.workdays) != 1u) ++form.workdays;
    }
    return form;
}

void PlanDraft::SetHolidays(const HolidayForm& form) {
    // An empty calendar removes the holidays part entirely.
    if (form.calendar.empty()) {
        m_document.erase("holidays");
        return;
    }
    m_document["holidays"] = {
        {"calendar", form.calendar},
        {"days-off", NameOrNull(form.daysOff)},
        {"workdays",
         form.workdays < 0 ? Json(nullptr) : Json(WeekdayKey(static_cast<std::size_t>(form.workdays)))}};
}

std::vector<DaysForm> PlanDraft::Days() const {
    std::vector<DaysForm> days;
    if (const Json& all = PartAt(m_document, "days"); all.is_array()) {
        for (const Json& entry : all) {
            std::vector<std::string> dates;
            if (const Json& list = PartAt(entry, "dates"); list.is_array()) {
                for (const Json& date : list) {
                    if (date.is_string()) dates.push_back(date.get<std::string>());
                }
            }
            // The form shows the stored dates joined on one line by DatesLine.
            days.push_back({TextAt(entry, "name"), DatesLine(dates), TextAt(entry, "timetable")});
        }
    }
    return days;
}

void PlanDraft::SetDays(const std::vector<DaysForm>& days) {
    Json all = Json::array();
    for (const DaysForm& entry : days)
        all.push_back({{"name", entry.name},
                       {"dates", TypedDates(entry.dates)},
                       {"timetable", NameOrNull(entry.timetable)}});
    SetList(m_document, "days", std::move(all));
}

AmplifierForm PlanDraft::Amplifier() const {
    const Json& amplifier = PartAt(m_document, "amplifier");
    // A missing amplifier shows power 0 and 10 minutes before and after.
    AmplifierForm form{0, NumberAt(amplifier, "before-minutes", 10),
                       NumberAt(amplifier, "after-minutes", 10)};
    if (const Json& power = PartAt(amplifier, "power"); power.is_array()) {
        for (const Json& name : power) {
            if (!name.is_string()) continue;
            // Unknown power names add no bit.
            form.power |= cardjson::ValueOf(cardjson::PowerBits(), name.get<std::string>()).value_or(0);
        }
    }
    return form;
}

void PlanDraft::SetAmplifier(const AmplifierForm& form) {
    // Power 0 removes the whole part, the minutes with it.
    if (form.power == 0) {
        m_document.erase("amplifier");
        return;
    }
    Json power = Json::array();
    for (const cardjson::ValueName& bit : cardjson::PowerBits()) {
        // Names are written in PowerBits order, whatever order the form's bits were set in.
        if (form.power & bit.value) power.push_back(std::string(bit.name));
    }
    m_document["amplifier"] = {{"power", std::move(power)},
                               {"before-minutes", form.beforeMinutes},
                               {"after-minutes", form.afterMinutes}};
}

std::vector<std::string> TypedDates(std::string_view text) {
    static constexpr std::string_view kSeparators[] = {",", "，", ";", "；", " ", "、"};
    std::vector<std::string> dates;
    for (const std::string& piece : LineFields(text, kSeparators)) {
        if (!piece.empty()) dates.push_back(TypedRange(piece));
    }
    return dates;
}

std::string DatesLine(const std::vector<std::string>& dates) {
    std::string line;
    for (const std::string& date : dates) line += (line.empty() ? "" : ", ") + date;
    return line;
}

std::vector<PeriodRow> PastedPeriods(std::string_view text) {
    static constexpr std::string_view kSeparators[] = {"\t", ","};
    std::vector<PeriodRow> rows;
    for (const std::string_view line : TextLines(text)) {
        // CSV quoting keeps a quoted comma inside its field.
        const std::vector<std::string> fields = LineFields(line, kSeparators, Quotes::Csv);
        // A blank line gives no fields and no row.
        if (fields.empty()) continue;
        PeriodRow row;
        row.name = fields[0];
        if (fields.size() > 1) row.start = fields[1];
        if (fields.size() > 2) row.end = fields[2];
        // Any other fourth field, or none, keeps the preparatory bell.
        row.noBefore = fields.size() > 3 && (fields[3] == "-" || fields[3] == "无");
        rows.push_back(std::move(row));
    }
    return rows;
}

Result<PlanFileText> ReadPlanFile(FileSystem& fs, const std::string& path) {
    auto opened = fs.Open(path, OpenMode::Read);
    // A file-system failure is passed on as the result's failure.
    if (!opened.ok()) return opened.failure();
    File& file = **opened;
    const auto length = file.Length();
    if (!length.ok()) return length.failure();
    // Too large is a plan error inside a successful result, not a failure, and the text stays
    // empty.
    if (*length > kLargestPlan) return PlanFileText{{}, PlanError{"", "too-large"}};
    PlanFileText read{std::string(static_cast<std::size_t>(*length), '\0'), std::nullopt};
    const auto got =
        ReadFully(file, std::span(reinterpret_cast<std::uint8_t*>(read.text.data()), read.text.size()));
    if (!got.ok()) return got.failure();
    // Trims the text to the bytes actually read.
    read.text.resize(*got);
    return read;
}

}  // namespace core::plan
