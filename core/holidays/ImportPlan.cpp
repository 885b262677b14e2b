/*
 * Plans putting a calendar's holidays onto a card's six special date lists without writing
 * anything. PlanImport refuses bad list choices, builds a ListPlan for the off list and, if
 * chosen, the work list, then plans a silent program and calls FindConflicts, in that order, so
 * FindConflicts sees the planned program. CanWrite tells which conflicts block writing, while
 * Changes and DaysRemoved read the finished plan. ListHolding and ProposedList suggest a list for
 * a kind of day from what the card already holds.
 */
#include "core/holidays/ImportPlan.h"

#include <algorithm>
#include <tuple>

namespace core::holidays {

namespace {

// Lists and their programs are numbered 0 to 5.
constexpr int kLists = 6;

constexpr CardFileId DateList(int n) { return {CardFileKind::SpecialDates, n}; }
constexpr CardFileId SpecialProgram(int n) { return {CardFileKind::SpecialSchedule, n}; }

bool Has(std::span<const SpecialDate> dates, SpecialDate date) { return std::ranges::find(dates, date) != dates.end(); }

// The year plays no part: list dates are month and day only.
bool EarlierInYear(SpecialDate a, SpecialDate b) { return std::tie(a.month, a.day) < std::tie(b.month, b.day); }

// The days of `kind`, as list dates in calendar order, each once.
std::vector<SpecialDate> DatesOf(std::span<const HolidayDay> days, DayKind kind) {
    std::vector<SpecialDate> dates;
    for (const HolidayDay& day : days) {
        const SpecialDate date{static_cast<std::uint8_t>(day.month), static_cast<std::uint8_t>(day.day)};
        if (day.kind == kind && !Has(dates, date)) dates.push_back(date);
    }
    std::ranges::sort(dates, EarlierInYear);
    return dates;
}

ListPlan PlanList(const CardFile& file, int list, DayKind takes, std::span<const SpecialDate> wanted, ImportMode mode) {
    ListPlan plan;
    plan.list = list;
    plan.takes = takes;
    // existed is false for an Absent file, which the import would create.
    plan.existed = file.state == CardFileState::Read;
    plan.before = EncodeDateFile(file.dates);
    // For example, take list [01-01, 05-01, 01-01] and wanted [01-01, 10-01]. Replace keeps
    // [01-01], removes [05-01, 01-01] and gives [01-01, 10-01]. Add keeps all three and appends
    // 10-01.
    for (const SpecialDate date : file.dates) {
        // Replace keeps a date once, and only a day of the year's; add keeps the list as it is.
        const bool keep = mode == ImportMode::Add || (Has(wanted, date) && !Has(plan.kept, date));
        (keep ? plan.kept : plan.removed).push_back(date);
    }
    plan.dates = plan.kept;
    for (const SpecialDate date : wanted) {
        // A wanted date the list already keeps is neither added nor repeated.
        if (Has(plan.dates, date)) continue;
        plan.added.push_back(date);
        plan.dates.push_back(date);
    }
    // A list the import changes reads as a calendar; one it leaves alone keeps its order.
    if (!plan.added.empty() || !plan.removed.empty()) std::ranges::stable_sort(plan.dates, EarlierInYear);
    // before and after are the encoded file contents, for comparing and writing.
    plan.after = EncodeDateFile(plan.dates);
    return plan;
}

// The dates of list n after the import: the plan's for a list it changes, the card's otherwise.
std::span<const SpecialDate> DatesAfter(const Card& card, const std::vector<ListPlan>& lists, int n) {
    for (const ListPlan& plan : lists) {
        if (plan.list == n) return plan.dates;
    }
    return card[DateList(n)].dates;
}

// Whether the pair of lists was already found sharing `date`, from the other list's side.
bool Said(const std::vector<Conflict>& conflicts, int list, int other, SpecialDate date) {
    // Both target lists are checked against each other, so this reports each shared date of a pair
    // once.
    return std::ranges::any_of(conflicts, [&](const Conflict& c) {
        return c.kind == ConflictKind::InTwoLists && c.list == other && c.otherList == list && c.date == date;
    });
}

void FindConflicts(const Card& card, ImportPlan& plan, std::span<const HolidayDay> days) {
    for (const ListPlan& list : plan.lists) {
        // Each date of the list's kind is checked against every other list as it will be after the
        // import. For example, list 3 holding 10-01 while list 0 takes it gives (0, 3, 10-01).
        for (const SpecialDate date : DatesOf(days, list.takes)) {
            for (int other = 0; other < kLists; ++other) {
                if (other == list.list || !Has(DatesAfter(card, plan.lists, other), date)) continue;
                if (!Said(plan.conflicts, list.list, other, date)) {
                    plan.conflicts.push_back({ConflictKind::InTwoLists, list.list, other, date, 0});
                }
            }
        }
        // A program file without timers silences the list's days on purpose; a missing one is
        // a program forgotten, unless the import makes it.
        const bool programMade = plan.silentProgram && plan.silentProgram->program == list.list;
        // The warning applies only to a list that will hold dates.
        if (!list.dates.empty() && card[SpecialProgram(list.list)].state == CardFileState::Absent && !programMade) {
            plan.conflicts.push_back({ConflictKind::ListWithoutProgram, list.list, std::nullopt, std::nullopt, 0});
        }
        if (list.dates.size() > kMaxSpecialDates) {
            // The conflict carries the count the list would reach.
            plan.conflicts.push_back({ConflictKind::TooManyDays, list.list, std::nullopt, std::nullopt, list.dates.size()});
        }
    }
}

// Only Read and Absent lists and programs can be planned for. Any other state refuses the import
// or gives ProgramRings.
bool Usable(const CardFile& file) { return file.state == CardFileState::Read || file.state == CardFileState::Absent; }

// Silent days off: a program file without timers where the off list's program has none; one that
// has timers, or cannot be read, would ring on them and stops the import.
void PlanSilence(const Card& card, int offList, ImportPlan& plan) {
    const CardFile& program = card[SpecialProgram(offList)];
    if (program.state == CardFileState::Absent) {
        // An absent program is planned as a timer-less file numbered by the off list.
        plan.silentProgram = SilentProgram{offList, SilentProgramFile(static_cast<std::uint16_t>(offList))};
    } else if (program.state != CardFileState::Read || !program.timers.empty()) {
        // The conflict carries the program's timer count and blocks CanWrite.
        plan.conflicts.push_back({ConflictKind::ProgramRings, offList, std::nullopt, std::nullopt, program.timers.size()});
    }
}

}  // namespace

bool ImportPlan::CanWrite() const {
    // InTwoLists and ListWithoutProgram are warnings only and do not stop the write.
    return !refusal && std::ranges::none_of(conflicts, [](const Conflict& c) {
               return c.kind == ConflictKind::TooManyDays || c.kind == ConflictKind::ProgramRings;
           });
}

bool ImportPlan::Changes() const {
    // A planned silent program is a change even when no list changes.
    return silentProgram || std::ranges::any_of(lists, [](const ListPlan& list) { return list.Changed(); });
}

ImportPlan PlanImport(const Card& card, std::span<const HolidayDay> days, const ImportChoice& choice) {
    ImportPlan plan;
    std::vector<std::pair<int, DayKind>> targets{{choice.offList, DayKind::Off}};
    if (choice.workList) targets.emplace_back(*choice.workList, DayKind::Work);
    for (const auto& [list, kind] : targets) {
        // Both targets are range-checked before any card file is looked up.
        if (list < 0 || list >= kLists) plan.refusal = PlanRefusal::NoSuchList;
    }
    // An absent work list never equals the off list.
    if (!plan.refusal && choice.workList == choice.offList) plan.refusal = PlanRefusal::SameList;
    for (const auto& [list, kind] : targets) {
        // Once set, the refusal returns on the next pass, so refusedList names the first unusable
        // list.
        if (plan.refusal) return plan;
        if (!Usable(card[DateList(list)])) {
            plan.refusal = PlanRefusal::ListUnreadable;
            plan.refusedList = list;
        }
    }
    if (plan.refusal) return plan;
    for (const auto& [list, kind] : targets) {
        // The off list is planned first, then the work list.
        plan.lists.push_back(PlanList(card[DateList(list)], list, kind, DatesOf(days, kind), choice.mode));
    }
    if (choice.silentDaysOff) PlanSilence(card, choice.offList, plan);
    FindConflicts(card, plan, days);
    return plan;
}

// The list, other than `other`, that holds the most of the wanted dates. Ties go to the lower
// number because the comparison is strict, and a card holding none of them gives none.
std::optional<int> ListHolding(const Card& card, std::span<const HolidayDay> days, DayKind kind,
                               std::optional<int> other) {
    const std::vector<SpecialDate> wanted = DatesOf(days, kind);
    std::optional<int> best;
    std::size_t most = 0;
    for (int n = 0; n < kLists; ++n) {
        if (n == other) continue;
        const auto held = static_cast<std::size_t>(
            std::ranges::count_if(card[DateList(n)].dates, [&](SpecialDate date) { return Has(wanted, date); }));
        if (held > most) {
            best = n;
            most = held;
        }
    }
    return best;
}

std::optional<int> ProposedList(const Card& card, std::span<const HolidayDay> days, DayKind kind,
                                std::optional<int> other) {
    // With no days of the kind there is nothing to propose.
    if (DatesOf(days, kind).empty()) return std::nullopt;
    if (const auto holding = ListHolding(card, days, kind, other)) return holding;
    for (int n = 0; n < kLists; ++n) {
        const CardFile& list = card[DateList(n)];
        const CardFile& program = card[SpecialProgram(n)];
        const bool listEmpty = list.state == CardFileState::Absent ||
                               (list.state == CardFileState::Read && list.dates.empty());
        const bool programSilent = program.state == CardFileState::Absent ||
                                   (program.state == CardFileState::Read && program.timers.empty());
        // Otherwise the first list that is empty and whose program has no timers, skipping
        // `other`.
        if (n != other && listEmpty && programSilent) return n;
    }
    return std::nullopt;
}

std::vector<RemovedDays> DaysRemoved(const ImportPlan& plan) {
    std::vector<RemovedDays> removed;
    for (const ListPlan& list : plan.lists) {
        // Only lists that lose dates are listed.
        if (!list.removed.empty()) removed.push_back({list.list, list.removed});
    }
    return removed;
}

}  // namespace core::holidays
