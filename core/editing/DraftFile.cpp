// A draft's program file: read with the basis it was read from, and written whole in one
// atomic rewrite while the file still holds that basis. The content is made timer by timer
// through a buffer, so a save holds no second copy of a large program in memory.
#include "core/editing/DraftFile.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "core/card/CardReader.h"
#include "core/editing/ProblemRows.h"
#include "core/fs/AtomicReplace.h"
#include "core/fs/ContentChecksum.h"
#include "core/schedule/StoreSupport.h"

namespace core {

namespace {

constexpr std::size_t kPieceSize = 1 << 20;

// The header fields a rewrite keeps from the old file; a new file gets its program's number.
struct HeaderFields {
    std::uint16_t program = 0;
    std::uint16_t reserved = 0;
};

HeaderFields NewFileFields(const ProgramDraft& draft) {
    return {static_cast<std::uint16_t>(draft.program()), 0};
}

using Sink = std::function<Result<>(std::span<const std::uint8_t>)>;

// Hands the program file of `rows` to `sink` in pieces: the header as the store's rewrite makes
// it (a program with no timers keeps index entry 0 pointing at the end of the header), then
// the timers back to back.
Result<> MakeProgramFile(const HeaderFields& fields, const std::vector<TimerData>& rows, const Sink& sink) {
    ScheduleHeader header;
    header.program = fields.program;
    header.reserved = fields.reserved;
    header.count = static_cast<std::uint16_t>(rows.size());
    std::uint64_t at = kScheduleHeaderSize;
    for (std::size_t j = 0; j < rows.size() && j < kMaxTimers; ++j) {
        const std::uint64_t size = StoredTimerSize(rows[j].record.musicCount);
        header.index[j] = {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(size)};
        at += size;
    }
    if (rows.empty()) header.index[0] = {static_cast<std::uint32_t>(kScheduleHeaderSize), 0};
    if (auto written = sink(EncodeScheduleHeader(header)); !written.ok()) return written;

    std::vector<std::uint8_t> piece;
    for (const TimerData& row : rows) {
        detail::AppendStoredTimer(piece, row);
        if (piece.size() < kPieceSize) continue;
        if (auto written = sink(piece); !written.ok()) return written;
        piece.clear();
    }
    return piece.empty() ? Result<>() : sink(piece);
}

// What the store could not hold: more than 512 timers, or timers whose music does not fit
// (too many files, a name too long, or so much that the index's 32-bit offsets cannot reach it).
std::optional<DraftRefusal> StoredFormProblem(const std::vector<TimerData>& rows) {
    if (rows.size() > kMaxTimers) return DraftRefusal{DraftProblem::TooManyRows, {}};
    ProblemRows problems;
    std::uint64_t end = kScheduleHeaderSize;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        std::optional<DraftProblem> found;
        const auto fits = detail::CheckTimerFits(rows[k]);
        end += StoredTimerSize(rows[k].record.musicCount);
        if (!fits.ok()) {
            found = fits.status() == Status::MusicNameTooLong ? DraftProblem::MusicNameTooLong
                                                              : DraftProblem::TooManyMusicFiles;
        } else if (end > std::numeric_limits<std::uint32_t>::max()) {
            found = DraftProblem::TooManyMusicFiles;
        }
        problems.Add(k, found);
    }
    return std::move(problems).Refusal();
}

// What a held program file holds now: its basis and the header fields a rewrite keeps.
struct HeldContent {
    ProgramDraft::Basis basis;
    HeaderFields fields;
};

Result<HeldContent> ReadHeld(File& file) {
    if (auto sought = file.Seek(0); !sought.ok()) return sought.failure();
    ContentChecksum sum;
    std::array<std::uint8_t, 8> start{};
    std::vector<std::uint8_t> buffer(kPieceSize);
    for (;;) {
        const auto got = ReadFully(file, buffer);
        if (!got.ok()) return got.failure();
        const auto piece = std::span(buffer).first(*got);
        const auto have = static_cast<std::size_t>(std::min<std::uint64_t>(sum.Length(), start.size()));
        std::copy_n(piece.begin(), std::min(start.size() - have, piece.size()), start.begin() + have);
        sum.Add(piece);
        if (*got < buffer.size()) break;
    }
    const ScheduleHeader header = DecodeScheduleHeader(start);
    return HeldContent{{sum.Length(), sum.Value()}, {header.program, header.reserved}};
}

}  // namespace

