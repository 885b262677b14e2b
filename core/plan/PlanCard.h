#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/cardjson/CardImage.h"
#include "core/cardjson/ImportCard.h"
#include "core/fs/FileSystem.h"
#include "core/history/WriteRecorder.h"
#include "core/plan/PlanCompiler.h"

namespace core::plan {

// A timer as a program file stores it.
cardjson::StoredTimer StoredOf(const TimerData& timer);

// The files a compiled plan owns, as the card is to hold them: the general program it names,
// and each special program and date list, those it does not use without timers or dates. An
// unused one the card does not have stays absent, and a program keeps its header's numbers.
// `current` is the card as it is (ReadCardImage).
cardjson::CardImage PlanImage(const CompiledPlan& compiled, int general, const cardjson::CardImage& current);

// The files of the card the plan leaves as they are, in card order.
std::vector<CardFileId> FilesLeft(const cardjson::CardImage& image);

// Writes the plan's files into the card in `folder` as import writes a document: every file
// held first, those that change replaced all or nothing through the history (as a plan write,
// each entry naming the plan's text, kept with it), nothing written on a dry run.
cardjson::ImportReport WritePlan(FileSystem& fs, const std::string& folder, const cardjson::CardImage& image,
                                 std::string_view planText, bool dryRun, history::WriteRecorder& recorder);

}  // namespace core::plan
