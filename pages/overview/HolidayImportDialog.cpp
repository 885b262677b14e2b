/*
 * Imports one year of holiday days, split into days off and make-up workdays, from a built-in
 * calendar or a calendar file into the card's special-date lists. Control runs ChooseBuiltIn or
 * LoadFile, then ShowCalendar, then ChooseYear, then ProposeLists and ShowDays, and ends in
 * Replan, which rebuilds m_plan through PlanImport and writes it out as the preview. Every control
 * change reruns Replan. m_days is the working copy the person edits by moving days between the two
 * sides. m_card is read at construction and read again after a write that does not succeed. Import
 * confirms, writes m_plan and accepts only when the write succeeds, while CheckOnly accepts
 * without writing.
 */
#include "pages/overview/HolidayImportDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/card/CardFiles.h"
#include "core/card/CardReader.h"
#include "core/check/Finding.h"
#include "core/holidays/BuiltInHolidays.h"
#include "core/holidays/HolidayFileReader.h"
#include "core/text/HolidayTexts.h"
#include "core/text/ProgramNames.h"
#include "pages/Messages.h"
#include "pages/overview/OverviewIds.h"
#include "pages/overview/TaggedControl.h"

namespace pages {

using namespace overview_ids;
using core::holidays::DayKind;

namespace {

// The core's holiday words as the window says them.
std::string HolidayWordInWindow(std::string_view key) {
    // The text is copied into a std::string because translate needs a nul-terminated char pointer,
    // which a string_view need not give.
    const std::string text(core::HolidayWord(key));
    return QCoreApplication::translate("Holidays", text.c_str()).toStdString();
}

QString HolidayText(std::string_view key) { return QString::fromStdString(HolidayWordInWindow(key)); }

QString ProgramText(int list) { return QCoreApplication::translate("Program", core::ProgramName(list)); }

QString FileName(core::CardFileId id) { return QString::fromStdString(core::CardFileName(id.kind, id.program)); }

// A date list is named by the card file name of the special-dates file with that index.
QString DateListName(int list) { return FileName({core::CardFileKind::SpecialDates, list}); }

// The month and day are narrowed to bytes with no range check here.
core::SpecialDate DateOf(const core::holidays::HolidayDay& day) {
    return {static_cast<std::uint8_t>(day.month), static_cast<std::uint8_t>(day.day)};
}

}  // namespace

// The card is read once into m_card here. List proposals and the preview are planned against this
// copy until a failed write reads it again.
HolidayImportDialog::HolidayImportDialog(ui::Dialogs& dialogs, core::FileSystem& fs, std::string folder,
                                         core::history::WriteRecorder recorder, QWidget* parent)
    : QDialog(parent),
      m_dialogs(dialogs),
      m_fs(fs),
      m_folder(std::move(folder)),
      m_recorder(std::move(recorder)),
      m_card(core::ReadCard(m_fs, m_folder)) {
    setWindowTitle(QCoreApplication::translate("HolidayImport", "导入节假日"));
    BuildControls();
    // The newest year built in is what an operator preparing next year's card wants.
    const std::vector<int> years = core::holidays::BuiltInYears();
    // With no built-in years, nothing is shown until a file is loaded.
    if (!years.empty()) ChooseBuiltIn(years.back());
}

void HolidayImportDialog::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    auto* sourceRow = new QHBoxLayout;
    m_source = Tagged(new QComboBox(this), kHolidaySource);
    const std::vector<int> years = core::holidays::BuiltInYears();
    // Built-in years are listed newest first, each with its year as item data. A loaded file later
    // gets data 0, which the source handler uses to tell it apart.
    for (auto year = years.rbegin(); year != years.rend(); ++year)
        m_source->addItem(HolidayText("built-in").arg(*year), *year);
    sourceRow->addWidget(m_source, 1);
    auto* file = Tagged(new QPushButton(QCoreApplication::translate("HolidayImport", "日历文件..."), this),
                        kHolidayFile);
    sourceRow->addWidget(file);
    form->addRow(QCoreApplication::translate("HolidayImport", "日历："), sourceRow);

