/*
 * Builds the card image a compiled plan asks for, and writes it. PlanImage always fills the
 * general program the plan names. It fills each of the six special program and date slots the plan
 * uses, empties any unused slot the card already has, and leaves the rest unset. FilesLeft lists
 * the unset slots, and WritePlan hands the image to the card import with the plan's text kept for
 * the history.
 */
#include "core/plan/PlanCard.h"

#include "core/schedule/MusicEntry.h"

namespace core::plan {

namespace {

using cardjson::FileImage;

FileImage ProgramImage(CardFileId id, const std::vector<TimerData>& timers,
                       const std::optional<FileImage>& now) {
    FileImage file{id, CardFileState::Read, {}, {}, {}, {}};
    cardjson::StoredProgram& program = file.program;
    program.program = static_cast<std::uint16_t>(id.program);
    // A program the card already holds keeps its header's program number and reserved field;
    // otherwise the number is the file's own.
    if (now && now->state == CardFileState::Read) {
        program.program = now->program.program;
        program.reserved = now->program.reserved;
    }
    for (const TimerData& timer : timers) program.timers.push_back(StoredOf(timer));
    // Each slot past the last timer gets the index an unused slot usually holds: with 3 timers,
    // slots 3 up to kMaxTimers - 1 are filled.
    for (std::size_t slot = timers.size(); slot < kMaxTimers; ++slot)
        program.index[slot] = cardjson::UsualUnusedSlot(timers.size(), slot);
    return file;
}

FileImage DatesImage(CardFileId id, std::vector<SpecialDate> dates) {
    return {id, CardFileState::Read, {}, {}, {}, std::move(dates)};
}

bool Absent(const std::optional<FileImage>& file) { return !file || file->state == CardFileState::Absent; }

}  // namespace

cardjson::StoredTimer StoredOf(const TimerData& timer) {
    cardjson::StoredTimer stored{EncodeTimerRecord(timer.record), {}};
    // Writes one music entry for each of the record's musicCount, taking the names from musicNames
    // in order.
    for (std::size_t k = 0; k < timer.record.musicCount; ++k)
        stored.entries.push_back(EncodeMusicEntry(timer.source, timer.musicNames[k]));
    return stored;
}

cardjson::CardImage PlanImage(const CompiledPlan& compiled, int general, const cardjson::CardImage& current) {
    cardjson::CardImage image;
    const auto now = [&](CardFileId id) -> const std::optional<FileImage>& {
        return current.files[CardFileIndex(id)];
    };
    const CardFileId generalId{CardFileKind::GeneralSchedule, general};
    image.files[CardFileIndex(generalId)] = ProgramImage(generalId, compiled.general, now(generalId));
    for (int n = 0; n < static_cast<int>(kSpecialPrograms); ++n) {
        const CardFileId programId{CardFileKind::SpecialSchedule, n}, datesId{CardFileKind::SpecialDates, n};
        // Special n counts as used when the plan compiled more than n specials. A used slot takes
        // the plan's timers and dates, an unused slot the card has is emptied, and an unused slot
        // the card lacks stays unset.
        const bool used = static_cast<std::size_t>(n) < compiled.specials.size();
        if (used || !Absent(now(programId))) {
            image.files[CardFileIndex(programId)] = ProgramImage(
                programId, used ? compiled.specials[n].timers : std::vector<TimerData>{}, now(programId));
        }
        if (used || !Absent(now(datesId))) {
            image.files[CardFileIndex(datesId)] =
                DatesImage(datesId, used ? compiled.specials[n].dates : std::vector<SpecialDate>{});
        }
    }
    return image;
}

std::vector<CardFileId> FilesLeft(const cardjson::CardImage& image) {
    std::vector<CardFileId> left;
    for (const CardFileId id : AllCardFiles()) {
        // An unset slot is one PlanImage left alone, such as a general program the plan does not
        // name.
        if (!image.files[CardFileIndex(id)]) left.push_back(id);
    }
    return left;
}

cardjson::ImportReport WritePlan(FileSystem& fs, const std::string& folder, const cardjson::CardImage& image,
                                 std::string_view planText, bool dryRun, history::WriteRecorder& recorder) {
    // The plan's text is kept for the history only on a real write, and DropSource runs whatever
    // ImportCard reports, so no source outlives this call.
    if (!dryRun)
        recorder.KeepSource(
            folder, std::span(reinterpret_cast<const std::uint8_t*>(planText.data()), planText.size()));
    cardjson::ImportReport report =
        cardjson::ImportCard(fs, folder, image, dryRun, &recorder, history::Command::Plan);
    recorder.DropSource();
    return report;
}

}  // namespace core::plan
