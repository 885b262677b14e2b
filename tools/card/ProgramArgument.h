#pragma once

// A program named on the command line: the file of one general or special program.

#include <optional>
#include <string>
#include <string_view>

#include "core/card/CardFiles.h"

namespace cardtool {

// The card file `name` names: its stem or its file name, in any case ("SDATE01", "sch01.dat").
std::optional<core::CardFileId> CardFileOfName(std::string_view name);

// The program file `name` names: its stem or its file name, in any case ("SCH01", "sch01.dat",
// "SPSCH03.DAT"). None for a date list and anything else.
std::optional<core::CardFileId> ProgramOfName(std::string_view name);

// The program file `name` names, or none after saying on stderr that it names none, with the
// names that do.
std::optional<core::CardFileId> ProgramNamed(const std::string& command, const std::string& name);
// The same for any file of the card, date lists included.
std::optional<core::CardFileId> CardFileNamed(const std::string& command, const std::string& name);

}  // namespace cardtool
