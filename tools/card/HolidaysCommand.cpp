// holidays FOLDER --calendar FILE --year YYYY --off N [--work M] [--add | --replace] [--silent]
// [--dry-run]: a year's days off (and make-up workdays) from a calendar into the date lists.
// Prints each list's days added, removed and kept, the conflicts, what the calendar gave that is
// not imported, then writes the lists that change all or nothing, each kept in the card's history
// as a holiday import. A list keeps the days not in the calendar's year unless --replace says they
// go. --silent makes the off list's special program a file without timers when it has none.
#include <algorithm>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/card/CardReader.h"
#include "core/check/Finding.h"
#include "core/holidays/ImportWrite.h"
#include "core/text/CardWords.h"
#include "core/text/HistoryTexts.h"
#include "core/text/HolidayTexts.h"
#include "core/text/ProgramNames.h"
#include "tools/card/CalendarOptions.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/PendingWrite.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

using namespace core::holidays;

const std::string kHolidaysCommand = "holidays";

struct HolidaysOptions {
    std::string folder;
    CalendarOptions calendar;
    bool add = false;
    bool replace = false;
    bool silent = false;
    bool dryRun = false;
};

std::string FileName(core::CardFileId id) { return core::CardFileName(id.kind, id.program); }
std::string ListName(int list) { return FileName({core::CardFileKind::SpecialDates, list}); }
std::string ProgramFile(int program) { return FileName({core::CardFileKind::SpecialSchedule, program}); }

void PrintLine(const std::string& line) { std::cout << line << '\n'; }

// " 春节": the name the calendar gives `date`, a day of `kind` first; empty when it has none.
std::string NameOf(std::span<const HolidayDay> days, core::SpecialDate date, DayKind kind) {
    const HolidayDay* named = nullptr;
    for (const HolidayDay& day : days) {
        if (day.month != date.month || day.day != date.day || day.name.empty()) continue;
        if (!named || (day.kind == kind && named->kind != kind)) named = &day;
    }
    return named ? " " + named->name : "";
}

// "SDATE01.DAT（第一组程序，放假）：新增 2 天，删除 1 天，保留 0 天", then the dates one a line,
// marked as diff marks them: "+" added, "-" removed, " " kept.
void PrintList(const ListPlan& list, std::span<const HolidayDay> days) {
    const auto count = [](const auto& dates) { return std::to_string(dates.size()); };
    PrintLine(HolidaySentence(
        "list.heading",
        {ListName(list.list), core::ProgramName(list.list),
         std::string(core::HolidayWord(list.takes == DayKind::Off ? "kind.off" : "kind.work")),
         count(list.added), count(list.removed), count(list.kept)}));
    for (const auto& [mark, dates] :
         {std::pair{"+ ", &list.added}, {"- ", &list.removed}, {"  ", &list.kept}}) {
        for (const core::SpecialDate date : *dates)
            PrintLine(mark + core::DateText(date) + NameOf(days, date, list.takes));
    }
}

std::string ConflictText(const Conflict& conflict) {
    const std::string list = ListName(conflict.list);
    switch (conflict.kind) {
    case ConflictKind::InTwoLists:
        return HolidaySentence("conflict.in-two-lists",
                               {core::DateText(conflict.date.value_or(core::SpecialDate{})), list,
                                ListName(conflict.otherList.value_or(0))});
    case ConflictKind::ListWithoutProgram: return HolidaySentence("conflict.list-without-program", {list});
    case ConflictKind::ProgramRings: return HolidaySentence("conflict.program-rings", {ProgramFile(conflict.list)});
    case ConflictKind::TooManyDays: break;
    }
    return HolidaySentence("conflict.too-many-days", {list, std::to_string(conflict.count)});
}

void PrintPreview(const ImportPlan& plan, const CalendarYear& year) {
    if (plan.silentProgram)
        PrintLine(HolidaySentence("silent.program", {ProgramFile(plan.silentProgram->program)}));
    for (const ListPlan& list : plan.lists) PrintList(list, year.days.days);
    for (const Conflict& conflict : plan.conflicts) PrintLine(ConflictText(conflict));
    if (year.skippedEvents > 0) PrintLine(HolidaySentence("skipped", {std::to_string(year.skippedEvents)}));
    if (year.days.leftOut > 0) PrintLine(HolidaySentence("left-out", {std::to_string(year.days.leftOut)}));
}

