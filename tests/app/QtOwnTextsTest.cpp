// Qt's own texts follow the window's language: in the Chinese window the buttons of a message box
// and the labels of the file dialog are Chinese, not Qt's English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

#include "app/Translation.h"
#include "tests/support/ui/QtPrinters.h"
#include "ui/DialogBoxes.h"

namespace {

struct QtTextCase {
    const char* name;
    Language language;
    const char* ok;
    const char* cancel;
    const char* lookIn;
};

const QtTextCase kQtTextCases[] = {
    {"Chinese", Language::Chinese, "确定", "取消", "查找范围："},
    {"English", Language::English, "OK", "Cancel", "Look in:"},
};

class QtOwnTexts : public ::testing::TestWithParam<QtTextCase> {};

TEST_P(QtOwnTexts, FollowTheWindowsLanguage) {
    const QtTextCase& c = GetParam();
    const LanguageScope scope(c.language);
    ASSERT_TRUE(scope.Ok());

    // The window's message box, OK only, and a box with Qt's standard Cancel.
    const auto box = ui::MakeMessageBox(nullptr, QStringLiteral("信息提示框"), QStringLiteral("text"));
    EXPECT_EQ(box->button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QString::fromUtf8(c.ok));
    QMessageBox question(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                         QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(question.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
              QString::fromUtf8(c.cancel));

    // Qt's own file dialog, as the window uses it on every platform.
    QFileDialog dialog(nullptr, QStringLiteral("t"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text().remove(QLatin1Char('&')), QString::fromUtf8(c.lookIn));
}

INSTANTIATE_TEST_SUITE_P(Languages, QtOwnTexts, ::testing::ValuesIn(kQtTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
