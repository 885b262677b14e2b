// shift FOLDER PROGRAM --minutes N [--from HH:MM] [--to HH:MM] [--with-nearby] [--dry-run] [--force]:
// moves the timers of one program whose start lies in the range (both ends included, the end's
// whole minute) by N minutes, start and end alike, in one rewrite of the program file. Timers
// within 10 minutes outside the range are named, and moved too with --with-nearby. A shift that
// would push any of them out of the day is refused, naming them, and nothing is written.
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/editing/NearbyRows.h"
#include "core/editing/TableText.h"
#include "core/text/CardWords.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/DraftEdit.h"
#include "tools/card/ProgramArgument.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

struct ShiftOptions {
    std::string folder;
    std::string program;
    int minutes = 0;
    std::string from;
    std::string to;
    bool dryRun = false;
    bool force = false;
    bool withNearby = false;
};

// A time as the window reads it ("8:59", "08:59:30", "0859"); `lastSecond` fills the seconds of a
// time given without them, so that the end of a range takes its whole minute. None for anything
// else.
std::optional<core::TimeOfDay> ClockTime(const std::string& text, bool lastSecond) {
    std::optional<core::TimeOfDay> time = core::ReadTimeOfDay(text);
    const bool toTheMinute = std::count(text.begin(), text.end(), ':') < 2 && text.size() != 6;
    if (time && lastSecond && toTheMinute) time->second = 59;
    return time;
}

// The starts asked for. Without an end, every start from `from` on: a timer read from an old or
// damaged file may start past 23:59:59, and "every timer" takes it too.
struct Range {
    core::TimeOfDay from{0, 0, 0};
    std::optional<core::TimeOfDay> to;

    bool Holds(core::TimeOfDay start) const { return from <= start && (!to || start <= *to); }
};

// The range asked for; none after saying why on stderr.
std::optional<Range> RangeOf(const ShiftOptions& options) {
    Range range;
    const auto bad = [](const std::string& text) {
        Complain("shift", WithValue(core::CardWord("shift.bad-time"), text));
        return std::optional<Range>();
    };
    if (!options.from.empty()) {
        const auto from = ClockTime(options.from, false);
        if (!from) return bad(options.from);
        range.from = *from;
    }
    if (!options.to.empty()) {
        range.to = ClockTime(options.to, true);
        if (!range.to) return bad(options.to);
    }
    if (range.to && *range.to < range.from) {
        Complain("shift", std::string(core::CardWord("shift.bad-range")));
        return std::nullopt;
    }
    return range;
}

std::optional<int> Shift(core::ProgramDraft& draft, const Range& range, int minutes, bool withNearby,
                         core::CardFileId program) {
    std::vector<std::size_t> chosen;
    for (std::size_t row = 0; row < draft.size(); ++row) {
        if (range.Holds(core::StartOf(draft.rows()[row].record))) chosen.push_back(row);
    }
    if (chosen.empty()) {
        std::cout << core::CardWord("shift.none-in-range") << '\n';
        return kExitClean;
    }
    // A bell just outside the range (a lesson's preparatory bell) is named, and taken when asked.
    const std::vector<std::size_t> near = core::RowsNearRange(draft.rows(), chosen, range.from, range.to);
    if (!near.empty()) {
        std::string timers;
        for (const std::size_t row : near) {
            if (!timers.empty()) timers += core::CardWord("generate.separator");
            timers += WithValue(WithValue(core::CardWord("shift.timer"), std::to_string(row + 1)),
                                core::TimeOfDayText(core::StartOf(draft.rows()[row].record)), "%2");
        }
        std::cout << WithValue(core::CardWord(withNearby ? "shift.nearby-taken" : "shift.nearby-left"), timers) << '\n';
        if (withNearby) {
            chosen.insert(chosen.end(), near.begin(), near.end());
            std::sort(chosen.begin(), chosen.end());
        }
    }
    if (const auto refused = draft.Shift(chosen, minutes)) return Refuse("shift", program, *refused);
    return std::nullopt;
}

}  // namespace

void AddShiftCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ShiftOptions>();
    CLI::App* command = app.add_subcommand(
        "shift",
        Tr(TAVREL_TRANSLATE_NOOP(
            "CardTool",
            "把 FOLDER 中 PROGRAM 里开始时间在某个范围内的定时移动若干分钟，开始和结束时间一起移动。")));
    AddFolderArgument(*command, options->folder);
    AddProgramArgument(*command, options->program);
    command
        ->add_option("--minutes", options->minutes,
                     Tr(TAVREL_TRANSLATE_NOOP("CardTool", "移动多少：推后的分钟数，为负数时提前。")))
        ->required();
    command->add_option("--from", options->from,
                        Tr(TAVREL_TRANSLATE_NOOP(
                            "CardTool", "只移动在这个时间（HH:MM）或之后开始的定时；不给时从 00:00 起。")));
    command->add_option("--to", options->to,
                        Tr(TAVREL_TRANSLATE_NOOP("CardTool",
                                                 "只移动在这个时间或之前开始的定时，含这一整分钟（HH:MM 即到 "
                                                 "HH:MM:59 为止）；不给时到 23:59:59。")));
    AddDryRunFlag(*command, options->dryRun);
    command->add_flag("--with-nearby", options->withNearby,
                      Tr(TAVREL_TRANSLATE_NOOP("CardTool", "把离范围不到 10 分钟的定时（如一节课的预备铃）也一起移动。")));
    AddForceFlag(*command, options->force);
    command->callback([options, &exitCode] {
        RunGuarded("shift", exitCode, [&] {
            const auto program = ProgramNamed("shift", options->program);
            const auto range = program ? RangeOf(*options) : std::nullopt;
            if (!range) {
                exitCode = kExitFailed;
                return;
            }
            exitCode = EditProgram(
                {"shift", options->folder, *program, options->dryRun, options->force},
                [&](core::ProgramDraft& draft) { return Shift(draft, *range, options->minutes, options->withNearby, *program); });
        });
    });
}

}  // namespace cardtool
