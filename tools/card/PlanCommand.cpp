// plan check|days|write|from-card: a school's whole year as one plan document, compiled onto the
// card, and a card made by hand as a first plan.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

#include "core/cardjson/CardCompare.h"
#include "core/cardjson/CardJson.h"
#include "core/cardjson/CompareWords.h"
#include "core/cardjson/Names.h"
#include "core/card/CardReader.h"
#include "core/check/CardCheck.h"
#include "core/check/Finding.h"
#include "core/history/HistoryEntry.h"
#include "core/plan/DayRule.h"
#include "core/plan/PlanCard.h"
#include "core/plan/PlanFromCard.h"
#include "core/plan/PlanWords.h"
#include "core/text/CardWords.h"
#include "core/text/PlanTexts.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/ImportReportLines.h"
#include "tools/card/PendingWrite.h"
#include "tools/card/PlanSource.h"
#include "tools/card/ProgramArgument.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

using namespace core::plan;

constexpr char kPlanCommand[] = "plan";

// One Options value serves all four plan subcommands; each reads only the fields its own options
// fill, and the rest keep these defaults.
struct Options {
    std::string file;
    std::string folder;
    int month = 0;
    bool dryRun = false;
    int year = 0;  // 0: this year
    // Only from-card reads this; ProgramNamed parses it, and it must name a general program.
    std::string general = "SCH01";
};

// Joins file names with the plan separator; an empty list prints the check.none word rather than
// nothing.
std::string Names(const std::vector<core::CardFileId>& files) {
    std::string text;
    for (const core::CardFileId id : files)
        text += (text.empty() ? "" : std::string(core::PlanWord("separator"))) + core::CardFileName(id.kind, id.program);
    return text.empty() ? std::string(core::PlanWord("check.none")) : text;
}

void SayYear(const LoadedPlan& loaded) {
    if (!loaded.plan.name.empty()) std::cout << loaded.plan.name << '\n';
    std::cout << PlanSentence("check.year", {std::to_string(loaded.plan.year)}) << '\n';
}

// The files a compiled plan uses, in card order, and those it leaves.
std::vector<core::CardFileId> FilesUsed(const LoadedPlan& loaded, bool used) {
    std::vector<core::CardFileId> files;
    for (const core::CardFileId id : core::AllCardFiles()) {
        // A general schedule counts only when it is the plan's own general program; every other
        // kind counts when its program number is below the number of compiled specials, so with 2
        // specials programs 0 and 1 of those kinds are used.
        const bool mine = id.kind == core::CardFileKind::GeneralSchedule
                              ? id.program == loaded.plan.general
                              : static_cast<std::size_t>(id.program) < loaded.compiled.specials.size();
        if (mine == used) files.push_back(id);
    }
    return files;
}

// plan check loads the plan through LoadPlan, which reports its own errors, then prints each day
// kind with its day count and the program it rings, followed by the files written and the files
// left.
int Check(const Options& options) {
    const auto loaded = LoadPlan(kPlanCommand, options.file);
    if (!loaded) return kExitFailed;
    SayYear(*loaded);
    std::cout << core::PlanWord("check.kinds") << '\n';
    for (const core::plan::DayKind& kind : loaded->compiled.kinds) {
        const std::string program =
            kind.special ? core::CardFileName(core::CardFileKind::SpecialSchedule, static_cast<int>(*kind.special))
                         : core::CardFileName(core::CardFileKind::GeneralSchedule, loaded->plan.general);
        std::cout << PlanSentence("check.kind", {KindName(loaded->plan, kind), std::to_string(kind.days), program})
                  << '\n';
    }
    std::cout << PlanSentence("check.writes", {Names(FilesUsed(*loaded, true))}) << '\n';
    std::cout << PlanSentence("check.leaves", {Names(FilesUsed(*loaded, false))}) << '\n';
    return kExitClean;
}

