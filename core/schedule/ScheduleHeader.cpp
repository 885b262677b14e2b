/*
 * Converts a program file header to and from its 4104 little-endian bytes. The magic, program,
 * count and reserved fields are 16-bit values at offsets 0, 2, 4 and 6. Then come 512 index slots,
 * each with its offset at 8 + 8i and its size at 12 + 8i, so slot 511 ends exactly at byte 4104.
 */
#include <algorithm>

#include "core/schedule/LittleEndian.h"
#include "core/schedule/ScheduleFile.h"

namespace core {

ScheduleHeaderBytes EncodeScheduleHeader(const ScheduleHeader& h) {
    ScheduleHeaderBytes b{};
    le::Put16(b, 0, h.magic);
    le::Put16(b, 2, h.program);
    le::Put16(b, 4, h.count);
    le::Put16(b, 6, h.reserved);
    for (std::size_t i = 0; i < kMaxTimers; ++i) {
        le::Put32(b, 8 + 8 * i, h.index[i].offset);
        le::Put32(b, 12 + 8 * i, h.index[i].size);
    }
    return b;
}

// A header with count 0, every index slot zero and the usual magic, holding only the program
// number.
std::vector<std::uint8_t> SilentProgramFile(std::uint16_t program) {
    ScheduleHeader header;
    header.program = program;
    const ScheduleHeaderBytes bytes = EncodeScheduleHeader(header);
    return {bytes.begin(), bytes.end()};
}

ScheduleHeader DecodeScheduleHeader(std::span<const std::uint8_t> bytes) {
    ScheduleHeaderBytes b{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), b.size()), b.begin());
    ScheduleHeader h;
    h.magic = le::Get16(b, 0);
    h.program = le::Get16(b, 2);
    h.count = le::Get16(b, 4);
    h.reserved = le::Get16(b, 6);
    for (std::size_t i = 0; i < kMaxTimers; ++i) {
        h.index[i].offset = le::Get32(b, 8 + 8 * i);
        h.index[i].size = le::Get32(b, 12 + 8 * i);
    }
    return h;
}

}  // namespace core
