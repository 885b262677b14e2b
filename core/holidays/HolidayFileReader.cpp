/*
 * Reads a holiday calendar from text or from a file. The text's first non-blank character decides
 * between the JSON dataset reader and the iCalendar reader. A file is size-checked before any byte
 * is read into memory.
 */
#include "core/holidays/HolidayFileReader.h"

#include "core/holidays/CalendarText.h"
#include "core/holidays/DatasetReader.h"
#include "core/holidays/IcsReader.h"

namespace core::holidays {

CalendarRead ReadHolidayText(std::string_view text) {
    const std::string_view body = WithoutBom(text);
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    // Empty or all-blank text goes to ReadIcs, which reports it as not a calendar.
    const bool json = first != std::string_view::npos && (body[first] == '{' || body[first] == '[');
    // The text is passed with its byte order mark, since each reader runs its own checks and
    // strips the mark.
    return json ? ReadDataset(text) : ReadIcs(text);
}

Result<CalendarRead> ReadHolidayFile(FileSystem& fs, const std::string& path) {
    auto opened = fs.Open(path, OpenMode::Read);
    if (!opened.ok()) return opened.failure();
    File& file = **opened;
    const auto length = file.Length();
    if (!length.ok()) return length.failure();
    // Too large is a read with an error, not a failure of the file system.
    if (*length > kMaxCalendarBytes) return CalendarRead{{}, ErrorAt(CalendarProblem::TooLarge)};
    std::string text(static_cast<std::size_t>(*length), '\0');
    const auto got = ReadFully(file, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    if (!got.ok()) return got.failure();
    // Shrinks the buffer to the bytes read, should they be fewer than the length.
    text.resize(*got);
    // A failed close fails the whole read, even after all the bytes came in.
    if (auto closed = file.Close(); !closed.ok()) return closed.failure();
    return ReadHolidayText(text);
}

}  // namespace core::holidays
