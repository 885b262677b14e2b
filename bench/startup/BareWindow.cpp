// The yardstick for the tool's start-up: a bare Qt window of the tool's size, with three tabs of
// about as many standard controls as its three editing pages, that closes after its first paint.
// It uses Qt alone, so the difference to the real window is what the tool adds.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// The tool's window on a 96 dpi screen, and about what each of its three editing pages holds:
// the two schedule pages have some 80 controls each, the date page some 20.
constexpr int kWidth = 660;
constexpr int kHeight = 612;
constexpr int kTabs = 3;
constexpr int kFramesPerTab = 4;
constexpr int kLabelsPerTab = 13;
constexpr int kCombosPerTab = 9;
constexpr int kCheckBoxesPerTab = 19;
constexpr int kRadioButtonsPerTab = 1;
constexpr int kEditsPerTab = 1;
constexpr int kListsPerTab = 1;
constexpr int kButtonsPerTab = 9;

class FirstPaintCloses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }
};

// Adds `count` controls made by `make` to `page`, two to a row.
template <typename Make>
void Add(QWidget* page, int count, int& y, Make make) {
    for (int i = 0; i < count; ++i) {
        QWidget* control = make(i);
        control->setParent(page);
        control->move(i % 2 ? 320 : 8, y);
        if (i % 2) y += 24;
    }
    y += 24;
}

QWidget* Tab(QWidget* parent) {
    auto* page = new QWidget(parent);
    int y = 4;
    Add(page, kFramesPerTab, y, [](int i) {
        auto* frame = new QGroupBox(QStringLiteral("定时设置 %1").arg(i));
        frame->resize(300, 40);
        return frame;
    });
    Add(page, kLabelsPerTab, y, [](int i) { return new QLabel(QStringLiteral("开始时间 %1").arg(i)); });
    Add(page, kCombosPerTab, y, [](int i) {
        // Hours and minutes, as the time lists of the schedule pages.
        auto* combo = new QComboBox;
        for (int item = 0; item < (i % 2 ? 60 : 24); ++item)
            combo->addItem(QStringLiteral("%1").arg(item, 2, 10, QLatin1Char('0')));
        return combo;
    });
    Add(page, kCheckBoxesPerTab, y, [](int i) { return new QCheckBox(QStringLiteral("分区 %1").arg(i)); });
    Add(page, kRadioButtonsPerTab, y, [](int) { return new QRadioButton(QStringLiteral("外置SD卡")); });
    Add(page, kEditsPerTab, y, [](int) { return new QLineEdit; });
    Add(page, kListsPerTab, y, [](int) {
        auto* list = new QListWidget;
        list->addItems({QStringLiteral("上课.mp3"), QStringLiteral("下课.mp3")});
        list->resize(240, 60);
        return list;
    });
    Add(page, kButtonsPerTab, y, [](int i) { return new QPushButton(QStringLiteral("保存 %1").arg(i)); });
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog window;
    window.setFixedSize(kWidth, kHeight);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(10, 10, kWidth - 20, kHeight - 20);
    for (int tab = 0; tab < kTabs; ++tab) tabs->addTab(Tab(tabs), QStringLiteral("页 %1").arg(tab + 1));
    FirstPaintCloses closer;
    window.installEventFilter(&closer);
    window.show();
    return app.exec();
}
