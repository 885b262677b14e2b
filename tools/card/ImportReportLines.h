#pragma once

#include <string>

#include "core/cardjson/ImportCard.h"

namespace cardtool {

// Says what a write of a card's files did, as import says it: the writes cut short before it
// settled, each file named with what became of it, a missing history copy, and the failure that
// stopped it. Gives the command's exit code: clean, or a file error.
int TellImport(const std::string& command, const core::cardjson::ImportReport& report);

}  // namespace cardtool
