/*
 * Tests the main window through the MainWindowTest fixture's window and scripted dialogs: tab
 * titles, sizes at 96 dpi, which pages are shown, pages made on first show, the date page keeping
 * its state across tab changes, the icon, and where the focus goes. Tabs are switched through
 * ClickTab, and pages are read through their controls by id, as a person would see them.
 */
#include <QComboBox>
#include <QIcon>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "MainWindowFixture.h"
#include "app/AppIcon.h"
#include "pages/dates/DateControlIds.h"
#include "pages/overview/OverviewPage.h"
#include "tests/support/ui/QtPrinters.h"
#include "ui/DialogUnits.h"

namespace {

TEST_F(MainWindowTest, OpensOnTheGeneralTabWithOnlyItsPageShown) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("时程播放器使用工具"));
    // Three more tabs follow the overview tab, whose index kOverviewTab comes from the fixture.
    ASSERT_EQ(Bar().count(), kOverviewTab + 3);
    EXPECT_EQ(Bar().tabText(0), QStringLiteral("一般时程设置"));
    EXPECT_EQ(Bar().tabText(1), QStringLiteral("特殊时程设置"));
    EXPECT_EQ(Bar().tabText(2), QStringLiteral("特殊日期设置"));
    EXPECT_EQ(Bar().tabText(kOverviewTab), QStringLiteral("全卡总览"));
    EXPECT_EQ(Bar().tabText(kOverviewTab + 1), QStringLiteral("批量编辑"));
    EXPECT_EQ(Bar().tabText(kOverviewTab + 2), QStringLiteral("作息方案"));
    EXPECT_EQ(Bar().currentIndex(), 0);
    EXPECT_EQ(VisiblePages(), std::vector<int>{0});
}

TEST_F(MainWindowTest, ClientAreaAndTabStripFollowTheTemplate) {
    ASSERT_EQ(ui::DialogDpi(&window), 96) << "the pixel figures below are those of 96 dpi";
    EXPECT_EQ(window.size(), QSize(660, 612));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the frame is not resizable";
    EXPECT_EQ(window.Tabs().geometry(), QRect(11, 11, 627, 591));
    EXPECT_EQ(ui::ControlId(&window.Tabs()), 1000);
    EXPECT_EQ(window.Tabs().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Bar().focusPolicy(), Qt::NoFocus);
}

TEST_F(MainWindowTest, IsWiderOnlyWhileTheBulkOrThePlanTabIsShown) {
    const QSize narrow = window.size();
    // Each wide tab widens the window to 930 and keeps it fixed in size. Going back to tab 0
    // restores the narrow size and the tab strip's geometry.
    for (const int wide : {kOverviewTab + 1, kOverviewTab + 2}) {
        ClickTab(wide);
        EXPECT_EQ(window.size(), QSize(930, 612));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.Page(wide)->geometry(), window.Tabs().PageRect());
        ClickTab(0);
        EXPECT_EQ(window.size(), narrow);
        EXPECT_EQ(window.Tabs().geometry(), QRect(11, 11, 627, 591));
    }
}

// The overview and the bulk editor are made when first shown: a start on the general tab does
// not pay for them, and their controls are shown with them.
TEST_F(MainWindowTest, TabsNotOnScreenAreMadeWhenFirstShown) {
    // The cast reaches Built(), which the overview tab's page offers.
    auto& overview = *static_cast<pages::OverviewPage*>(window.Page(kOverviewTab));
    EXPECT_FALSE(overview.Built());
    EXPECT_FALSE(window.BulkPage().Built());
    ClickTab(kOverviewTab);
    ASSERT_TRUE(overview.Built());
    EXPECT_FALSE(window.BulkPage().Built());
    // Each kind of control is looked for among the overview's direct children and must be visible
    // once its tab is shown.
    for (const char* shown : {"QLineEdit", "QTabWidget", "QPushButton"}) {
        SCOPED_TRACE(shown);
        const auto controls = overview.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto of = std::ranges::find_if(controls, [&](QWidget* c) { return c->inherits(shown); });
        ASSERT_NE(of, controls.end());
        EXPECT_TRUE((*of)->isVisible());
    }
    ClickTab(kOverviewTab + 1);
    EXPECT_TRUE(window.BulkPage().Built());
}