    m_year = Tagged(new QComboBox(this), kHolidayYear);
    form->addRow(QCoreApplication::translate("HolidayImport", "年份："), m_year);

    m_offList = Tagged(new QComboBox(this), kHolidayOffList);
    m_workList = Tagged(new QComboBox(this), kHolidayWorkList);
    // The workday side can be left out, with data -1, which Choice turns into no work list. The
    // off side has no such entry, so it needs a real list.
    m_workList->addItem(QCoreApplication::translate("HolidayImport", "不导入"), -1);
    for (int list = 0; list < core::ProgramCount(core::CardFileKind::SpecialDates); ++list) {
        m_offList->addItem(ListTitle(list), list);
        m_workList->addItem(ListTitle(list), list);
    }
    form->addRow(QCoreApplication::translate("HolidayImport", "放假日期放入："), m_offList);
    form->addRow(QCoreApplication::translate("HolidayImport", "调休上班日期放入："), m_workList);

    auto* modeRow = new QHBoxLayout;
    m_mode = new QButtonGroup(this);
    auto* replace =
        Tagged(new QRadioButton(
                   QCoreApplication::translate("HolidayImport", "替换日期表（去掉不在日历上的日期）"), this),
               kHolidayReplace);
    auto* add = Tagged(new QRadioButton(QCoreApplication::translate("HolidayImport", "添加到日期表"), this),
                       kHolidayAdd);
    // The button ids are the ImportMode values, so Replan casts checkedId straight back to a mode.
    m_mode->addButton(replace, static_cast<int>(core::holidays::ImportMode::Replace));
    m_mode->addButton(add, static_cast<int>(core::holidays::ImportMode::Add));
    replace->setChecked(true);
    modeRow->addWidget(replace);
    modeRow->addWidget(add);
    modeRow->addStretch(1);
    form->addRow(QCoreApplication::translate("HolidayImport", "导入方式："), modeRow);

    m_silent = Tagged(new QCheckBox(HolidayText("silent"), this), kHolidaySilent);
    // Silence starts on, but Replan disables it whenever the off list's program has timers.
    m_silent->setChecked(true);
    form->addRow(QString(), m_silent);

    m_notes = Tagged(new QLabel(this), kHolidayNotes);
    layout->addWidget(m_notes);

    // The days off on the left, the make-up workdays on the right, moved across by the buttons
    // between them or by a double click.
    auto* sides = new QGridLayout;
    layout->addLayout(sides, 1);
    m_offTitle = new QLabel(this);
    m_workTitle = new QLabel(this);
    m_offDays = Tagged(new QListWidget(this), kHolidayOffDays);
    m_workDays = Tagged(new QListWidget(this), kHolidayWorkDays);
    // Extended selection lets the buttons move several days at once.
    for (QListWidget* list : {m_offDays, m_workDays})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* toWork = Tagged(new QPushButton(QCoreApplication::translate("HolidayImport", "调休上班 →"), this),
                          kHolidayToWork);
    auto* toOff =
        Tagged(new QPushButton(QCoreApplication::translate("HolidayImport", "← 放假"), this), kHolidayToOff);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(toWork);
    buttons->addWidget(toOff);
    buttons->addStretch(1);
    sides->addWidget(m_offTitle, 0, 0);
    sides->addWidget(m_workTitle, 0, 2);
    sides->addWidget(m_offDays, 1, 0);
    sides->addLayout(buttons, 1, 1);
    sides->addWidget(m_workDays, 1, 2);

