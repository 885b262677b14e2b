#pragma once

#include <vector>

#include "core/card/CardFiles.h"

namespace pages {

// The programs the bulk editor edits, in the order its list shows them: the four general ones,
// then the six special ones.
std::vector<core::CardFileId> EditablePrograms();

}  // namespace pages
