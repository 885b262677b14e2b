// generate FOLDER PROGRAM --timetable FILE --rules FILE [--append] [--dry-run] [--force]: the bells
// of a school timetable as timers of one program, in place of its timers or after them, written in
// one rewrite of the program file. Each bell that gives way to another is said. A bad timetable
// row or rules document writes nothing, nor does a program the card's check finds errors in
// (unless --force).
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "core/cardjson/BellRulesJson.h"
#include "core/cardjson/DocumentLimit.h"
#include "core/editing/DraftTexts.h"
#include "core/editing/Timetable.h"
#include "core/text/CardWords.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/DraftEdit.h"
#include "tools/card/ProgramArgument.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

struct GenerateOptions {
    std::string folder;
    std::string program;
    std::string timetable;
    std::string rules;
    bool append = false;
    bool dryRun = false;
    bool force = false;
};

// Neither input is read into memory when it is larger than any of its kind: a timetable than
// ParseTimetable takes, a rules document than any document of the card.
std::optional<std::string> TimetableText(const std::string& file) {
    return InputText("generate", file, core::kLargestTimetable,
                     core::TimetableErrorText({0, core::TimetableProblem::TooLarge}));
}

std::optional<std::string> RulesText(const std::string& file) {
    return InputText("generate", file, core::cardjson::kLargestDocument,
                     core::CardWord("generate.too-large"));
}

// The periods of the timetable in `file`; none after saying on stderr each bad row, by its line.
std::optional<std::vector<core::Period>> PeriodsOf(const std::string& file) {
    const auto text = TimetableText(file);
    if (!text) return std::nullopt;
    core::Timetable timetable = core::ParseTimetable(*text);
    if (timetable.errors.empty()) return std::move(timetable.periods);
    for (const core::TimetableError& error : timetable.errors) {
        Complain("generate", file + ": " + core::TimetableErrorText(error));
    }
    return std::nullopt;
}

std::optional<core::BellRules> RulesOf(const std::string& file) {
    const auto text = RulesText(file);
    if (!text) return std::nullopt;
    core::cardjson::BellRulesReading read = core::cardjson::ReadBellRules(*text);
    if (read.rules) return std::move(read.rules);
    ComplainAbout("generate", file, read.error.value_or(core::cardjson::DocumentError{}));
    return std::nullopt;
}

// "早读（第 1 行）、第一节（第 2 行）": the periods a refusal names, as the timetable has them.
std::string PeriodsText(const std::vector<core::Period>& periods, const std::vector<std::size_t>& chosen) {
    std::string text;
    for (const std::size_t p : chosen) {
        if (!text.empty()) text += core::CardWord("generate.separator");
        text += periods[p].name + WithValue(core::CardWord("generate.line"), std::to_string(periods[p].line));
    }
    return text;
}

// Says why the bells were refused: periods whose bells leave the day by their names, anything else
// as the draft says it.
int RefuseBells(const GenerateOptions& options, core::CardFileId program,
                const std::vector<core::Period>& periods, const core::DraftRefusal& refusal) {
    const bool early = refusal.problem == core::DraftProblem::ShiftBeforeDayStart;
    if (!early && refusal.problem != core::DraftProblem::ShiftPastDayEnd)
        return Refuse("generate", program, refusal);
    Complain("generate",
             options.timetable + ": " +
                 WithValue(core::CardWord(early ? "generate.before-day-start" : "generate.past-day-end"),
                           PeriodsText(periods, refusal.rows)));
    return kExitFailed;
}

// The bells of the timetable in the program: in place of its timers, or after them.
std::optional<int> Generate(core::ProgramDraft& draft, const GenerateOptions& options,
                            core::CardFileId program) {
    // Both inputs are read and said wrong before either stops the command.
    const auto periods = PeriodsOf(options.timetable);
    const auto rules = RulesOf(options.rules);
    if (!periods || !rules) return kExitFailed;
    core::Generated generated = core::GenerateBells(*periods, *rules, program.kind);
    if (generated.refusal) return RefuseBells(options, program, *periods, *generated.refusal);
    for (const core::DroppedBell& bell : generated.dropped) std::cout << core::DroppedBellText(bell, *periods) << '\n';
    const core::DraftAnswer answer = options.append ? draft.Insert(draft.size(), std::move(generated.rows))
                                                    : draft.ReplaceAll(std::move(generated.rows));
    if (answer) return Refuse("generate", program, *answer);
    return std::nullopt;
}

}  // namespace

void AddGenerateCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<GenerateOptions>();
    CLI::App* command = app.add_subcommand(
        "generate", Tr(TAVREL_TRANSLATE_NOOP("CardTool", "把 FOLDER 中 PROGRAM 的定时设为课表的铃声。")));
    AddFolderArgument(*command, options->folder);
    AddProgramArgument(*command, options->program);
    command
        ->add_option(
            "--timetable", options->timetable,
            Tr(TAVREL_TRANSLATE_NOOP(
                "CardTool", "课表：每行一节课，“名称, HH:MM, HH:MM”（开始、结束），以逗号或制表符分隔。")))
        ->required();
    command
        ->add_option(
            "--rules", options->rules,
            Tr(TAVREL_TRANSLATE_NOOP(
                "CardTool", "铃声规则，一个 JSON 文档：预备铃、上课铃和下课铃播放什么、在哪里、何时播放。")))
        ->required();
    command->add_flag("--append", options->append,
                      Tr(TAVREL_TRANSLATE_NOOP("CardTool", "把铃声加在程序原有定时之后，而不是取代它们。")));
    AddDryRunFlag(*command, options->dryRun);
    AddForceFlag(*command, options->force);
    command->callback([options, &exitCode] {
        RunGuarded("generate", exitCode, [&] {
            const auto program = ProgramNamed("generate", options->program);
            if (!program) {
                exitCode = kExitFailed;
                return;
            }
            exitCode =
                EditProgram({"generate", options->folder, *program, options->dryRun, options->force},
                            [&](core::ProgramDraft& draft) { return Generate(draft, *options, *program); });
        });
    });
}

}  // namespace cardtool
