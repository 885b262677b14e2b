#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/card/CardFiles.h"
#include "core/check/Finding.h"
#include "core/fs/FileSystem.h"
#include "core/fs/Result.h"
#include "core/schedule/ScheduleFile.h"

namespace core {

// The card check of a program before it is saved: the card in `folder` with `timers` in place of
// program file `id`. Gives the findings about that file, and those about other files that the
// new timers bring (a special program left without timers while its date list has dates...).
// Fails, as CheckCardFolder does, only when the folder cannot be listed.
Result<std::vector<Finding>> CheckProgramInPlace(FileSystem& fs, const std::string& folder, CardFileId id,
                                                 std::span<const TimerData> timers);

}  // namespace core
