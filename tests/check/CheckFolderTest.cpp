// Checking a card folder as it lies on a file system: the listing supplies the music the card
// holds, the reader supplies the files, and only a folder that cannot be listed fails.
#include <gtest/gtest.h>

#include "core/card/CardFiles.h"
#include "core/check/CardCheck.h"
#include "core/fs/Path.h"
#include "tests/check/CardFixture.h"
#include "tests/core/Samples.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/MemoryFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace core;
using checkfixture::Describe;

// The folder under which every test lays out its files; errors are reported against this same
// name.
const std::string kFolder = "card";

std::string PathOf(CardFileKind kind, int program) { return CardFilePath(kFolder, kind, program); }

TEST(CheckCardFolder, MusicIsLookedUpInTheFolderListing) {
    testsupport::MemoryFileSystem fs;
    // Program 0 plays two external files, and the folder holds only one of them.
    const auto timer = samples::WeekdayMusic({u"Bell.mp3", u"Gone.mp3"}, MusicSource::External);
    // Program 1 names the same file in yet another case, to show that one folder entry serves both
    // spellings.
    const auto present = samples::WeekdayMusic({u"bell.MP3"}, MusicSource::External);
    fs.SetFile(PathOf(CardFileKind::GeneralSchedule, 0), samples::ProgramImage(0, {timer.stored}));
    fs.SetFile(PathOf(CardFileKind::GeneralSchedule, 1), samples::ProgramImage(1, {present.stored}));
    // The folder holds BELL.MP3 only, which matches Bell.mp3 and bell.MP3 without regard to case.
    fs.SetFile(JoinPath(kFolder, "BELL.MP3"), {});
    // Gone.mp3 exists but lies outside the card folder, so it still counts as missing: only the
    // folder's own listing is consulted.
    fs.SetFile(JoinPath("elsewhere", "Gone.mp3"), {});

    const auto findings = CheckCardFolder(fs, kFolder);

    ASSERT_TRUE(findings.ok());
    EXPECT_EQ(Describe(*findings), std::vector<std::string>{"SCH01.DAT #1 warning missing-music"});
    // The finding names the file it misses, and only that one.
    EXPECT_EQ(findings->front().subjects, std::vector<std::string>{"Gone.mp3"});
}

TEST(CheckCardFolder, DeadBytesAfterTheLastTimerAreNoDamage) {
    testsupport::MemoryFileSystem fs;
    auto bytes = samples::ProgramImage(0, {samples::WeekdayMusic().stored});
    // 5000 bytes of 0xEE now follow the single timer and must not be reported.
    bytes.insert(bytes.end(), 5000, 0xEE);
    fs.SetFile(PathOf(CardFileKind::GeneralSchedule, 0), bytes);

    const auto findings = CheckCardFolder(fs, kFolder);

    ASSERT_TRUE(findings.ok());
    EXPECT_TRUE(findings->empty()) << testing::PrintToString(Describe(*findings));
}

TEST(CheckCardFolder, FolderThatCannotBeListedFailsBeforeAnyRead) {
    testsupport::MemoryFileSystem memory;
    testsupport::FaultyFileSystem fs(memory);
    // The first ListFolder call fails with AccessDenied; the memory file system beneath is empty.
    fs.FailCall(0, FileErrorCause::AccessDenied, testsupport::IoCall::ListFolder);

    const auto findings = CheckCardFolder(fs, kFolder);

    ASSERT_FALSE(findings.ok());
    EXPECT_EQ(findings.status(), Status::OpenFailed);
    EXPECT_EQ(findings.error(), FileError(FileErrorCause::AccessDenied, kFolder));
    // Zero Open calls shows that the failed listing stops the check before any card file is read.
    EXPECT_EQ(fs.Calls(testsupport::IoCall::Open), 0u);
}

TEST(CheckCardFolder, MissingFolderIsNotAnEmptyCard) {
    testsupport::TempFolder folder;
    // A path inside a fresh temporary folder, never created.
    const std::string missing = folder / "card";

    const auto findings = CheckCardFolder(SystemFileSystem(), missing);

    ASSERT_FALSE(findings.ok());
    // The missing folder comes back as an error naming it, not as an empty list of findings.
    EXPECT_EQ(findings.error(), FileError(FileErrorCause::FileNotFound, missing));
}

TEST(CheckCardFolder, EmptyFolderHasNoFindings) {
    testsupport::TempFolder folder;
    // An existing folder with no card files in it.
    const auto findings = CheckCardFolder(SystemFileSystem(), folder.path());
    ASSERT_TRUE(findings.ok());
    EXPECT_TRUE(findings->empty());
}

}  // namespace
