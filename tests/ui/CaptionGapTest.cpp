// Check boxes and radio buttons on a built page look exactly as they did when each carried the
// style sheet "spacing: Npx": the page's one style draws them pixel for pixel the same, checked
// or not, with a caption that fits its box and one that does not ("01" in a 20-unit box).
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>

#include <memory>

#include "tests/support/ui/QtPrinters.h"
#include "ui/DialogBuilder.h"
#include "ui/DialogFont.h"
#include "ui/DialogUnits.h"

using namespace ui;

namespace {

struct ButtonCase {
    const char* name;
    ControlKind kind;
    const char* caption;
    DialogBox box;
    bool checked;
};

const ButtonCase kCases[] = {
    {"Weekday", ControlKind::CheckBox, "星期日", {20, 78, 39, 13}, false},
    {"WeekdayChecked", ControlKind::CheckBox, "星期日", {20, 78, 39, 13}, true},
    {"ZoneWiderThanItsBox", ControlKind::CheckBox, "01", {49, 127, 20, 13}, true},
    {"Medium", ControlKind::AutoRadioButton, "外置SD卡", {87, 200, 53, 10}, true},
    {"MediumNotChosen", ControlKind::AutoRadioButton, "内存", {21, 200, 63, 10}, false},
};

// The button as it was made before: its own style sheet with the template gap.
std::unique_ptr<QAbstractButton> StyleSheetButton(const ButtonCase& c, QWidget* page) {
    const bool radio = c.kind == ControlKind::AutoRadioButton;
    std::unique_ptr<QAbstractButton> button;
    if (radio) button = std::make_unique<QRadioButton>(QString::fromUtf8(c.caption), page);
    else button = std::make_unique<QCheckBox>(QString::fromUtf8(c.caption), page);
    const int gap = (3 * DialogDpi(page) + 48) / 96;
    button->setStyleSheet(QStringLiteral("%1 { spacing: %2px; }")
                              .arg(QLatin1String(radio ? "QRadioButton" : "QCheckBox"))
                              .arg(gap));
    button->setGeometry(DialogBoxToPixels(c.box, DialogDpi(page)));
    return button;
}

class CaptionGap : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(CaptionGap, ButtonsLookAsUnderTheirFormerStyleSheet) {
    const ButtonCase& c = GetParam();
    QWidget page;
    const auto built = BuildDialog(&page, DialogTemplate{418, 390, {{1, c.kind, QString::fromUtf8(c.caption), c.box, TabStop}}});
    auto* button = qobject_cast<QAbstractButton*>(built.at(0));
    ASSERT_NE(button, nullptr);
    QWidget formerPage;
    formerPage.setFont(DialogFont());
    const auto former = StyleSheetButton(c, &formerPage);
    button->setChecked(c.checked);
    former->setChecked(c.checked);
    ASSERT_EQ(button->size(), former->size());
    EXPECT_EQ(button->grab().toImage(), former->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(Buttons, CaptionGap, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
