// shift FOLDER PROGRAM --minutes N [--from HH:MM] [--to HH:MM] [--dry-run]: moves the timers of one
// program whose start lies in the range (both ends included, the end's whole minute) by N
// minutes, start and end alike, in one rewrite of the program file. A shift that would push any
// of them out of the day is refused, naming them, and nothing is written.
#include <cctype>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/CardWords.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/DraftEdit.h"
#include "tools/card/ProgramArgument.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

struct Options {
    std::string folder;
    std::string program;
    int minutes = 0;
    std::string from;
    std::string to;
    bool dryRun = false;
};

// "08:59" (or "08:59:30"); `lastSecond` fills the seconds of a time given without them, so that
// the end of a range takes its whole minute. None for anything else.
std::optional<core::TimeOfDay> ClockTime(const std::string& text, bool lastSecond) {
    const auto digits = [&](std::size_t at, int most) -> std::optional<std::uint8_t> {
        if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
            !std::isdigit(static_cast<unsigned char>(text[at + 1])))
            return std::nullopt;
        const int value = (text[at] - '0') * 10 + (text[at + 1] - '0');
        if (value > most) return std::nullopt;
        return static_cast<std::uint8_t>(value);
    };
    if ((text.size() != 5 && text.size() != 8) || text[2] != ':' || (text.size() == 8 && text[5] != ':'))
        return std::nullopt;
    const auto hour = digits(0, 23);
    const auto minute = digits(3, 59);
    const auto second = text.size() == 8 ? digits(6, 59) : std::optional<std::uint8_t>(lastSecond ? 59 : 0);
    if (!hour || !minute || !second) return std::nullopt;
    return core::TimeOfDay{*hour, *minute, *second};
}

// The starts asked for. Without an end, every start from `from` on: a timer read from an old or
// damaged file may start past 23:59:59, and "every timer" takes it too.
struct Range {
    core::TimeOfDay from{0, 0, 0};
    std::optional<core::TimeOfDay> to;

    bool Holds(core::TimeOfDay start) const { return from <= start && (!to || start <= *to); }
};

// The range asked for; none after saying why on stderr.
std::optional<Range> RangeOf(const Options& options) {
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

std::optional<int> Shift(core::ProgramDraft& draft, const Range& range, int minutes,
                         core::CardFileId program) {
    std::vector<std::size_t> chosen;
    for (std::size_t row = 0; row < draft.size(); ++row) {
        if (range.Holds(core::StartOf(draft.rows()[row].record))) chosen.push_back(row);
    }
    if (chosen.empty()) {
        std::cout << core::CardWord("shift.none-in-range") << '\n';
        return kExitClean;
    }
    if (const auto refused = draft.Shift(chosen, minutes)) return Refuse("shift", program, *refused);
    return std::nullopt;
}

}  // namespace

void AddShiftCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<Options>();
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
    command->callback([options, &exitCode] {
        RunGuarded("shift", exitCode, [&] {
            const auto program = ProgramNamed("shift", options->program);
            const auto range = program ? RangeOf(*options) : std::nullopt;
            if (!range) {
                exitCode = kExitFailed;
                return;
            }
            exitCode = EditProgram(
                {"shift", options->folder, *program, options->dryRun},
                [&](core::ProgramDraft& draft) { return Shift(draft, *range, options->minutes, *program); });
        });
    });
}

}  // namespace cardtool
