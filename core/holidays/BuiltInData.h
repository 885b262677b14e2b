#pragma once

#include <span>
#include <string_view>

// The files of data/holidays, compiled in by the build (BuiltInData.cpp is generated).
namespace core::holidays {

struct BuiltInFile {
    int year;
    std::string_view text;
};

std::span<const BuiltInFile> BuiltInFiles();

}  // namespace core::holidays
