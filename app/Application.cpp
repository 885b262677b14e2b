#include "app/Application.h"

#include <QEvent>
#include <QTimer>
#include <optional>

#include "app/AppIcon.h"
#include "app/AppTexts.h"
#include "app/MainWindow.h"
#include "core/fs/FileSystem.h"
#include "ui/SystemDialogs.h"

namespace {

// Closes the window once it has been painted the first time: a start that is checked or timed
// (scripts/bench) ends where a person would see the window.
class CloseAfterFirstPaint : public QObject {
public:
    explicit CloseAfterFirstPaint(QDialog& window) : m_window(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            QTimer::singleShot(0, &m_window, &QDialog::reject);
        }
        return false;
    }

private:
    QDialog& m_window;
};

}  // namespace

Application::Application(char* programName, Language language)
    : m_argv{programName, nullptr}, m_app(m_argc, m_argv), m_language(language) {
    QApplication::setWindowIcon(AppIcon());
    if (!m_language.Ok()) qWarning("The English translation could not be loaded; the window speaks Chinese.");
}

void Application::Run(bool quitAfterStart) {
    ui::SystemDialogs dialogs(ApplicationDialogTexts());
    MainWindow window(dialogs, core::SystemFileSystem());
    std::optional<CloseAfterFirstPaint> closer;
    if (quitAfterStart) closer.emplace(window);
    window.exec();  // how the window was closed does not matter
}