TEST_F(MainWindowTest, PagesLieOnOneRectangleInsideTheTabStrip) {
    const TabStrip& strip = window.Tabs();
    for (int tab = 0; tab < kTabCount; ++tab) {
        SCOPED_TRACE(tab);
        const QWidget* page = window.Page(tab);
        EXPECT_EQ(page->parentWidget(), &strip);
        // Every page sits at (1, 20) in the strip and reaches one pixel short of the strip's right
        // and bottom edges.
        EXPECT_EQ(page->geometry().topLeft(), QPoint(1, 20));
        EXPECT_EQ(page->geometry().right(), strip.width() - 1);
        EXPECT_EQ(page->geometry().bottom(), strip.height() - 1);
    }
}

TEST_F(MainWindowTest, EveryTabChangeShowsExactlyOnePage) {
    for (int tab : {1, 2, 0, 2, 1, 0}) {
        SCOPED_TRACE(tab);
        ClickTab(tab);
        EXPECT_EQ(VisiblePages(), std::vector<int>{tab});
    }
}

// What a person does on the date page, read back through its controls.
struct DatePageState {
    QString savePath;
    int program;
    int month;
    int day;
    QStringList dates;
    // The defaulted comparison lets EXPECT_EQ compare a whole page state, and PrintTo below makes
    // a failure readable.
    bool operator==(const DatePageState&) const = default;
};

void PrintTo(const DatePageState& state, std::ostream* out) {
    *out << "folder \"" << state.savePath.toStdString() << "\", program " << state.program << ", month "
         << state.month << ", day " << state.day << ", dates \"" << state.dates.join(' ').toStdString()
         << '"';
}

DatePageState StateOf(const QWidget& page) {
    using namespace pages::date_ids;
    using namespace core;
    DatePageState state{ui::RequireControl<QLineEdit>(&page, kSavePath).text(),
                        ui::RequireControl<QComboBox>(&page, kProgram).currentIndex(),
                        ui::RequireControl<QComboBox>(&page, kMonth).currentIndex(),
                        ui::RequireControl<QComboBox>(&page, kDay).currentIndex(),
                        {}};
    const auto& list = ui::RequireControl<QListWidget>(&page, kDateList);
    for (int row = 0; row < list.count(); ++row) state.dates << list.item(row)->text();
    return state;
}

TEST_F(MainWindowTest, AHiddenPageKeepsItsState) {
    using namespace pages::date_ids;
    using namespace core;
    QWidget& page = *window.Page(2);
    ClickTab(2);
    dialogs.AnswerFolder(QStringLiteral("/card"));
    ui::RequireControl<QPushButton>(&page, kOpenFolder).click();
    auto& program = ui::RequireControl<QComboBox>(&page, kProgram);
    // activated is sent by hand because setCurrentIndex does not emit it; month and day are only
    // set, without the signal, before the add.
    program.setCurrentIndex(2);
    emit program.activated(2);
    ui::RequireControl<QComboBox>(&page, kMonth).setCurrentIndex(2);
    ui::RequireControl<QComboBox>(&page, kDay).setCurrentIndex(7);
    ui::RequireControl<QPushButton>(&page, kAddDate).click();
    const DatePageState before = StateOf(page);
    // Month index 2 and day index 7 show as 03 and 08, so both lists start at 1.
    ASSERT_EQ(before, (DatePageState{"/card", 2, 2, 7, {"03月08日"}}));

    ClickTab(0);
    ClickTab(2);
    EXPECT_EQ(StateOf(page), before);
    // Switching tabs away and back showed no message.
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(MainWindowTest, WindowAndApplicationCarryTheIconIn16And32Pixels) {
    for (const QIcon& icon : {AppIcon(), window.windowIcon()}) {
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
        EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    }
    for (int size : {16, 32}) {
        // Drawn, not blank: opaque pixels in the middle, a transparent corner.
        const QImage image = AppIcon().pixmap(size).toImage();
        // At 16 pixels the sampled point is (6, 6), and at 32 it is (13, 13); the top right corner
        // pixel must be transparent.
        EXPECT_EQ(qAlpha(image.pixel(size * 13 / 32, size * 13 / 32)), 255) << size;
        EXPECT_EQ(qAlpha(image.pixel(size - 1, 0)), 0) << size;
    }
}

// The overview, made when first shown, takes the focus as it did when it was made at the start:
// a person who clicks its tab reaches its first control with the keyboard.
TEST_F(MainWindowTest, TheOverviewFirstShownTakesTheFocus) {
    // Focus starts on tab 0's first control, so the check shows that the overview took the focus
    // rather than finding it unclaimed.
    FocusFirstTabStop(0);
    ClickTab(kOverviewTab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(window.Page(kOverviewTab)->isAncestorOf(focus)) << focus->metaObject()->className();
}

}  // namespace
