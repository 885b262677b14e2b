/*
 * Builds bell rows from a typed or loaded timetable. The text box sits on the left, one tab of
 * bell settings per bell kind on the right, a message list below, and a replace or append choice.
 * Rules reads the three tabs into BellRules and SetRules fills them back. Outcome::Of parses the
 * text, generates bells and collects every message, and ShowPreview reruns it as the text and some
 * controls change. Generate accepts only when rows came out and the messages already shown match
 * the new ones, storing the rows and the replace choice as the result.
 */
#include "pages/bulk/TimetableDialog.h"

#include <QCheckBox>
#include <algorithm>
#include <variant>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "pages/bulk/BitsEditor.h"
#include "pages/bulk/BulkIds.h"
#include "pages/bulk/BulkTexts.h"
#include "pages/bulk/DialogButtons.h"
#include "pages/bulk/MusicListEditor.h"
#include "pages/overview/TaggedControl.h"

namespace pages {

using namespace bulk_ids;

namespace {


// Ids of a bell kind's controls, from its first.
enum BellControlId { kEnabled, kMinutes, kSeconds, kMusic, kZones, kWeekdays, kPower, kMedium, kIdsPerBell };

// The three bell kinds in tab order.
constexpr core::BellKind kBellKinds[] = {core::BellKind::Preparatory, core::BellKind::Start, core::BellKind::End};

const char* BellName(core::BellKind kind) {
    switch (kind) {
    case core::BellKind::Preparatory: return QT_TRANSLATE_NOOP("Bulk", "预备铃");
    case core::BellKind::Start: return QT_TRANSLATE_NOOP("Bulk", "上课铃");
    case core::BellKind::End: return QT_TRANSLATE_NOOP("Bulk", "下课铃");
    }
    // Not reached for the three kinds above; keeps every path returning.
    return "";
}

// A whole file's bytes as text, or the error that stopped the reading.
std::variant<std::string, core::FileError> ReadText(core::FileSystem& fs, const std::string& path) {
    auto opened = fs.Open(path, core::OpenMode::Read);
    // Each failure, whether opening, sizing or reading, is returned as the FileError itself so the
    // caller can show it.
    if (!opened.ok()) return *opened.error();
    core::File& file = **opened;
    const auto length = file.Length();
    if (!length.ok()) return *length.error();
    // A timetable is a page of text; a file far larger is no timetable.
    constexpr std::uint64_t kLargestTimetable = 1 << 20;
    std::string text(static_cast<std::size_t>(std::min<std::uint64_t>(*length, kLargestTimetable)), '\0');
    const auto read = core::ReadFully(
        file, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    if (!read.ok()) return *read.error();
    // Shrinks the text to the count actually read, in case the file gave fewer bytes than its
    // length.
    text.resize(*read);
    return text;
}

}  // namespace

TimetableDialog::TimetableDialog(ui::Dialogs& dialogs, core::FileSystem& fs, core::CardFileKind kind,
                                 QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_fs(fs), m_kind(kind) {
    setWindowTitle(QCoreApplication::translate("Bulk", "由作息表生成"));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QCoreApplication::translate("Bulk", "作息表（每行：名称, 开始, 结束，如“第一节, 08:00, 08:45”）："), this));
    m_text = Tagged(new QPlainTextEdit(this), kTimetableText);
    left->addWidget(m_text, 1);
    auto* load = Tagged(new QPushButton(QCoreApplication::translate("Bulk", "载入文件..."), this), kTimetableLoad);
    connect(load, &QPushButton::clicked, this, &TimetableDialog::Load);
    left->addWidget(load, 0, Qt::AlignLeft);
    columns->addLayout(left, 1);

    auto* bells = new QTabWidget(this);
    for (std::size_t k = 0; k < std::size(kBellKinds); ++k) {
        // Each tab gets a block of kIdsPerBell ids, which is 8 from the enum. Tab k starts at
        // kBellFirst + k * 8, so the start bell's enabled box is kBellFirst + 8.
        bells->addTab(MakeBellPage(kBellKinds[k], kBellFirst + static_cast<int>(k) * kIdsPerBell),
                      TranslatedBulk(BellName(kBellKinds[k])));
    }
    columns->addWidget(bells, 1);

    connect(m_text, &QPlainTextEdit::textChanged, this, &TimetableDialog::ShowPreview);
    m_errors = Tagged(new QListWidget(this), kTimetableErrors);
    m_errors->setMaximumHeight(80);
    layout->addWidget(m_errors);

