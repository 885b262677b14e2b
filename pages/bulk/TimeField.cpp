/*
 * Provides a line edit for times of day. SetTime writes HH:mm:ss, and Time parses the trimmed text
 * with the core time reader, giving nothing for text it rejects.
 */
#include "pages/bulk/TimeField.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionFrame>

#include "core/editing/TableText.h"

namespace pages {

TimeField::TimeField(QWidget* parent) : QLineEdit(parent) {}

void TimeField::SetTime(const QTime& time) { setText(time.toString(QStringLiteral("HH:mm:ss"))); }

std::optional<QTime> TimeField::Time() const {
    const auto time = core::ReadTimeOfDay(text().trimmed().toStdString());
    if (!time) return std::nullopt;
    return QTime(time->hour, time->minute, time->second);
}

QSize TimeField::minimumSizeHint() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Room for "00:00:00" plus two average characters, passed through the style so the line edit's
    // frame is added.
    const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 2 * fontMetrics().averageCharWidth(),
                     fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

// Never narrower than the time text, yet as large as the base's own minimum when that is larger.
QSize TimeField::sizeHint() const { return minimumSizeHint().expandedTo(QLineEdit::minimumSizeHint()); }

QString NotATimeMessage(const QString& typed) {
    return QCoreApplication::translate("Bulk", "“%1”不是时间，没有改动。请按 07:20、07:20:00 或 0720 这样输入。").arg(typed);
}

}  // namespace pages
