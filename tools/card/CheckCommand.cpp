// check FOLDER [--calendar FILE --year YYYY --off N [--work M]]: reads every file of the card and
// prints what is wrong, one finding a line or as JSON; with a calendar, the date lists against
// that year's holidays too. A file that cannot be read is a finding like any other; only a folder
// that cannot be listed, or a calendar that cannot be used, stops the command.
#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/check/CardCheck.h"
#include "core/holidays/CalendarCheck.h"
#include "core/text/FileErrorText.h"
#include "tools/card/CalendarOptions.h"
#include "tools/card/CardSource.h"
#include "tools/card/Commands.h"
#include "tools/card/FindingLine.h"
#include "tools/card/PendingWrite.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

namespace {

using core::Finding;

nlohmann::ordered_json FindingJson(const Finding& f) {
    nlohmann::ordered_json object;
    object["code"] = f.code;
    object["severity"] = core::SeverityName(f.severity);
    object["file"] = f.file;
    if (f.timer) object["timer"] = *f.timer;
    if (f.other) object["other"] = *f.other;
    if (f.otherFile) object["other_file"] = *f.otherFile;
    if (f.date) object["date"] = core::DateText(*f.date);
    if (!f.subjects.empty()) object["subjects"] = f.subjects;
    object["message"] = f.message + core::SubjectsText(f);
    return object;
}

void Print(const std::vector<Finding>& findings, bool json) {
    if (!json) {
        for (const Finding& f : findings) std::cout << FindingLine(f) << '\n';
        if (findings.empty())
            std::cout << Tr(TAVREL_TRANSLATE_NOOP("CardTool", "卡上没有发现问题。")) << '\n';
        return;
    }
    auto array = nlohmann::ordered_json::array();
    for (const Finding& f : findings) array.push_back(FindingJson(f));
    std::cout << array.dump(2) << '\n';
}

// Notes alone leave the card fit to use.
bool NeedsFixing(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity != core::Severity::Note; });
}

}  // namespace

void AddCheckCommand(CLI::App& app, int& exitCode) {
    struct Options {
        std::string folder;
        bool json = false;
        CalendarOptions calendar;
    };
    auto options = std::make_shared<Options>();
    CLI::App* check =
        app.add_subcommand("check", Tr(TAVREL_TRANSLATE_NOOP("CardTool", "找出 FOLDER 中的卡上的错误。")));
    AddFolderArgument(*check, options->folder);
    check->add_flag("--json", options->json,
                    Tr(TAVREL_TRANSLATE_NOOP("CardTool", "以 JSON 数组输出发现的问题。")));
    AddCalendarOptions(*check, options->calendar, false);
    check->callback([options, &exitCode] {
        RunGuarded("check", exitCode, [&] {
            const CalendarOptions& calendar = options->calendar;
            const bool withCalendar = calendar.calendar.has_value();
            const auto lists = withCalendar ? ListsAsked("check", calendar) : std::nullopt;
            if (withCalendar && !lists) {
                exitCode = kExitFailed;
                return;
            }
            SettleCard("check", options->folder);
            const auto year = withCalendar ? YearAsked("check", calendar) : std::nullopt;
            if (withCalendar && !year) {
                exitCode = kExitFailed;
                return;
            }
            core::MoreChecks againstCalendar;
            if (year) {
                againstCalendar = [&](const core::Card& card) {
                    return core::holidays::CheckAgainstCalendar(card, year->days.days, lists->offList, lists->workList);
                };
            }
            NoteWorkingOn(options->folder);
            const auto findings = core::CheckCardFolder(*Context().fs, options->folder, againstCalendar);
            if (!findings.ok()) {
                const core::FileError error =
                    findings.error().value_or(core::FileError(core::FileErrorCause::Generic, options->folder));
                std::cerr << "tavrel-card check: " << core::FileErrorText(error) << '\n';
                exitCode = kExitFailed;
                return;
            }
            Print(*findings, options->json);
            exitCode = NeedsFixing(*findings) ? kExitFindings : kExitClean;
        });
    });
}

}  // namespace cardtool
