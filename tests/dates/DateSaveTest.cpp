/*
 * Drives the special-date page's save button through the DatePageTest fixture and checks the
 * SDATEnn.DAT file it writes. Each date is two bytes, month then day, in the list's order, with no
 * header and no sorting. A save needs a folder first; on success it shows kSaved and leaves only
 * the program's file in the folder. Whenever a file-system call fails or the card reads back other
 * bytes, the error dialog is shown instead, the old file keeps its bytes and the page keeps its
 * dates. Exit closes the window without saving.
 */
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "DatePageFixture.h"

using namespace pages;
using namespace pages::date_ids;
using namespace core;
using core::FileErrorCause;

namespace {

using DateSave = DatePageTest;

// The one message of a successful save; each failure case checks that the message list stays empty
// instead.
const QString kSaved = "保存成功！";

TEST_F(DateSave, WithoutAFolderShowsTheMessageAndWritesNothing) {
    AddDate(1, 1);
    Click(kSave);
    EXPECT_EQ(dialogs.Messages(), QStringList({"请先设置定时程序保存路径！！"}));
    // No call at all reaches the file system, not even a read, and the added date stays on the
    // page.
    EXPECT_EQ(fs.TotalCalls(), 0u);
    EXPECT_EQ(Entries(), QStringList({"01月01日"}));
}

struct SaveCase {
    const char* name;
    std::vector<std::pair<int, int>> added;  // month, day in the order added
    Bytes file;
};

// Lets gtest name a failing case by its name rather than by its bytes.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class SavingDates : public DatePageTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavingDates, WritesTheListInItsOrderTwoBytesADate) {
    OpenFolder();
    for (const auto& [month, day] : GetParam().added) AddDate(month, day);
    Click(kSave);
    EXPECT_EQ(dialogs.Messages(), QStringList({kSaved}));
    EXPECT_EQ(FileBytes("SDATE01.DAT"), GetParam().file);
    // The folder holds only the data file, so the save leaves no temporary file beside it.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>({"SDATE01.DAT"})) << "nothing left over";
}

