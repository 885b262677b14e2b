#pragma once

#include <QLineEdit>
#include <QTime>
#include <optional>

namespace pages {

// A time of day as a person types or pastes it: 7:20, 07:20, 07:20:00, 0720 or 072000 are all
// 07:20:00. Shown whole as HH:mm:ss. A text that is no time gives none, never another time.
class TimeField : public QLineEdit {
    Q_OBJECT

public:
    explicit TimeField(QWidget* parent = nullptr);

    void SetTime(const QTime& time);
    // The time typed; nothing while the text is no time.
    std::optional<QTime> Time() const;
    // Wide enough for the whole of "00:00:00".
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
};

// What a person is told when `typed` is no time.
QString NotATimeMessage(const QString& typed);

}  // namespace pages