int Days(const Options& options) {
    // 0 means every month; any value outside 0 to 12 is refused before the plan is even loaded.
    if (options.month < 0 || options.month > 12) {
        Complain(kPlanCommand, std::string(core::PlanWord("days.bad-month")));
        return kExitFailed;
    }
    const auto loaded = LoadPlan(kPlanCommand, options.file);
    if (!loaded) return kExitFailed;
    SayYear(*loaded);
    const Plan& plan = loaded->plan;
    for (const MonthDay day : DaysOfYear(plan.year)) {
        if (options.month != 0 && day.month != options.month) continue;
        // Each day is judged by RingsOn against the plan and its holidays; the DayKind built from
        // the result has its remaining fields zero or empty and exists only so KindName words the
        // day the way check words a kind.
        const DayRinging ringing = RingsOn(plan, loaded->holidays, day);
        const core::plan::DayKind kind{ringing.reason, ringing.source, ringing.timetable, 0, {}};
        const core::SpecialDate date{static_cast<std::uint8_t>(day.month), static_cast<std::uint8_t>(day.day)};
        // The weekday key is the name WeekdayBits holds at the index WeekdayOf gives, prefixed
        // with "weekday." and then looked up through CardWord.
        const std::string weekday = "weekday." + std::string(core::cardjson::WeekdayBits()[WeekdayOf(plan.year, day)].name);
        std::cout << PlanSentence("days.line", {core::DateText(date), std::string(core::CardWord(weekday)),
                                                KindName(plan, kind)})
                  << '\n';
    }
    return kExitClean;
}

// The music the written card plays from its own folder that is not there yet: a plan written
// onto a new card rings nothing until the music is copied onto it.
void SayMissingMusic(const std::string& folder) {
    const auto findings = core::CheckCardFolder(*Context().fs, folder);
    // A check that cannot run is ignored: this is advice after a write that already succeeded, not
    // a failure.
    if (!findings.ok()) return;
    std::vector<std::string> names;
    for (const core::Finding& finding : *findings) {
        if (finding.code != "missing-music") continue;
        for (const std::string& name : finding.subjects) {
            // A name reported by several findings is said once, in the order it was first seen.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : std::string(core::PlanWord("separator"))) + name;
    if (!names.empty()) std::cout << PlanSentence("write.missing-music", {joined}) << '\n';
}

// plan write needs a listable folder and settles it before loading the plan, then compiles the
// plan into a card image based on the current card, prints each file's differences, and passes the
// image and plan text to WritePlan with the dry-run flag.
int Write(const Options& options) {
    if (!FolderListed(kPlanCommand, options.folder)) return kExitFailed;
    SettleCard(kPlanCommand, options.folder);
    const auto loaded = LoadPlan(kPlanCommand, options.file);
    if (!loaded) return kExitFailed;
    core::FileSystem& fs = *Context().fs;
    const auto current = core::cardjson::ReadCardImage(fs, options.folder);
    if (!current.ok()) {
        ComplainOf(kPlanCommand, current.error(), options.folder);
        return kExitFailed;
    }
    const core::cardjson::CardImage image = PlanImage(loaded->compiled, loaded->plan.general, *current);
    SayYear(*loaded);
    for (const core::CardFileId id : core::AllCardFiles()) {
        const auto& after = image.files[core::CardFileIndex(id)];
        // Files the image leaves unset are not compared; they are the ones listed as left below.
        if (!after) continue;
        const auto before = core::cardjson::FileToJson(*current->files[core::CardFileIndex(id)]);
        const auto compared = core::cardjson::CompareFile(before, core::cardjson::FileToJson(*after));
        for (const std::string& line : core::cardjson::ComparisonLines(id, compared)) std::cout << line << '\n';
    }
    std::cout << PlanSentence("check.leaves", {Names(FilesLeft(image))}) << '\n';
    auto recorder = ToolRecorder();
    const int code = TellImport(kPlanCommand, WritePlan(fs, options.folder, image, loaded->text, options.dryRun, recorder));
    // Missing music is looked for only after a clean write that really happened; a dry run or a
    // failed write prints nothing more.
    if (code == kExitClean && !options.dryRun) SayMissingMusic(options.folder);
    return code;
}

int ThisYear() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The year is the first four characters of the local time text the history uses, so it follows
    // the same local clock as history entries.
    return std::stoi(core::history::IsoLocalTime(now.count()).substr(0, 4));
}

// plan from-card prints a plan made from the card's schedules on stdout, for --year or, when that
// is 0, the current year; --general must name a general program.
int FromCard(const Options& options) {
    const auto general = ProgramNamed(kPlanCommand, options.general);
    if (!general) return kExitFailed;
    if (general->kind != core::CardFileKind::GeneralSchedule) {
        Complain(kPlanCommand, std::string(core::PlanWord("problem.not-a-general-program")));
        return kExitFailed;
    }
    if (!FolderListed(kPlanCommand, options.folder)) return kExitFailed;
    const core::Card card = core::ReadCard(*Context().fs, options.folder);
    const PlanOfCard made = PlanFromCard(card, general->program, options.year != 0 ? options.year : ThisYear());
    if (made.error) {
        Complain(kPlanCommand, FromCardErrorText(*made.error));
        return kExitFailed;
    }
    std::cout << made.text;
    return kExitClean;
}

// Adds the required PLAN argument and returns the same subcommand so registration can go on with
// it in one expression.
CLI::App* PlanArgument(CLI::App& command, Options& options) {
    command.add_option("PLAN", options.file, Tr(TAVREL_TRANSLATE_NOOP("CardTool", "作息方案文件（JSON，见 docs/plan.md）。")))
        ->required();
    return &command;
}

}  // namespace

void AddPlanCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<Options>();
    CLI::App* plan = app.add_subcommand(
        "plan", Tr(TAVREL_TRANSLATE_NOOP("CardTool", "把一所学校一整年的作息方案编译到卡上：check、days、write、from-card。")));
    // require_subcommand(1) makes plain "plan" a parse error and allows exactly one of the four
    // subcommands.
    plan->require_subcommand(1);
    // run turns a work function into a callback holding the shared options and a reference to
    // exitCode, so each subcommand's result is stored there under RunGuarded.
    const auto run = [options, &exitCode](int (*work)(const Options&)) {
        return [options, &exitCode, work] { RunGuarded(kPlanCommand, exitCode, [&] { exitCode = work(*options); }); };
    };

    CLI::App* check = PlanArgument(
        *plan->add_subcommand("check", Tr(TAVREL_TRANSLATE_NOOP(
                                           "CardTool", "检查方案：错误、各种日子各有几天、将使用的程序和日期表。"))),
        *options);
    check->callback(run(Check));

    CLI::App* days = PlanArgument(
        *plan->add_subcommand("days", Tr(TAVREL_TRANSLATE_NOOP("CardTool", "说出方案那一年每一天响什么。"))),
        *options);
    days->add_option("--month", options->month, Tr(TAVREL_TRANSLATE_NOOP("CardTool", "只说这个月（1 到 12）。")));
    days->callback(run(Days));

    CLI::App* write = PlanArgument(
        *plan->add_subcommand("write", Tr(TAVREL_TRANSLATE_NOOP(
                                           "CardTool", "把方案编译后写入 FOLDER：先说出改动，再全部写入或全不写。"))),
        *options);
    AddFolderArgument(*write, options->folder);
    AddDryRunFlag(*write, options->dryRun);
    write->callback(run(Write));

    CLI::App* fromCard = plan->add_subcommand(
        "from-card", Tr(TAVREL_TRANSLATE_NOOP("CardTool", "把 FOLDER 中的卡写成作息方案（JSON，打印出来），作为手工做的卡的起点：编译后每天响的和卡上一样。")));
    AddFolderArgument(*fromCard, options->folder);
    fromCard->add_option("--year", options->year, Tr(TAVREL_TRANSLATE_NOOP("CardTool", "方案的年份（默认今年）：日期表不带年份。")))
        ->check(CLI::Range(2000, 2099));
    fromCard->add_option("--general", options->general, Tr(TAVREL_TRANSLATE_NOOP("CardTool", "写成方案的普通程序（默认 SCH01）。")));
    fromCard->callback(run(FromCard));
}

}  // namespace cardtool
