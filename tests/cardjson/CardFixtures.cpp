/*
 * Builds card folders for tests in an in-memory file system, using the store's own writers so the
 * bytes match what the tool writes. Store creates a program file from the first timer and appends
 * the rest. LayEveryMode, LayLargeProgram and the StoreFixtures entries build whole cards from
 * Store, Dates and raw images. Patch then overwrites single bytes of a laid file. Import runs a
 * document import with a write recorder whose history lives in a memory file system of its own.
 * Any write that fails throws std::runtime_error, so a fixture that could not be laid stops the
 * test instead of giving it a partial card.
 */
#include "tests/cardjson/CardFixtures.h"

#include <algorithm>

#include "core/dates/SpecialDateFile.h"
#include "core/fs/Path.h"
#include "core/schedule/ScheduleFile.h"
#include "tests/core/Samples.h"

namespace cardfixtures {

using namespace core;

// Every card file lies directly in kFolder.
std::string PathOf(const std::string& name) { return JoinPath(kFolder, name); }

void Store(testsupport::MemoryFileSystem& fs, const std::string& name, std::uint16_t program,
           const std::vector<TimerData>& timers) {
    for (std::size_t i = 0; i < timers.size(); ++i) {
        // The first timer creates the file with `program` in its header, and each later timer is
        // appended. An empty `timers` writes nothing.
        const auto stored = i == 0 ? CreateScheduleFile(fs, PathOf(name), program, timers[i])
                                   : AppendTimer(fs, PathOf(name), timers[i]);
        // The loop stops at the first failed write and throws.
        if (!stored.ok()) throw std::runtime_error("fixture not stored: " + name);
    }
}

namespace {

void Dates(testsupport::MemoryFileSystem& fs, const std::string& name, std::vector<SpecialDate> dates) {
    if (!WriteDateFile(fs, PathOf(name), dates).ok()) throw std::runtime_error("fixture not stored: " + name);
}

// What the special page stores: no weekdays.
TimerData Special(TimerData timer) {
    // The special page has no weekdays, so a timer bound for SPSCH01 has them cleared to 0.
    timer.record.weekdays = 0;
    return timer;
}

// A power timer as the window stores it: no channel chosen.
TimerData Power(std::uint8_t hour) {
    TimerData timer = samples::PowerAt(hour).timer;
    // A frequency below kLowestFrequency is how this fixture stores a power timer with no channel
    // chosen.
    timer.record.frequency = kLowestFrequency - 10;
    return timer;
}

}  // namespace

void LayEveryMode(testsupport::MemoryFileSystem& fs) {
    // One name is Chinese and one holds a character outside the Basic Multilingual Plane, so its
    // UTF-16 form needs a surrogate pair.
    const auto music = samples::WeekdayMusic({u"早安.mp3", u"b\U0001F3B5.mp3"}).timer;
    const auto external = samples::WeekdayMusic({u"c.mp3"}, MusicSource::External).timer;
    // SCH01 holds four timers: music from memory, radio, power at 7 and music from the external
    // medium.
    Store(fs, "SCH01.DAT", 0, {music, samples::NoonRadio().timer, Power(7), external});
    Store(fs, "SPSCH01.DAT", 0, {Special(external), Special(samples::NoonRadio().timer), Special(Power(9))});
    // The dates include 02-29 and 12-31, the edges of a leap year.
    Dates(fs, "SDATE01.DAT", {{1, 1}, {2, 29}, {12, 31}});
    for (int list = 2; list <= 6; ++list) {
        // SDATE02 to SDATE06 each hold one date: month equal to the list number, day 10.
        Dates(fs, "SDATE0" + std::to_string(list) + ".DAT", {{static_cast<std::uint8_t>(list), 10}});
    }
}

void LayLargeProgram(testsupport::MemoryFileSystem& fs, std::size_t timers, std::uint16_t entries) {
    std::vector<std::u16string> names;
    names.reserve(entries);
    for (std::uint16_t k = 0; k < entries; ++k) {
        // The digits are ASCII, so copying them char by char into a u16string gives the right
        // UTF-16 units: k = 7 gives "曲目7.mp3".
        const std::string number = std::to_string(k);
        names.push_back(u"曲目" + std::u16string(number.begin(), number.end()) + u".mp3");
    }
    const auto stored = samples::WeekdayMusic(std::move(names)).stored;
    // The same stored timer image is repeated `timers` times and set as raw bytes with SetFile,
    // without going through Store.
    fs.SetFile(PathOf("SCH01.DAT"), samples::ProgramImage(0, std::vector<samples::Bytes>(timers, stored)));
}

void Patch(testsupport::MemoryFileSystem& fs, const std::string& name, std::size_t offset,
           const std::vector<std::uint8_t>& bytes) {
    // value() throws when the file is absent, so only a file that is already laid can be patched.
    auto content = fs.FileBytes(PathOf(name)).value();
    // A patch that reaches past the end first grows the file, with zero bytes filling the gap.
    if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));
    fs.SetFile(PathOf(name), content);
}

std::vector<Fixture> StoreFixtures() {
    return {
        {"EmptyCard", [](testsupport::MemoryFileSystem&) {}},
        {"EveryMode", LayEveryMode},
        {"FullPrograms",
         [](testsupport::MemoryFileSystem& fs) {
             for (int program = 0; program < 2; ++program) {
                 // Both SCH01 and SCH02 hold kMaxTimers copies of the same music timer, with
                 // program numbers 0 and 1 in their headers.
                 std::vector<samples::Bytes> timers(kMaxTimers, samples::WeekdayMusic().stored);
                 fs.SetFile(PathOf("SCH0" + std::to_string(program + 1) + ".DAT"),
                            samples::ProgramImage(static_cast<std::uint16_t>(program), timers));
             }
         }},
        {"CopiedProgram",
         [](testsupport::MemoryFileSystem& fs) {
             LayEveryMode(fs);
             // SCH03 becomes a copy of SCH01 made by the store's own copy.
             if (!CopyScheduleFile(fs, PathOf("SCH01.DAT"), PathOf("SCH03.DAT")).ok()) throw std::runtime_error("copy");
         }},
        {"EmptiedByDeletes",
         [](testsupport::MemoryFileSystem& fs) {
             LayEveryMode(fs);
             for (int k = 0; k < 4; ++k) {
                 // Deleting index 0 four times removes all four timers that LayEveryMode put in
                 // SCH01.
                 if (!DeleteTimer(fs, PathOf("SCH01.DAT"), 0).ok()) throw std::runtime_error("delete");
             }
         }},
        {"EmptyDateFiles",
         [](testsupport::MemoryFileSystem& fs) {
             // Two date files are written with empty lists.
             Dates(fs, "SDATE02.DAT", {});
             Dates(fs, "SDATE05.DAT", {});
         }},
    };
}

core::cardjson::DocumentImport Import(core::FileSystem& fs, std::string_view text, bool dryRun) {
    // The history memory file system lives only for this call: the recorder is built on it and
    // destroyed with it, so nothing recorded outlives the import.
    testsupport::MemoryFileSystem history;
    core::history::WriteRecorder recorder(fs, std::string("/history"), history);
    return core::cardjson::ImportDocument(fs, kFolder, text, dryRun, &recorder);
}

}  // namespace cardfixtures
