#pragma once

#include <span>
#include <string_view>

namespace core::holidays {

// A file compiled into the program (EmbedFiles.cmake): its name ("2026.json"), its bytes.
struct EmbeddedFile {
    std::string_view name;
    std::string_view text;
};

// The files of data/holidays, each named by its year ("2026.json"), in order.
std::span<const EmbeddedFile> BuiltInFiles();

}  // namespace core::holidays
