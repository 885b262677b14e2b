// The music chooser starts in the save folder the first time, then where the person last went:
// the operator's music is on the card, not in the working folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/TempFolder.h"
#include "ui/SystemDialogs.h"

namespace {

// Runs `act` on the file dialog once it is open. One that never opens fails the test, and whatever
// dialog is open then is closed, so the test ends rather than waits for ever.
void WhenOpen(std::function<void(QFileDialog&)> act) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, ticks] {
        QFileDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* open = qobject_cast<QFileDialog*>(widget); open != nullptr && open->isVisible())
                dialog = open;
        }
        if (dialog == nullptr && ++*ticks < 500) return;
        timer->stop();
        timer->deleteLater();
        if (dialog != nullptr) {
            act(*dialog);
            return;
        }
        ADD_FAILURE() << "no file dialog opened";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    timer->start(10);
}

QString Canonical(const QString& path) { return QDir(path).canonicalPath(); }

TEST(MusicChooser, StartsInTheSaveFolderThenWhereTheLastOneEnded) {
    testsupport::TempFolder save;
    testsupport::TempFolder music;
    testsupport::WriteFileBytes(music / "bell.mp3", {1});
    const QString saveFolder = QString::fromStdString(save.path());
    const QString musicFolder = QString::fromStdString(music.path());
    ui::SystemDialogs dialogs(ui::DialogTexts{});

    QString startedIn;
    WhenOpen([&](QFileDialog& dialog) {
        startedIn = dialog.directory().absolutePath();
        dialog.setDirectory(musicFolder);
        dialog.selectFile(QStringLiteral("bell.mp3"));
        static_cast<QDialog&>(dialog).accept();  // as the button does
    });
    const QStringList chosen = dialogs.ChooseMusicFiles(nullptr, saveFolder);
    EXPECT_EQ(Canonical(startedIn), Canonical(saveFolder));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(Canonical(QFileInfo(chosen.front()).absolutePath()), Canonical(musicFolder));

    // The next one starts where that one ended, whatever the save folder; a cancel keeps it there.
    for (int time = 0; time < 2; ++time) {
        WhenOpen([&](QFileDialog& dialog) {
            startedIn = dialog.directory().absolutePath();
            dialog.reject();
        });
        EXPECT_TRUE(dialogs.ChooseMusicFiles(nullptr, saveFolder).isEmpty());
        EXPECT_EQ(Canonical(startedIn), Canonical(musicFolder));
    }
}

}  // namespace