// Says what became of each list, and of the write as a whole; gives the exit code.
int TellWrite(const ImportPlan& plan, const ImportWrite& report) {
    TellSettlements(kHolidaysCommand, report.settled);
    if (report.noHistoryCopy) Complain(kHolidaysCommand, core::NoHistoryCopyText());
    if (report.changedMeanwhile) {
        Complain(kHolidaysCommand, HolidaySentence("changed-meanwhile", {FileName(*report.changedMeanwhile)}));
        return kExitFileError;
    }
    if (report.refused) {
        Complain(kHolidaysCommand, std::string(core::CardWord("edit.not-written")));
        return kExitFailed;
    }
    for (const core::CardFileId file : report.written)
        PrintLine(core::SaidOf(FileName(file),
                               core::CardWord(report.rolledBack ? "import.rolled-back" : "import.written")));
    for (const ListPlan& list : plan.lists) {
        if (!list.Changed()) PrintLine(core::SaidOf(ListName(list.list), core::CardWord("import.unchanged")));
    }
    if (!report.failure) return kExitClean;
    ComplainOfWrite(kHolidaysCommand, *report.failure);
    TellLeft(kHolidaysCommand, report.left);
    if (report.written.empty() || report.rolledBack)
        Complain(kHolidaysCommand, std::string(core::CardWord("import.not-written")));
    return kExitFileError;
}

int Import(const HolidaysOptions& options) {
    auto choice = ListsAsked(kHolidaysCommand, options.calendar);
    if (!choice || !FolderListed(kHolidaysCommand, options.folder)) return kExitFailed;
    const auto year = YearAsked(kHolidaysCommand, options.calendar);
    if (!year) return kExitFailed;
    choice->mode = options.add ? ImportMode::Add : ImportMode::Replace;
    choice->silentDaysOff = options.silent;
    NoteWorkingOn(options.folder);
    const ImportPlan plan =
        PlanImport(core::ReadCard(*Context().fs, options.folder), year->days.days, *choice);
    if (plan.refusal) {
        // The lists asked for are known and two: only a list that cannot be read is left.
        Complain(kHolidaysCommand, HolidaySentence("refusal.list-unreadable", {ListName(plan.refusedList)}));
        return kExitFileError;
    }
    // A dry run must not promise what the write would refuse.
    if (!plan.CanWrite()) {
        for (const Conflict& conflict : plan.conflicts) {
            if (conflict.kind == ConflictKind::TooManyDays || conflict.kind == ConflictKind::ProgramRings)
                Complain(kHolidaysCommand, ConflictText(conflict));
        }
        Complain(kHolidaysCommand, std::string(core::CardWord("edit.not-written")));
        return kExitFailed;
    }
    PrintPreview(plan, *year);
    // Days not in the calendar (exam days, last year's moved days) go only when asked.
    if (!options.replace && !DaysRemoved(plan).empty()) {
        Complain(kHolidaysCommand, std::string(core::CardWord("holidays.would-remove")));
        return kExitFindings;
    }
    if (options.dryRun) {
        PrintLine(std::string(core::CardWord("edit.dry-run")));
        return kExitClean;
    }
    auto recorder = ToolRecorder();
    return TellWrite(
        plan, plan.Changes() ? WriteImport(*Context().fs, options.folder, plan, recorder) : ImportWrite{});
}

}  // namespace

void AddHolidaysCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<HolidaysOptions>();
    CLI::App* command = app.add_subcommand(
        "holidays", Tr(TAVREL_TRANSLATE_NOOP(
                        "CardTool", "把一年的放假日和调休上班日从节假日日历放入 FOLDER 的日期列表。")));
    AddFolderArgument(*command, options->folder);
    AddCalendarOptions(*command, options->calendar, true);
    command->add_flag(
        "--add", options->add,
        Tr(TAVREL_TRANSLATE_NOOP(
            "CardTool", "只添加列表中缺少的当年日期，不删除任何日期。")));
    command
        ->add_flag("--replace", options->replace,
                   Tr(TAVREL_TRANSLATE_NOOP("CardTool", "允许删除列表中不在当年日历上的日期（以 - 开头的行）。")))
        ->excludes("--add");
    command->add_flag("--silent", options->silent,
                      Tr(TAVREL_TRANSLATE_NOOP(
                          "CardTool", "放假日静音：放假日期表对应的特殊程序没有文件时，写入一个没有定时的程序文件。")));
    AddDryRunFlag(*command, options->dryRun);
    command->callback(
        [options, &exitCode] { RunGuarded(kHolidaysCommand, exitCode, [&] { exitCode = Import(*options); }); });
}

}  // namespace cardtool
