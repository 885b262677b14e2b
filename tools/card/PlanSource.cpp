/*
 * Loads a plan file for a command in three stages: it reads the text, reads the holidays the plan
 * refers to from the plan file's folder, and compiles the plan with those holidays. It stops at
 * the first stage that reports an error, after complaining with the file's name.
 */
#include "tools/card/PlanSource.h"

#include "core/fs/Path.h"
#include "core/plan/PlanReader.h"
#include "core/plan/PlanWords.h"
#include "core/text/PlanTexts.h"
#include "tools/card/CardSource.h"

namespace cardtool {

namespace {

// Always returns nullopt, so each failing stage in LoadPlan can complain and return in one
// statement.
std::nullopt_t RefusePlan(const std::string& command, const std::string& file,
                          const core::plan::PlanError& error) {
    Complain(command, file + ": " + core::plan::PlanErrorText(error));
    return std::nullopt;
}

}  // namespace

std::optional<LoadedPlan> LoadPlan(const std::string& command, const std::string& file) {
    NoteWorkingOn(file);
    const auto text = InputText(command, file, core::plan::kLargestPlan, core::PlanWord("problem.too-large"));
    if (!text) return std::nullopt;
    auto read = core::plan::ReadPlan(*text);
    if (read.error) return RefusePlan(command, file, *read.error);
    LoadedPlan loaded{*text, std::move(*read.plan), {}, {}};
    auto holidays = core::plan::ReadPlanHolidays(loaded.plan, *Context().fs, core::FolderOf(file));
    if (holidays.error) return RefusePlan(command, file, *holidays.error);
    loaded.holidays = std::move(holidays.days);
    loaded.compiled = core::plan::CompilePlan(loaded.plan, loaded.holidays);
    if (loaded.compiled.error) return RefusePlan(command, file, *loaded.compiled.error);
    return loaded;
}

}  // namespace cardtool
