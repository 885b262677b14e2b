/*
 * Reads and writes special date files as consecutive month/day byte pairs. Reading decodes at most
 * 365 pairs. Writing encodes the dates, then holds the old file and replaces its whole content in
 * one step.
 */
#include "core/dates/SpecialDateFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/fs/AtomicReplace.h"

namespace core {

Result<std::vector<SpecialDate>> ReadDateFile(FileSystem& fs, const std::string& path) {
    const auto opened = fs.Open(path, OpenMode::Read);
    if (!opened.ok()) return opened.failure();
    File& file = **opened;
    // At most 365 records are read, whatever the file's size says.
    std::array<std::uint8_t, 2 * kMaxSpecialDates> bytes{};
    const auto got = ReadFully(file, bytes);
    if (!got.ok()) return got.failure();
    // A failing close fails the whole read, even though the bytes are already in hand.
    if (auto closed = file.Close(); !closed.ok()) return closed.failure();

    // Integer division drops an odd last byte: 7 bytes give 3 dates.
    std::vector<SpecialDate> dates(*got / 2);
    for (std::size_t k = 0; k < dates.size(); ++k) dates[k] = {bytes[2 * k], bytes[2 * k + 1]};
    return dates;
}

std::vector<std::uint8_t> EncodeDateFile(std::span<const SpecialDate> dates) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * dates.size());
    for (const SpecialDate& date : dates) {
        bytes.push_back(date.month);
        bytes.push_back(date.day);
    }
    return bytes;
}

Result<> WriteDateFile(FileSystem& fs, const std::string& path, std::span<const SpecialDate> dates) {
    // Truncates to 365 before encoding.
    const std::vector<std::uint8_t> bytes = EncodeDateFile(dates.first(std::min(dates.size(), kMaxSpecialDates)));
    // Hold the old file, when there is one, until the new one has taken its place.
    auto held = HoldToReplace(fs, path, kLargestDateFileReplaced);
    if (!held.ok()) return held.failure();
    return ReplaceFileContents(fs, path, bytes, std::move(*held));
}

}  // namespace core
