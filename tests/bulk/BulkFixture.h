#pragma once

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptedBulkDialogs.h"
#include "ScriptedDialogs.h"
#include "app/MainWindow.h"
#include "core/editing/ProgramDraft.h"
#include "pages/bulk/BulkPage.h"
#include "pages/bulk/DraftColumns.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace bulktest {

inline constexpr core::CardFileId kSch01{core::CardFileKind::GeneralSchedule, 0};
inline constexpr core::CardFileId kSpsch01{core::CardFileKind::SpecialSchedule, 0};

// SCH01.DAT of the sample card: 1 music 08:00:00-08:00:20 Mon-Fri (a.mp3), 2 radio 12:00-12:30
// Mon-Fri at 90.1MHz, 3 power 18:00-18:05 every day.
std::vector<core::TimerData> SampleTimers();
core::TimerData Timer(std::uint16_t mode, int fromHour, int fromMinute, int toHour, int toMinute,
                      std::uint32_t weekdays);

// The main window on the real file system with scripted dialogs, shown and active, the sample
// card in a temporary folder and the card's history in another.
class BulkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    pages::BulkPage& Page() { return window->BulkPage(); }
    QAbstractItemModel& Model();
    void ShowBulk();
    // Shows the tab and opens the sample card with its folder button, as a person does.
    void OpenCard();
    // The draft of a program as its file holds it now, to repeat a test's operations on.
    core::ProgramDraft Reference(core::CardFileId program = kSch01) const;
    std::vector<std::uint8_t> FileBytes(core::CardFileId program = kSch01) const;
    // Edits a cell through the table's delegate as a person does: the cell's editor is made,
    // shown the cell's value, changed by `change` and committed.
    void EditCell(int row, pages::DraftColumn column, const std::function<void(QWidget*)>& change);
    QString Cell(int row, pages::DraftColumn column);
    QString TabText() const;

    template <class W>
    W& Control(int id) {
        for (W* control : Page().findChildren<W*>()) {
            if (control->property("controlId").toInt() == id) return *control;
        }
        throw std::logic_error("no bulk control " + std::to_string(id));
    }

    testsupport::TempFolder history;
    testsupport::ScopedEnvironment environment{"TAVREL_HISTORY", history.path()};
    testsupport::TempFolder card;
    testing_support::ScriptedDialogs dialogs;
    ScriptedBulkDialogs bulk{dialogs, core::SystemFileSystem()};
    std::unique_ptr<MainWindow> window;
};

}  // namespace bulktest
