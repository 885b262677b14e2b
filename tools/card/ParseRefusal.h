#pragma once

#include <string>

namespace cardtool {

// What the command line parser refuses, said in the language spoken: CLI11 words its reasons in
// English only, so each kind of reason it gives is matched and said again with its names and
// values kept ("FOLDER is required" → "缺少 FOLDER。"). A reason no pattern knows is kept as
// CLI11 wrote it, behind a sentence in the language spoken.
std::string ParseRefusalText(const std::string& reason);

}  // namespace cardtool
