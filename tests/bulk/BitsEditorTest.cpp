// The check lists of the bulk tab (weekdays, zones, power outputs): only a click on a box changes
// it; opening, scrolling and closing the list never do.
#include <QAbstractItemView>
#include <QTest>
#include <QWheelEvent>

#include "pages/bulk/BitsEditor.h"
#include "pages/bulk/DraftColumns.h"

namespace bulktest {
namespace {

struct ListCase {
    const char* name;
    std::vector<pages::BitChoice> (*choices)();
    std::uint32_t bits;  // what the cell holds before the list is opened
};

void PrintTo(const ListCase& list, std::ostream* out) { *out << list.name; }

const ListCase kLists[] = {
    {"ZonesFirstTicked", pages::ZoneChoices, 0x0001},
    {"ZonesNoneTicked", pages::ZoneChoices, 0x0000},
    {"WeekdaysFirstUnticked", pages::WeekdayChoices, 0x007E},
    {"PowerNoneTicked", pages::PowerChoices, 0x0},
};

class BitsEditorTest : public ::testing::TestWithParam<ListCase> {
protected:
    void SetUp() override {
        editor.resize(200, 24);
        editor.show();
        editor.SetBits(GetParam().bits);
    }

    QWidget* Viewport() { return editor.view()->viewport(); }
    QPoint Box(int row) { return editor.view()->visualRect(editor.view()->model()->index(row, 0)).center(); }

    pages::BitsEditor editor{GetParam().choices()};
};

TEST_P(BitsEditorTest, OpeningTheListWithAShortOrLongPressChangesNothing) {
    for (const int held : {0, 800}) {
        SCOPED_TRACE(held);
        // The press opens the list on the closed control; its release falls on the box the list
        // puts under the pointer.
        QTest::mousePress(&editor, Qt::LeftButton);
        ASSERT_TRUE(editor.view()->isVisible());
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Box(0), held);
        EXPECT_EQ(editor.Bits(), GetParam().bits);
        QWheelEvent wheel(Box(1), Viewport()->mapToGlobal(Box(1)), {}, {0, -120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport(), &wheel);
        editor.hidePopup();
        EXPECT_EQ(editor.Bits(), GetParam().bits);
    }
}

TEST_P(BitsEditorTest, AClickOnABoxTogglesThatBoxAloneAndADragNone) {
    const std::uint32_t first = GetParam().choices().front().bit;
    editor.showPopup();
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Box(0));
    EXPECT_EQ(editor.Bits(), GetParam().bits ^ first);
    EXPECT_TRUE(editor.view()->isVisible()) << "the list stays open for the next box";
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Box(0));
    EXPECT_EQ(editor.Bits(), GetParam().bits);

    QTest::mousePress(Viewport(), Qt::LeftButton, {}, Box(0));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Box(1));
    EXPECT_EQ(editor.Bits(), GetParam().bits);
}

INSTANTIATE_TEST_SUITE_P(Lists, BitsEditorTest, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bulktest
