/*
 * Turns the core's refusals, errors and questions into the window's sentences. Each one looks up a
 * template with QCoreApplication::translate under the context "Draft" or "Bulk" and fills its
 * placeholders with row numbers, lines, times or program names. Filled lets templates with and
 * without a %1 take the same path. ProgramChoiceText is shared by the program list and the
 * unsaved-changes question, so both name a program alike.
 */
#include "pages/bulk/BulkTexts.h"

#include <QCoreApplication>

#include "core/editing/DraftTexts.h"
#include "core/editing/TableText.h"
#include "core/text/ProgramNames.h"

namespace pages {

namespace {

// A template with %1 gets `argument` there; one without stays as it is.
QString Filled(const QString& text, const QString& argument) {
    // QString::arg on a text with no placeholder leaves it unchanged but prints a run-time
    // warning; checking for %1 first keeps templates that have no place for the argument quiet.
    return text.contains(QLatin1String("%1")) ? text.arg(argument) : text;
}

}  // namespace

QString TranslatedBulk(const char* text) { return QCoreApplication::translate("Bulk", text); }

QString DraftRefusalMessage(const core::DraftRefusal& refusal) {
    // The refused rows go into the sentence as one text, the one RowNumbersText makes of them.
    return Filled(QCoreApplication::translate("Draft", core::DraftProblemTemplate(refusal.problem)),
                  QString::fromStdString(core::RowNumbersText(refusal.rows)));
}

QString TimetableErrorMessage(const core::TimetableError& error) {
    return Filled(QCoreApplication::translate("Draft", core::TimetableProblemTemplate(error.problem)),
                  QString::number(error.line));
}

QString NearbyRowsQuestion(std::span<const core::TimerData> rows, std::span<const std::size_t> near) {
    QStringList named;
    for (const std::size_t row : near) {
        // row + 1 turns the zero-based index into the number the table shows: near {3} is named 第
        // 4 行 with that timer's start time in brackets.
        named << QCoreApplication::translate("Bulk", "第 %1 行（%2）")
                     .arg(row + 1)
                     .arg(QString::fromStdString(core::TimeOfDayText(core::StartOf(rows[row].record))));
    }
    // The named rows are joined with the translated list separator "、" into the single %1 of the
    // question.
    return QCoreApplication::translate("Bulk", "选中的定时前后 10 分钟内还有没选中的定时：%1。也一起平移吗？")
        .arg(named.join(QCoreApplication::translate("Bulk", "、")));
}

QString DroppedBellMessage(const core::DroppedBell& bell, std::span<const core::Period> periods) {
    const auto nameOf = [&](std::size_t p) {
        // A period index outside `periods` gives an empty name rather than reading past the span.
        return p < periods.size() ? QString::fromStdString(periods[p].name) : QString();
    };
    const auto bellName = [](core::BellKind kind) { return QCoreApplication::translate("Draft", core::BellKindName(kind)); };
    const QString text = QCoreApplication::translate("Draft", core::DroppedBellTemplate(bell));
    const QString at = QString::fromStdString(core::TimeOfDayText(bell.at));
    // The template that DroppedBellTemplate picks decides the places: without byBell four values
    // fill %1 to %4, and with it the bell kind of `by` fills %5 as well.
    if (!bell.byBell) return text.arg(nameOf(bell.period), bellName(bell.kind), at, nameOf(bell.by));
    return text.arg(nameOf(bell.period), bellName(bell.kind), at, nameOf(bell.by), bellName(*bell.byBell));
}

QString RowTextErrorMessage(const core::RowTextError& error) {
    // The first arg puts the line into the lowest placeholder; a nonzero column then fills the
    // next one, while column 0 leaves the text with the line only.
    const QString text = QCoreApplication::translate("Draft", core::RowTextErrorTemplate(error)).arg(error.line);
    return error.column == 0 ? text : text.arg(error.column);
}

QStringList RowTextErrorMessages(const std::vector<core::RowTextError>& errors) {
    QStringList messages;
    for (const core::RowTextError& error : errors) messages << RowTextErrorMessage(error);
    return messages;
}

QString ProgramChoiceText(core::CardFileId file) {
    const QString program = QCoreApplication::translate("Program", core::ProgramName(file.program));
    // Any kind other than SpecialSchedule is named 普通.
    return file.kind == core::CardFileKind::SpecialSchedule
               ? QCoreApplication::translate("Bulk", "特殊 · %1").arg(program)
               : QCoreApplication::translate("Bulk", "普通 · %1").arg(program);
}

QString UnsavedQuestion(core::CardFileId file) {
    return QCoreApplication::translate("Bulk", "%1 有未保存的修改。要保存吗？").arg(ProgramChoiceText(file));
}

}  // namespace pages
