/*
 * Lays out a stored program as bytes: a schedule header whose index gives each timer's offset and
 * size, followed by each timer's record and its music entries, back to back.
 */
#include "core/cardjson/StoredFiles.h"

namespace core::cardjson {

TimerIndexEntry UsualUnusedSlot(std::size_t count, std::size_t slot) {
    // An empty program's first index slot points just past the header with size 0; every other
    // unused slot is all zero.
    if (count == 0 && slot == 0) return {static_cast<std::uint32_t>(kScheduleHeaderSize), 0};
    return {};
}

namespace {

std::uint32_t StoredSize(const StoredTimer& timer) {
    return static_cast<std::uint32_t>(StoredTimerSize(static_cast<std::uint16_t>(timer.entries.size())));
}

}  // namespace

std::uint64_t EncodedProgramSize(const StoredProgram& program) {
    // Summed in 64 bits, so the total of many timers cannot wrap as a 32-bit sum could.
    std::uint64_t size = kScheduleHeaderSize;
    for (const StoredTimer& timer : program.timers) size += StoredSize(timer);
    return size;
}

std::vector<std::uint8_t> EncodeProgram(const StoredProgram& program) {
    ScheduleHeader header;
    header.program = program.program;
    header.reserved = program.reserved;
    header.count = static_cast<std::uint16_t>(program.timers.size());
    // Slots past the timer count keep the program's stored values; the first count slots are
    // rewritten below.
    header.index = program.index;
    std::uint32_t at = kScheduleHeaderSize;
    for (std::size_t i = 0; i < program.timers.size(); ++i) {
        // Offsets run on from the end of the header, so timers of sizes a and b get {header, a}
        // and {header + a, b}.
        header.index[i] = {at, StoredSize(program.timers[i])};
        at += header.index[i].size;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(at);
    const ScheduleHeaderBytes head = EncodeScheduleHeader(header);
    bytes.insert(bytes.end(), head.begin(), head.end());
    for (const StoredTimer& timer : program.timers) {
        bytes.insert(bytes.end(), timer.record.begin(), timer.record.end());
        for (const MusicEntryBytes& entry : timer.entries) bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    return bytes;
}

std::vector<std::uint8_t> EncodeDates(std::span<const SpecialDate> dates) { return EncodeDateFile(dates); }

}  // namespace core::cardjson