DraftOpening OpenDraft(FileSystem& fs, const std::string& folder, CardFileKind kind, int program) {
    DraftOpening opening;
    ContentChecksum sum;
    opening.file = ReadCardFile(fs, folder, {kind, program}, &sum);
    if (opening.file.state == CardFileState::Read) {
        // The timers move into the draft: one copy of a large program in memory.
        opening.draft.emplace(kind, program, std::move(opening.file.timers));
        opening.draft->SetBasis(ProgramDraft::Basis{sum.Length(), sum.Value()});
    } else if (opening.file.state == CardFileState::Absent) {
        opening.draft.emplace(kind, program);
    }
    return opening;
}

DraftSaving SaveDraft(ProgramDraft& draft, history::WriteRecorder& recorder, const std::string& folder) {
    DraftSaving saving;
    recorder.SettlePending(folder);
    const auto finish = [&] {
        saving.settled = recorder.TakeSettlements();
        saving.noHistoryCopy = recorder.TakeMissedCopy();
        return std::move(saving);
    };
    const auto refuse = [&](DraftRefusal refusal) {
        saving.refusal = std::move(refusal);
        return finish();
    };
    const auto fail = [&](const Failure& failure) {
        saving.failure = failure;
        return finish();
    };
    if (auto problem = StoredFormProblem(draft.rows())) return refuse(std::move(*problem));

    FileSystem& fs = recorder.CardFiles();
    const std::string path = CardFilePath(folder, draft.kind(), draft.program());
    auto held = HoldToReplace(fs, path, LargestReplacedSize(draft.kind()));
    if (!held.ok()) return fail(held.failure());
    const DraftRefusal changed{DraftProblem::FileChanged, {}};
    HeaderFields fields = NewFileFields(draft);
    if (*held) {
        const auto now = ReadHeld(**held);
        if (!now.ok()) return fail(now.failure());
        if (draft.basis() != now->basis) return refuse(changed);
        fields = now->fields;
    } else if (draft.basis()) {
        return refuse(changed);
    }
    if (!draft.Unsaved()) {
        saving.saved = true;
        return finish();
    }

    ContentChecksum written;
    const ContentWriter write = [&](File& out) {
        written = ContentChecksum();
        return MakeProgramFile(fields, draft.rows(), [&](std::span<const std::uint8_t> piece) {
            written.Add(piece);
            return out.Write(piece);
        });
    };
    const auto before = recorder.BeforeHeld(path, held->get());
    const auto placed = ReplaceFileContents(fs, path, write, std::move(*held), IfCreatedMeanwhile::GiveWay);
    recorder.After(path, history::Command::BulkEdit, before, placed.ok() && *placed == Placement::Placed);
    if (!placed.ok()) return fail(placed.failure());
    if (*placed == Placement::GaveWay) return refuse(changed);
    draft.MarkSaved(ProgramDraft::Basis{written.Length(), written.Value()});
    saving.saved = true;
    return finish();
}

std::vector<std::uint8_t> DraftFileBytes(const ProgramDraft& draft) {
    std::vector<std::uint8_t> bytes;
    if (StoredFormProblem(draft.rows())) return bytes;
    static_cast<void>(
        MakeProgramFile(NewFileFields(draft), draft.rows(), [&](std::span<const std::uint8_t> piece) {
            bytes.insert(bytes.end(), piece.begin(), piece.end());
            return Result<>();
        }));
    return bytes;
}

}  // namespace core