    layout->addWidget(new QLabel(QCoreApplication::translate("HolidayImport", "导入后的日期表："), this));
    m_preview = Tagged(new QPlainTextEdit(this), kHolidayPreview);
    m_preview->setReadOnly(true);
    layout->addWidget(m_preview, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    m_import =
        Tagged(new QPushButton(QCoreApplication::translate("HolidayImport", "导入"), this), kHolidayImport);
    m_checkOnly = Tagged(new QPushButton(QCoreApplication::translate("HolidayImport", "只检查"), this),
                         kHolidayCheckOnly);
    m_checkOnly->setToolTip(
        QCoreApplication::translate("HolidayImport", "不写入，在检查结果中列出卡上与日历不符的日期"));
    auto* cancel =
        Tagged(new QPushButton(QCoreApplication::translate("HolidayImport", "取消"), this), kHolidayCancel);
    footer->addWidget(m_import);
    footer->addWidget(m_checkOnly);
    footer->addWidget(cancel);
    layout->addLayout(footer);
    resize(560, 620);

    // activated fires only on the person's picks, not on the setCurrentIndex calls in
    // ChooseBuiltIn or LoadFile. Data 0 means the loaded file, which is shown again from m_loaded,
    // so any days moved before are reset to the file's kinds.
    connect(m_source, &QComboBox::activated, this, [this](int index) {
        const int year = m_source->itemData(index).toInt();
        if (year > 0)
            ChooseBuiltIn(year);
        else if (m_loaded)
            ShowCalendar(m_loaded->first, m_loaded->second);
    });
    connect(file, &QPushButton::clicked, this, &HolidayImportDialog::ChooseFile);
    // Choosing a year reruns ChooseYear, which replaces m_days and so discards any moved days.
    connect(m_year, &QComboBox::activated, this, [this] { ChooseYear(); });
    // currentIndexChanged also fires on changes made in code; ProposeLists blocks it and leaves
    // the replanning to ShowDays.
    connect(m_offList, &QComboBox::currentIndexChanged, this, [this] { Replan(); });
    // A list the person picked stays picked when the year or the calendar changes.
    connect(m_offList, &QComboBox::activated, this, [this] { m_listsPicked = true; });
    connect(m_workList, &QComboBox::activated, this, [this] { m_listsPicked = true; });
    connect(m_workList, &QComboBox::currentIndexChanged, this, [this] { Replan(); });
    connect(m_mode, &QButtonGroup::idClicked, this, [this] { Replan(); });
    connect(m_silent, &QCheckBox::toggled, this, [this] { Replan(); });
    // The rows are collected before the first move, because each MoveDay rebuilds both lists and
    // loses the selection.
    const auto moveSelected = [this](QListWidget* list, DayKind kind) {
        QList<int> rows;
        for (const QListWidgetItem* item : list->selectedItems()) rows.append(list->row(item));
        // From the bottom up, so that the rows still to move keep their places.
        std::sort(rows.begin(), rows.end(), std::greater<>());
        for (const int row : rows) MoveDay(kind, row);
    };
    connect(toWork, &QPushButton::clicked, this,
            [this, moveSelected] { moveSelected(m_offDays, DayKind::Off); });
    connect(toOff, &QPushButton::clicked, this,
            [this, moveSelected] { moveSelected(m_workDays, DayKind::Work); });
    connect(m_offDays, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { MoveDay(DayKind::Off, m_offDays->row(item)); });
    connect(m_workDays, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { MoveDay(DayKind::Work, m_workDays->row(item)); });
    connect(m_import, &QPushButton::clicked, this, &HolidayImportDialog::Import);
    connect(m_checkOnly, &QPushButton::clicked, this, &HolidayImportDialog::CheckOnly);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString HolidayImportDialog::ListTitle(int list) const {
    return QCoreApplication::translate("HolidayImport", "%1（%2）")
        .arg(DateListName(list), ProgramText(list));
}

// A year without built-in data leaves the dialog as it is.
void HolidayImportDialog::ChooseBuiltIn(int year) {
    std::optional<core::holidays::HolidayFile> file = core::holidays::BuiltInHolidays(year);
    if (!file) return;
    m_source->setCurrentIndex(m_source->findData(year));
    ShowCalendar(HolidayText("built-in").arg(year), std::move(*file));
}

void HolidayImportDialog::ChooseFile() {
    const std::optional<QString> path = m_dialogs.AskOpenFile(
        this, QCoreApplication::translate("HolidayImport", "选择节假日日历"),
        QCoreApplication::translate("HolidayImport", "日历文件 (*.ics *.json);;所有文件 (*)"));
    // A cancelled or empty path loads nothing.
    if (path && !path->isEmpty()) LoadFile(path->toStdString());
}

// Returns whether the file became the calendar shown. On any failure a message is shown and the
// current calendar stays. A read error falls back to a generic error naming the path, a calendar
// that cannot be parsed shows its error text, and a file with no all-day holidays is refused.
bool HolidayImportDialog::LoadFile(const std::string& path) {
    const auto read = core::holidays::ReadHolidayFile(m_fs, path);
    if (!read.ok()) {
        m_dialogs.ShowFileError(this,
                                read.error().value_or(core::FileError(core::FileErrorCause::Generic, path)));
        return false;
    }
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    if (read->error) {
        m_dialogs.ShowMessage(this, QCoreApplication::translate("HolidayImport", "%1 不能导入：%2")
                                        .arg(name, QString::fromStdString(core::holidays::CalendarErrorText(
                                                       *read->error, HolidayWordInWindow))));
        return false;
    }
    if (read->holidays.days.empty()) {
        m_dialogs.ShowMessage(
            this, QCoreApplication::translate("HolidayImport", "%1 中没有全天的节假日。").arg(name));
        return false;
    }
    // The file stands in the list of calendars as the one chosen, before the built-in years.
    const int previous = m_source->findData(0);
    if (previous >= 0) m_source->removeItem(previous);
    m_source->insertItem(0, name, 0);
    m_source->setCurrentIndex(0);
    // m_loaded keeps the file as read, so picking it again in the source list shows it afresh.
    m_loaded.emplace(name, read->holidays);
    ShowCalendar(name, read->holidays);
    return true;
}

void HolidayImportDialog::ShowCalendar(const QString& name, core::holidays::HolidayFile file) {
    m_calendarName = name;
    m_file = std::move(file);
    const std::vector<int> years = core::holidays::YearsOf(m_file);
    m_year->clear();
    for (const int year : years) m_year->addItem(QString::number(year), year);
    // A calendar of several years starts at the latest: the one being prepared.
    if (!years.empty()) m_year->setCurrentIndex(m_year->count() - 1);
    // ChooseYear is called directly because clear and addItem do not emit activated.
    ChooseYear();
}

void HolidayImportDialog::ChooseYear() {
    const core::holidays::YearDays year = core::holidays::DaysOfYear(m_file, m_year->currentData().toInt());
    // The year's days replace m_days wholesale, so moves made for another year are not kept.
    m_days = year.days;
    QStringList notes;
    // Skipped events are counted over the whole file, days left out only for the year chosen. The
    // label is hidden when there is neither.
    if (m_file.skippedEvents > 0) notes << HolidayText("skipped").arg(m_file.skippedEvents);
    if (year.leftOut > 0) notes << HolidayText("left-out").arg(year.leftOut);
    m_notes->setText(notes.join(QCoreApplication::translate("HolidayImport", "；")));
    m_notes->setVisible(!notes.isEmpty());
    ProposeLists();
    ShowDays();
}

void HolidayImportDialog::ProposeLists() {
    // Once the person picks either list, proposals stop for the rest of the dialog's life, since
    // nothing resets m_listsPicked.
    if (m_listsPicked) return;
    // Never a list that holds other days (exam days, say), unless the person picks it.
    const std::optional<int> off = core::holidays::ProposedList(m_card, m_days, DayKind::Off);
    const std::optional<int> work = core::holidays::ListHolding(m_card, m_days, DayKind::Work, off);
    // The blockers keep each setCurrentIndex from running Replan before ShowDays runs it once.
    // With no proposal the off box is left empty, which Choice treats as no choice. A missing work
    // proposal finds the -1 "not imported" entry.
    const QSignalBlocker quietOff(m_offList), quietWork(m_workList);
    m_offList->setCurrentIndex(off ? m_offList->findData(*off) : -1);
    m_workList->setCurrentIndex(m_workList->findData(work.value_or(-1)));
}

// Gives the date text alone, or the date followed by a space and the holiday's name.
QString HolidayImportDialog::DayText(const core::holidays::HolidayDay& day) const {
    const QString date = QString::fromStdString(core::DateText(DateOf(day)));
    return day.name.empty() ? date : date + QLatin1Char(' ') + QString::fromStdString(day.name);
}

// Each item stores its index into m_days, so MoveDay finds its day whatever row it sits in. The
// lists keep m_days order, filtered by kind. Replan follows because the split may have changed.
void HolidayImportDialog::ShowDays() {
    m_offDays->clear();
    m_workDays->clear();
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        QListWidget* side = m_days[i].kind == DayKind::Off ? m_offDays : m_workDays;
        auto* item = new QListWidgetItem(DayText(m_days[i]), side);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    m_offTitle->setText(
        QCoreApplication::translate("HolidayImport", "放假（%1 天）").arg(m_offDays->count()));
    m_workTitle->setText(
        QCoreApplication::translate("HolidayImport", "调休上班（%1 天）").arg(m_workDays->count()));
    Replan();
}

// kind is the side the row is on, and the day is flipped to the other kind. A row with no item,
// such as -1, is ignored.
void HolidayImportDialog::MoveDay(DayKind kind, int row) {
    QListWidget* side = kind == DayKind::Off ? m_offDays : m_workDays;
    const QListWidgetItem* item = side->item(row);
    if (item == nullptr) return;
    auto& day = m_days[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
    day.kind = kind == DayKind::Off ? DayKind::Work : DayKind::Off;
    ShowDays();
}

// There is no choice without days or without an off list. workList stays unset for "not imported",
// and silence counts only while its box is enabled.
std::optional<CalendarChoice> HolidayImportDialog::Choice() const {
    if (m_days.empty() || m_offList->currentIndex() < 0) return std::nullopt;
    CalendarChoice choice;
    choice.name = m_calendarName;
    choice.year = m_year->currentData().toInt();
    choice.days = m_days;
    choice.offList = m_offList->currentData().toInt();
    if (const int work = m_workList->currentData().toInt(); work >= 0) choice.workList = work;
    choice.silentDaysOff = m_silent->isEnabled() && m_silent->isChecked();
    return choice;
}

// Each date takes the name of the first day in m_days with the same date and a non-empty name. A
// date that has none is shown as its plain date text.
QString HolidayImportDialog::DatesText(const std::vector<core::SpecialDate>& dates) const {
    QStringList texts;
    for (const core::SpecialDate& date : dates) {
        // The holiday's name beside its date, where the calendar gives one.
        const auto named = std::find_if(m_days.begin(), m_days.end(), [&](const auto& day) {
            return DateOf(day) == date && !day.name.empty();
        });
        texts << (named != m_days.end() ? DayText(*named) : QString::fromStdString(core::DateText(date)));
    }
    return texts.join(QCoreApplication::translate("HolidayImport", "、"));
}

void HolidayImportDialog::Replan() {
    // This guard makes Replan do nothing while the preview box does not exist yet.
    if (m_preview == nullptr) return;
    // A list whose program rings has bells on its days on purpose: silence is not offered there.
    const int offList = m_offList->currentData().toInt();
    // With no off list chosen, currentData reads 0, so list 0's program is looked up. The
    // currentIndex test keeps silence enabled in that case anyway.
    const core::CardFile& offProgram = m_card[{core::CardFileKind::SpecialSchedule, offList}];
    m_silent->setEnabled(m_offList->currentIndex() < 0 || offProgram.state != core::CardFileState::Read ||
                         offProgram.timers.empty());
    const std::optional<CalendarChoice> choice = Choice();
    // The plan is cleared every time, so nothing from an earlier choice outlives a choice that has
    // become empty.
    m_plan = {};
    QStringList lines;
    if (choice) {
        core::holidays::ImportChoice importChoice;
        importChoice.offList = choice->offList;
        importChoice.workList = choice->workList;
        importChoice.mode = static_cast<core::holidays::ImportMode>(m_mode->checkedId());
        importChoice.silentDaysOff = choice->silentDaysOff;
        m_plan = core::holidays::PlanImport(m_card, choice->days, importChoice);
    }
    if (!m_days.empty() && m_offList->currentIndex() < 0)
        lines << QCoreApplication::translate("HolidayImport", "每个日期表都有别的日期：请选择放假日期放入哪个日期表。");
    if (m_plan.refusal) {
        // Any refusal other than SameList or NoSuchList is reported as an unreadable list.
        const char* key = *m_plan.refusal == core::holidays::PlanRefusal::SameList ? "refusal.same-list"
                          : *m_plan.refusal == core::holidays::PlanRefusal::NoSuchList
                              ? "refusal.no-such-list"
                              : "refusal.list-unreadable";
        lines << HolidayText(key).arg(DateListName(m_plan.refusedList));
    }
    if (m_plan.silentProgram)
        lines << HolidayText("silent.program")
                     .arg(FileName({core::CardFileKind::SpecialSchedule, m_plan.silentProgram->program}));
    for (const core::holidays::ListPlan& list : m_plan.lists) {
        lines << QCoreApplication::translate("HolidayImport", "%1，%2：")
                     .arg(ListTitle(list.list),
                          list.takes == DayKind::Off
                              ? QCoreApplication::translate("HolidayImport", "放假")
                              : QCoreApplication::translate("HolidayImport", "调休上班"));
        // QT_TRANSLATE_NOOP only marks these texts for translation. They are translated in the
        // loop below, with the day count and the dates filled in.
        const std::pair<const char*, const std::vector<core::SpecialDate>*> parts[] = {
            {QT_TRANSLATE_NOOP("HolidayImport", "  新增 %1 天：%2"), &list.added},
            {QT_TRANSLATE_NOOP("HolidayImport", "  删除 %1 天：%2"), &list.removed},
            {QT_TRANSLATE_NOOP("HolidayImport", "  保留 %1 天：%2"), &list.kept},
        };
        for (const auto& [text, dates] : parts) {
            if (!dates->empty())
                lines << QCoreApplication::translate("HolidayImport", text)
                             .arg(dates->size())
                             .arg(DatesText(*dates));
        }
        // A list with no added or removed days says so rather than staying silent.
        if (!list.Changed()) lines << QCoreApplication::translate("HolidayImport", "  不变");
    }
    for (const core::holidays::Conflict& conflict : m_plan.conflicts) {
        switch (conflict.kind) {
        case core::holidays::ConflictKind::InTwoLists:
            lines << HolidayText("conflict.in-two-lists")
                         .arg(QString::fromStdString(
                                  core::DateText(conflict.date.value_or(core::SpecialDate{}))),
                              DateListName(conflict.list), DateListName(conflict.otherList.value_or(0)));
            break;
        case core::holidays::ConflictKind::ListWithoutProgram:
            lines << HolidayText("conflict.list-without-program").arg(ListTitle(conflict.list));
            break;
        case core::holidays::ConflictKind::TooManyDays:
            lines << HolidayText("conflict.too-many-days").arg(ListTitle(conflict.list)).arg(conflict.count);
            break;
        case core::holidays::ConflictKind::ProgramRings:
            lines << HolidayText("conflict.program-rings")
                         .arg(FileName({core::CardFileKind::SpecialSchedule, conflict.list}));
            break;
        }
    }
    m_preview->setPlainText(lines.join(QLatin1Char('\n')));
    // Import needs a plan it can write that changes something, while a check needs only a choice.
    m_import->setEnabled(m_plan.CanWrite() && m_plan.Changes());
    m_checkOnly->setEnabled(choice.has_value());
}

// An empty preview gives one empty line, not an empty list.
QStringList HolidayImportDialog::PreviewLines() const {
    return m_preview->toPlainText().split(QLatin1Char('\n'));
}

void HolidayImportDialog::Import() {
    // The guard is repeated because Import may run without the button.
    if (!m_plan.CanWrite() || !m_plan.Changes()) return;
    // Days not in the calendar (exam days, last year's moved days) go only on the person's word.
    QStringList removed;
    // Days that Replace would take off a list are confirmed first. Conflicts get a second
    // confirmation, and either refusal leaves the card untouched.
    for (const core::holidays::RemovedDays& list : core::holidays::DaysRemoved(m_plan))
        removed << QCoreApplication::translate("HolidayImport", "%1：%2").arg(ListTitle(list.list), DatesText(list.dates));
    if (!removed.isEmpty() &&
        !m_dialogs.Confirm(this, QCoreApplication::translate("HolidayImport", "替换会删除这些不在日历上的日期：\n%1\n仍然导入吗？")
                                     .arg(removed.join(QLatin1Char('\n')))))
        return;
    if (!m_plan.conflicts.empty() &&
        !m_dialogs.Confirm(
            this, QCoreApplication::translate("HolidayImport", "导入后有 %1 个冲突（见预览）。仍然导入吗？")
                      .arg(m_plan.conflicts.size())))
        return;
    const core::holidays::ImportWrite written =
        core::holidays::WriteImport(m_fs, m_folder, m_plan, m_recorder);
    if (ReportWrite(written)) {
        m_imported = true;
        accept();
        return;
    }
    // Whatever happened, the preview is made again from what the card holds now.
    m_card = core::ReadCard(m_fs, m_folder);
    Replan();
}

// Returns true only when the import was written in full. Settlement messages come first in every
// case. A file changed meanwhile or a failure stops with a message, and a refused write stops
// quietly. Only success lists the written files, after any note about a missing history copy.
bool HolidayImportDialog::ReportWrite(const core::holidays::ImportWrite& written) {
    for (const QString& settled : SettlementMessages(written.settled)) m_dialogs.ShowMessage(this, settled);
    if (written.changedMeanwhile) {
        m_dialogs.ShowMessage(this, HolidayText("changed-meanwhile").arg(FileName(*written.changedMeanwhile)));
        return false;
    }
    if (written.failure) {
        // The error names the last file written or, when none was, the date file of the first list
        // in the plan.
        const core::CardFileId file = written.written.empty()
                                          ? core::CardFileId{core::CardFileKind::SpecialDates, m_plan.lists.front().list}
                                          : written.written.back();
        m_dialogs.ShowFileError(this, written.failure->error.value_or(core::FileError(
                                          core::FileErrorCause::Generic,
                                          core::CardFilePath(m_folder, file.kind, file.program))));
        // The message says whether the written lists were put back or the import was left
        // incomplete, then names any files other programs changed, which were not touched.
        QString what = written.rolledBack
                           ? QCoreApplication::translate("HolidayImport",
                                                         "已写入的日期表又改回了原来的内容，节假日没有导入。")
                           : QCoreApplication::translate("HolidayImport", "节假日没有全部导入。");
        if (!written.left.empty()) {
            QStringList left;
            for (const std::string& file : written.left) left << QString::fromStdString(file);
            what += QCoreApplication::translate("HolidayImport", "这些文件已被其他程序修改，保持原样：%1")
                        .arg(left.join(QCoreApplication::translate("HolidayImport", "、")));
        }
        m_dialogs.ShowMessage(this, what);
        return false;
    }
    if (written.refused) return false;
    if (written.noHistoryCopy) m_dialogs.ShowMessage(this, NoHistoryCopyMessage());
    QStringList files;
    for (const core::CardFileId file : written.written) files << FileName(file);
    m_dialogs.ShowMessage(this, QCoreApplication::translate("HolidayImport", "节假日已导入：%1。")
                                    .arg(files.join(QCoreApplication::translate("HolidayImport", "、"))));
    return true;
}

void HolidayImportDialog::CheckOnly() {
    // Accepts without writing when there is a choice; m_imported stays false, which tells a check
    // apart from an import.
    if (Choice()) accept();
}

}  // namespace pages
