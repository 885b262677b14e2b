/*
 * Reads card files one at a time through a BoundedFileReader, handing timer files to
 * ReadProgramContent and date files to ReadDateContent through one shared buffer, and maps open
 * failures to Absent, Busy or Unreadable. A file that read well must also be read to its end, or
 * everything it gave is dropped for an Unreadable result.
 */
#include "core/card/CardReader.h"

#include <vector>

#include "core/card/BoundedFileReader.h"
#include "core/card/ChunkedReader.h"
#include "core/card/ContentReaders.h"

namespace core {

namespace {

// The one buffer must hold a whole schedule header, a full list of dates at two bytes each, and
// one music entry.
static_assert(kCardReadBufferSize >= kScheduleHeaderSize);
static_assert(kCardReadBufferSize >= 2 * kMaxSpecialDates);
static_assert(kCardReadBufferSize >= kMusicEntrySize);

// Windows answers a file in a folder that is not there (an unplugged card) with a bad path,
// not with a missing file.
bool FolderIsMissing(FileSystem& fs, const std::string& folder) {
    const auto listed = fs.ListFolder(folder);
    return !listed.ok() && listed.error() && listed.error()->cause() == FileErrorCause::FileNotFound;
}

// What a file that could not be opened is: missing, held by another program, or unreadable.
void MarkNotOpened(FileSystem& fs, const std::string& folder, CardFile& out, const FileError& failure) {
    switch (failure.cause()) {
    case FileErrorCause::FileNotFound: out.state = CardFileState::Absent; return;
    case FileErrorCause::BadPath:
        // A bad path counts as Absent only when the folder itself lists as missing, as on an
        // unplugged card; Absent records no failure.
        if (FolderIsMissing(fs, folder)) {
            out.state = CardFileState::Absent;
            return;
        }
        out.state = CardFileState::Unreadable;
        break;
    case FileErrorCause::SharingViolation: out.state = CardFileState::Busy; break;
    default: out.state = CardFileState::Unreadable; break;
    }
    out.failure = failure;
}

CardFile ReadFileThrough(FileSystem& fs, const std::string& folder, CardFileId id,
                         std::span<std::uint8_t> buffer, ContentChecksum* sum) {
    CardFile out;
    out.id = id;
    BoundedFileReader file(fs, CardFilePath(folder, id.kind, id.program));
    if (sum) file.SumInto(*sum);
    if (!file.IsOpen()) {
        // A reader that reports no failure still gets a Generic one with an empty message.
        MarkNotOpened(fs, folder, out, file.Failure().value_or(FileError(FileErrorCause::Generic, "")));
    } else if (HoldsTimers(id.kind)) {
        ReadProgramContent(file, buffer, out);
    } else {
        ReadDateContent(file, buffer, out);
    }
    // Only a Read file is carried to its end; on failure the result is rebuilt from nothing, so no
    // timers or dates from the read remain.
    if (out.state == CardFileState::Read && !file.SumToEnd(buffer)) {
        out = CardFile{};
        out.id = id;
        MarkUnreadable(out, file);
    }
    return out;
}

}  // namespace

CardFile ReadCardFile(FileSystem& fs, const std::string& folder, CardFileId id, ContentChecksum* sum) {
    std::vector<std::uint8_t> buffer(kCardReadBufferSize);
    return ReadFileThrough(fs, folder, id, buffer, sum);
}

Card ReadCard(FileSystem& fs, const std::string& folder) {
    std::vector<std::uint8_t> buffer(kCardReadBufferSize);
    Card card;
    const auto& ids = AllCardFiles();
    for (std::size_t i = 0; i < ids.size(); ++i)
        card.files[i] = ReadFileThrough(fs, folder, ids[i], buffer, nullptr);
    return card;
}

}  // namespace core