// The empty list still creates SDATE01.DAT, with zero bytes; NotSorted gives 12,25,1,1, the order
// added and not the calendar's.
INSTANTIATE_TEST_SUITE_P(Cases, SavingDates,
                         ::testing::Values(SaveCase{"AnEmptyListGivesAnEmptyFile", {}, {}},
                                           SaveCase{
                                               "WorkedExample", {{1, 1}, {10, 1}, {12, 25}}, kWorkedExample},
                                           SaveCase{"NotSorted", {{12, 25}, {1, 1}}, {12, 25, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateSave, ReplacesTheWholeFileOfTheProgramShown) {
    PutFile("SDATE02.DAT", kWorkedExample);
    OpenFolder();
    // Entries count from zero: entry 1 of the worked example is the 10/1 date, so the file keeps
    // 1,1,12,25.
    ClickEntry(1);
    Click(kDeleteDate);
    Click(kSave);
    EXPECT_EQ(FileBytes("SDATE02.DAT"), Bytes({1, 1, 12, 25}));

    // File numbers are one above the program chosen, so program 4 is saved as SDATE05.DAT; the new
    // program starts from its own list, which is why that file holds only 5/31.
    Choose(kProgram, 4);
    AddDate(5, 31);
    Click(kSave);
    EXPECT_EQ(FileBytes("SDATE05.DAT"), Bytes({5, 31}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>({"SDATE02.DAT", "SDATE05.DAT"}));
}

// A list longer than the format holds (800 bytes) shows its first 365 dates; saving writes
// those over it.
TEST_F(DateSave, AListLongerThanTheFormatHoldsIsSavedAsTheDatesShown) {
    // Every day of a leap year from 01月01日 on, and 01月01日 to 02月03日 once more.
    const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    Bytes longList;
    // month % 12 + 1 steps through 1 to 12 and round again; the 366 leap-year dates fill 732
    // bytes, then January's 31 and three February dates bring it to exactly 800 bytes, 400 dates.
    for (int month = 1; longList.size() < 800; month = month % 12 + 1) {
        for (int day = 1; day <= monthDays[month - 1] && longList.size() < 800; ++day)
            longList.insert(longList.end(), {static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)});
    }
    PutFile("SDATE02.DAT", longList);
    OpenFolder();
    // Only 365 dates are shown, so the list ends at December 30; the leap year's last day and all
    // the repeats are dropped.
    ASSERT_EQ(Entries().size(), 365);
    Click(kSave);
    EXPECT_EQ(dialogs.Messages(), QStringList({kSaved}));
    // 730 bytes: the 365 shown dates at two bytes each, written over the longer file.
    EXPECT_EQ(FileBytes("SDATE02.DAT"), Bytes(longList.begin(), longList.begin() + 730));
}

TEST_F(DateSave, SavedDatesComeBackInAnotherPage) {
    OpenFolder();
    Choose(kProgram, 2);
    AddDate(10, 1);
    AddDate(5, 1);
    Click(kSave);

    // A second page over the same dialogs and file system, as a later session would open the
    // folder; it finds program 2 and the dates in the order saved.
    pages::SpecialDatePage later(dialogs, fs);
    dialogs.AnswerFolder(QString::fromStdString(folder.path()));
    QTest::mouseClick(&ui::RequireControl<QPushButton>(&later, kOpenFolder), Qt::LeftButton);
    EXPECT_EQ(later.Editor().Program(), 2);
    EXPECT_EQ(later.Editor().Dates().size(), 2u);
    EXPECT_EQ(later.Editor().Dates()[0], (SpecialDate{10, 1}));
    EXPECT_EQ(later.Editor().Dates()[1], (SpecialDate{5, 1}));
}

// Every call of the save in turn fails: each time the error is shown with its cause, the old
// file stays as it was and the dates stay on the page for another try.
TEST_F(DateSave, AFailedSaveShowsTheErrorAndKeepsTheOldFileAndTheDates) {
    PutFile("SDATE01.DAT", {1, 1});
    OpenFolder();
    AddDate(2, 2);
    // Counts up from call 0: each pass fails one more call of the save, until a pass runs past the
    // save's last call and the save succeeds.
    for (std::size_t call = 0;; ++call) {
        SCOPED_TRACE(call);
        dialogs.ClearShown();
        // Reset clears the call count and any earlier fault, so call numbers count from this
        // save's first call.
        fs.Reset();
        fs.FailCall(call, FileErrorCause::HardIO);
        Click(kSave);
        if (!fs.FaultFired()) {
            EXPECT_EQ(dialogs.Messages(), QStringList({kSaved}));
            EXPECT_EQ(FileBytes("SDATE01.DAT"), Bytes({1, 1, 2, 2}));
            // At least one call must have failed, or the loop checked nothing.
            ASSERT_GT(call, 0u);
            break;
        }
        SCOPED_TRACE(fs.FiredCall());
        EXPECT_TRUE(dialogs.Messages().isEmpty());
        ASSERT_EQ(dialogs.FileErrors().size(), 1u);
        EXPECT_EQ(dialogs.FileErrors()[0].cause(), FileErrorCause::HardIO);
        EXPECT_EQ(FileBytes("SDATE01.DAT"), Bytes({1, 1}));
        // No temporary file is left beside the data file after the failed call.
        EXPECT_EQ(folder.Entries(), std::vector<std::string>({"SDATE01.DAT"}));
        // The page still holds the date loaded from the file and the one added, ready for another
        // save.
        EXPECT_EQ(Entries(), QStringList({"01月01日", "02月02日"}));
    }
}

// A card that keeps other bytes than it was given: the box says the write check failed, never
// "保存成功！", and the old file stays.
TEST_F(DateSave, ACardThatKeepsOtherBytesShowsTheWriteCheckFailure) {
    PutFile("SDATE01.DAT", {1, 1});
    OpenFolder();
    AddDate(2, 2);
    // From here the card keeps bytes other than those written, so the save's read-back finds a
    // difference.
    card.CorruptWrites();
    Click(kSave);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(dialogs.FileErrorTexts(),
              QStringList{QStringLiteral("写入校验失败：卡上读回的内容与写入的不同，这张卡可能已损坏。")});
    EXPECT_EQ(FileBytes("SDATE01.DAT"), Bytes({1, 1}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>({"SDATE01.DAT"}));
    EXPECT_EQ(Entries(), QStringList({"01月01日", "02月02日"}));
}

TEST_F(DateSave, AFolderThatVanishedShowsTheErrorInsteadOfSuccess) {
    const std::string gone = folder / "card";
    std::filesystem::create_directory(gone);
    OpenFolder(gone);
    // The folder disappears between opening and saving; the save must report an error rather than
    // recreate the folder, as the last line checks.
    std::filesystem::remove(gone);
    AddDate(4, 4);
    Click(kSave);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    ASSERT_EQ(dialogs.FileErrors().size(), 1u);
    EXPECT_FALSE(dialogs.FileErrorTexts().first().isEmpty());
    EXPECT_EQ(Entries(), QStringList({"04月04日"}));
    EXPECT_FALSE(std::filesystem::exists(gone));
}

TEST_F(DateSave, ExitClosesTheWindowWithoutSavingOrAsking) {
    PutFile("SDATE01.DAT", {1, 1});
    QWidget window;
    // The page is a child of the window, which deletes it with itself; exit must hide the parent
    // window, not only the page.
    auto* inner = new pages::SpecialDatePage(dialogs, fs, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dialogs.AnswerFolder(QString::fromStdString(folder.path()));
    QTest::mouseClick(&ui::RequireControl<QPushButton>(inner, kOpenFolder), Qt::LeftButton);
    QTest::mouseClick(&ui::RequireControl<QPushButton>(inner, kAddDate), Qt::LeftButton);
    QTest::mouseClick(&ui::RequireControl<QPushButton>(inner, kExit), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    // The added date is discarded: the file keeps its one old date.
    EXPECT_EQ(FileBytes("SDATE01.DAT"), Bytes({1, 1}));
}

}  // namespace
