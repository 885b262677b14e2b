#include "tools/card/ProgramArgument.h"

#include <algorithm>
#include <cctype>

#include "core/cardjson/CardImage.h"
#include "core/text/CardWords.h"
#include "tools/card/CardSource.h"

namespace cardtool {

namespace {

// ASCII upper case only: a stem is ASCII, and any other byte names no program anyway.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return upper;
}

}  // namespace

std::optional<core::CardFileId> CardFileOfName(std::string_view name) {
    std::string stem = UpperCase(name);
    constexpr std::string_view kExtension = ".DAT";
    if (stem.ends_with(kExtension)) stem.resize(stem.size() - kExtension.size());
    return core::cardjson::FileOfStem(stem);
}

std::optional<core::CardFileId> ProgramOfName(std::string_view name) {
    const auto id = CardFileOfName(name);
    if (!id || !core::HoldsTimers(id->kind)) return std::nullopt;
    return id;
}

namespace {

// The file `name` names among those `takes`, or none after saying on stderr that it names none of
// them, with the names that do.
std::optional<core::CardFileId> FileNamed(const std::string& command, const std::string& name,
                                          bool (*takes)(core::CardFileKind), std::string_view unknown) {
    if (const auto id = CardFileOfName(name); id && takes(id->kind)) return id;
    std::string names;
    for (const core::CardFileId id : core::AllCardFiles()) {
        if (takes(id.kind)) names += (names.empty() ? "" : " ") + core::cardjson::FileStem(id);
    }
    Complain(command, WithValue(core::CardWord(unknown), name) + names);
    return std::nullopt;
}

bool AnyFile(core::CardFileKind) { return true; }

}  // namespace

std::optional<core::CardFileId> ProgramNamed(const std::string& command, const std::string& name) {
    return FileNamed(
        command, name, [](core::CardFileKind kind) { return core::HoldsTimers(kind); }, "program.unknown");
}

std::optional<core::CardFileId> CardFileNamed(const std::string& command, const std::string& name) {
    return FileNamed(command, name, AnyFile, "file.unknown");
}

}  // namespace cardtool
