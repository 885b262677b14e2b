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

std::optional<core::CardFileId> ProgramOfName(std::string_view name) {
    std::string stem = UpperCase(name);
    constexpr std::string_view kExtension = ".DAT";
    if (stem.ends_with(kExtension)) stem.resize(stem.size() - kExtension.size());
    const auto id = core::cardjson::FileOfStem(stem);
    if (!id || !core::HoldsTimers(id->kind)) return std::nullopt;
    return id;
}

std::optional<core::CardFileId> ProgramNamed(const std::string& command, const std::string& name) {
    if (const auto id = ProgramOfName(name)) return id;
    std::string names;
    for (const core::CardFileId id : core::AllCardFiles()) {
        if (core::HoldsTimers(id.kind)) names += (names.empty() ? "" : " ") + core::cardjson::FileStem(id);
    }
    Complain(command, WithValue(core::CardWord("program.unknown"), name) + names);
    return std::nullopt;
}

}  // namespace cardtool