    auto* placing = new QHBoxLayout;
    m_replace = Tagged(new QRadioButton(QCoreApplication::translate("Bulk", "替换"), this), kTimetableReplace);
    m_append = Tagged(new QRadioButton(QCoreApplication::translate("Bulk", "追加"), this), kTimetableAppend);
    m_replace->setChecked(true);
    placing->addWidget(m_replace);
    placing->addWidget(m_append);
    placing->addStretch();
    layout->addLayout(placing);
    AddDialogButtons(*this, *layout, QCoreApplication::translate("Bulk", "生成"));

    // Defaults: all three kinds ring, the preparatory bell 2 minutes early; the other fields keep
    // BellRules' own defaults.
    core::BellRules rules;
    rules.preparatory.enabled = true;
    rules.preparatory.minutesBefore = 2;
    rules.start.enabled = true;
    rules.end.enabled = true;
    // Filling the controls fires their change signals and so ShowPreview, which needs m_errors to
    // exist already; with the text box still empty, it only clears the list.
    SetRules(rules);
}

QWidget* TimetableDialog::MakeBellPage(core::BellKind kind, int firstId) {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // The tab's controls are kept in m_bells at the kind's own value, the slot Rules and SetRules
    // read back.
    BellControls& c = m_bells[static_cast<std::size_t>(kind)];
    c.enabled = Tagged(new QCheckBox(QCoreApplication::translate("Bulk", "响这种铃"), page), firstId + kEnabled);
    connect(c.enabled, &QCheckBox::toggled, this, &TimetableDialog::ShowPreview);
    form->addRow(c.enabled);
    // Only the preparatory bell has minutes before; RuleOf and ShowRule test the pointer before
    // using it.
    if (kind == core::BellKind::Preparatory) {
        c.minutesBefore = Tagged(new QSpinBox(page), firstId + kMinutes);
        c.minutesBefore->setRange(0, 120);
        connect(c.minutesBefore, &QSpinBox::valueChanged, this, &TimetableDialog::ShowPreview);
        form->addRow(QCoreApplication::translate("Bulk", "提前分钟："), c.minutesBefore);
    }
    c.seconds = Tagged(new QSpinBox(page), firstId + kSeconds);
    // Ringing lasts at least 1 second and at most 3600, one hour.
    c.seconds->setRange(1, 3600);
    connect(c.seconds, &QSpinBox::valueChanged, this, &TimetableDialog::ShowPreview);
    form->addRow(QCoreApplication::translate("Bulk", "响铃秒数："), c.seconds);
    c.music = Tagged(new MusicListEditor(m_dialogs, page), firstId + kMusic);
    form->addRow(QCoreApplication::translate("Bulk", "音乐文件："), c.music);
    c.zones = Tagged(new BitsEditor(ZoneChoices(), page), firstId + kZones);
    form->addRow(QCoreApplication::translate("Bulk", "分区："), c.zones);
    // Weekday boxes exist on general programs only; elsewhere RuleOf gives the rule weekdays of 0.
    if (m_kind == core::CardFileKind::GeneralSchedule) {
        c.weekdays = Tagged(new BitsEditor(WeekdayChoices(), page), firstId + kWeekdays);
        form->addRow(QCoreApplication::translate("Bulk", "星期："), c.weekdays);
    }
    c.power = Tagged(new BitsEditor(PowerChoices(), page), firstId + kPower);
    form->addRow(QCoreApplication::translate("Bulk", "电源："), c.power);
    c.medium = Tagged(new QComboBox(page), firstId + kMedium);
    c.medium->addItems(MediumChoices());
    form->addRow(QCoreApplication::translate("Bulk", "媒体："), c.medium);
    return page;
}

core::BellRule TimetableDialog::RuleOf(core::BellKind kind, const BellControls& c) const {
    core::BellRule rule{kind};
    rule.enabled = c.enabled->isChecked();
    if (c.minutesBefore) rule.minutesBefore = c.minutesBefore->value();
    rule.seconds = static_cast<std::uint32_t>(c.seconds->value());
    for (const QString& name : c.music->Names()) rule.music.push_back(name.toStdU16String());
    // Medium list index 1 means external; any other index means internal.
    rule.medium = c.medium->currentIndex() == 1 ? core::MusicSource::External : core::MusicSource::Internal;
    rule.zones = c.zones->Bits();
    rule.weekdays = c.weekdays ? c.weekdays->Bits() : 0;
    rule.power = c.power->Bits();
    return rule;
}

void TimetableDialog::ShowRule(const core::BellRule& rule, BellControls& c) {
    c.enabled->setChecked(rule.enabled);
    if (c.minutesBefore) c.minutesBefore->setValue(rule.minutesBefore);
    c.seconds->setValue(static_cast<int>(rule.seconds));
    QStringList names;
    for (const auto& name : rule.music) names << QString::fromStdU16String(name);
    c.music->SetNames(names);
    c.medium->setCurrentIndex(rule.medium == core::MusicSource::External ? 1 : 0);
    c.zones->SetBits(rule.zones);
    if (c.weekdays) c.weekdays->SetBits(rule.weekdays);
    c.power->SetBits(rule.power);
}

core::BellRules TimetableDialog::Rules() const {
    core::BellRules rules;
    rules.preparatory = RuleOf(core::BellKind::Preparatory, m_bells[0]);
    rules.start = RuleOf(core::BellKind::Start, m_bells[1]);
    rules.end = RuleOf(core::BellKind::End, m_bells[2]);
    return rules;
}

void TimetableDialog::SetRules(const core::BellRules& rules) {
    ShowRule(rules.preparatory, m_bells[0]);
    ShowRule(rules.start, m_bells[1]);
    ShowRule(rules.end, m_bells[2]);
}

void TimetableDialog::SetTimetableText(const QString& text) { m_text->setPlainText(text); }

// Checks the matching radio button; both share one parent, so the other unchecks itself.
void TimetableDialog::SetReplace(bool replace) { (replace ? m_replace : m_append)->setChecked(true); }

QStringList TimetableDialog::Errors() const {
    QStringList errors;
    for (int row = 0; row < m_errors->count(); ++row) errors << m_errors->item(row)->text();
    return errors;
}

void TimetableDialog::ShowErrors(const QStringList& errors) {
    m_errors->clear();
    m_errors->addItems(errors);
}

void TimetableDialog::Load() {
    const std::optional<QString> path =
        m_dialogs.AskOpenFile(this, QCoreApplication::translate("Bulk", "载入作息表"), QCoreApplication::translate("Bulk", "作息表 (*.csv *.txt)"));
    if (!path) return;
    const auto read = ReadText(m_fs, path->toStdString());
    if (const auto* error = std::get_if<core::FileError>(&read)) {
        m_dialogs.ShowFileError(this, *error);
        return;
    }
    const std::string& bytes = std::get<std::string>(read);
    // Bytes that are no text stay out of the box: the reading says why.
    const core::Timetable timetable = core::ParseTimetable(bytes);
    // Only a NotUtf8 error stops the loading; any other parse error is left for the preview once
    // the text is in the box.
    for (const core::TimetableError& error : timetable.errors) {
        if (error.problem == core::TimetableProblem::NotUtf8) {
            ShowErrors({TimetableErrorMessage(error)});
            return;
        }
    }
    // Setting the text fires textChanged, so the preview and its messages update at once.
    m_text->setPlainText(QString::fromUtf8(bytes));
}

// Gives the messages and rows of one run. Parse errors stop it before generation, and a refusal
// stops it with one message. Otherwise the dropped-bell notes are listed and rows is set.
TimetableDialog::Outcome TimetableDialog::Outcome::Of(const QString& text, const core::BellRules& rules,
                                                       core::CardFileKind kind) {
    Outcome outcome;
    const core::Timetable timetable = core::ParseTimetable(text.toStdString());
    for (const core::TimetableError& error : timetable.errors) outcome.lines << TimetableErrorMessage(error);
    // Any parse error means no bells are generated, and rows stays empty.
    if (!timetable.errors.empty()) return outcome;
    core::Generated generated = core::GenerateBells(timetable.periods, rules, kind);
    if (generated.refusal) {
        outcome.lines << DraftRefusalMessage(*generated.refusal);
        return outcome;
    }
    for (const core::DroppedBell& bell : generated.dropped) outcome.lines << DroppedBellMessage(bell, timetable.periods);
    outcome.rows = std::move(generated.rows);
    return outcome;
}

void TimetableDialog::ShowPreview() {
    // An empty box is no timetable yet, not a mistake.
    if (m_text->toPlainText().trimmed().isEmpty()) {
        ShowErrors({});
        return;
    }
    ShowErrors(Outcome::Of(m_text->toPlainText(), Rules(), m_kind).lines);
}

void TimetableDialog::Generate() {
    // Cleared first so a refused attempt leaves no result from an earlier one.
    m_result.reset();
    Outcome outcome = Outcome::Of(m_text->toPlainText(), Rules(), m_kind);
    // Bells that give way are generated only once the list has said so.
    const bool seen = outcome.lines == Errors();
    ShowErrors(outcome.lines);
    // When the list already shows exactly these messages, for instance from the live preview, one
    // click generates. Otherwise the click only shows them, and a second click with nothing
    // changed generates. With errors or a refusal there are no rows, and no click generates.
    if (!outcome.rows || !seen) return;
    // The result pairs the rows with whether Replace is checked.
    m_result = GeneratedBells{std::move(*outcome.rows), m_replace->isChecked()};
    QDialog::accept();
}

}  // namespace pages
