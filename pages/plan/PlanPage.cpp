/*
 * Edits a bell plan held in a PlanDraft, checks it, shows what each day of the year rings, and
 * writes the compiled result to a card folder; the Qt controls are built only when first needed.
 * ShowDraft and ShowTimetable copy the draft into the controls with m_showing set, so the change
 * signals this raises are ignored; Collect and CollectTimetable copy the controls back. Each edit
 * goes through Changed, which collects, and then Prepare recompiles into m_prepared. The problem
 * line, calendar colours, chosen day and card preview all read m_prepared. m_timetable names the
 * timetable on show and must be collected before it changes.
 */
#include "pages/plan/PlanPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/card/CardFiles.h"
#include "core/cardjson/CardImage.h"
#include "core/cardjson/Names.h"
#include "core/editing/TableText.h"
#include "core/fs/AtomicReplace.h"
#include "core/fs/Path.h"
#include "core/plan/PlanCard.h"
#include "core/plan/PlanReader.h"
#include "core/text/CardWords.h"
#include "core/text/PlanTexts.h"
#include "pages/CommandGuard.h"
#include "pages/Messages.h"
#include "pages/overview/CardOverview.h"
#include "pages/overview/CardWordsInWindow.h"
#include "pages/overview/TaggedControl.h"
#include "pages/plan/PlanIds.h"
#include "pages/plan/YearCalendar.h"
#include "ui/DialogBoxes.h"
#include "ui/DialogFont.h"

namespace pages {

using namespace plan_ids;
using core::plan::MonthDay;

namespace {

// The span of years the year spin box accepts. ShowDraft clamps a draft's year into it, so a plan
// year of 1999 shows as 2000, and the next Collect stores that shown value.
constexpr int kFirstYear = 2000, kLastYear = 2099;

QString Qs(const std::string& text) { return QString::fromStdString(text); }
// Every text read back from a control is trimmed here, so spaces around a value never reach the
// draft.
std::string Std(const QString& text) { return text.trimmed().toStdString(); }

// The core's words as the window says them.
QString PlanWordText(std::string_view key) {
    // The core word for the key, passed through the "Plan" translation context, so a translation
    // there replaces it.
    const std::string text(core::PlanWord(key));
    return QCoreApplication::translate("Plan", text.c_str());
}
QString CardWordText(std::string_view key) {
    const std::string text(core::CardWord(key));
    return QCoreApplication::translate("CardWords", text.c_str());
}

// Names in order, joined with the plan words' separator; used for the names a problem sentence
// lists.
QString Joined(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) list << Qs(name);
    return list.join(PlanWordText("separator"));
}

// A mistake of the plan, its place first, as PlanErrorText says it.
QString ErrorText(const core::plan::PlanError& error) {
    // Problem sentences are keyed "problem." plus the problem's code. When the plan words give
    // back the key itself, the card words are asked instead.
    const std::string key = "problem." + error.problem;
    QString sentence = core::PlanWord(key) == key ? CardWordText(key) : PlanWordText(key);
    // Only a sentence with a %1 slot is filled: "too-large" gets the plan size limit kLargestPlan,
    // and any other problem gets the names the error carries.
    if (sentence.contains(QLatin1String("%1")))
        sentence = sentence.arg(error.problem == "too-large" ? QString::number(core::plan::kLargestPlan)
                                                             : Joined(error.names));
    // A positive line gives a line-and-column place; otherwise the error's pointer is the place.
    // An empty pointer leaves the sentence with no place before it.
    const QString place = error.line > 0 ? CardWordText("place.line-column").arg(error.line).arg(error.column)
                                         : Qs(error.pointer);
    return place.isEmpty() ? sentence : place + CardWordText("punct.colon") + sentence;
}

// Weekday 0 to 6 in WeekdayBits' order, named through the card words under "weekday." plus that
// entry's name.
QString WeekdayName(std::size_t day) {
    return CardWordText("weekday." + std::string(core::cardjson::WeekdayBits()[day].name));
}

// A kind of day in words, as KindName says it: "期末考试（考试）", "放假（不响铃）".
QString KindText(const core::plan::Plan& plan, core::plan::DayReason reason, std::size_t source,
                 const std::optional<std::string>& timetable) {
    using core::plan::DayReason;
    // Listed and Season kinds point by source into plan.days or plan.seasons. An unnamed one is
    // numbered from 1, so source 0 reads as entry 1.
    QString what;
    switch (reason) {
    case DayReason::Listed:
        what = plan.days[source].name.empty() ? PlanWordText("kind.entry").arg(source + 1)
                                              : Qs(plan.days[source].name);
        break;
    case DayReason::Season:
        what = plan.seasons[source].name.empty() ? PlanWordText("kind.season").arg(source + 1)
                                                 : Qs(plan.seasons[source].name);
        break;
    case DayReason::DayOff: what = PlanWordText("kind.day-off"); break;
    case DayReason::MakeUpWorkday: what = PlanWordText("kind.workday"); break;
    case DayReason::Week: what = PlanWordText("kind.week"); break;
    }
    // The description is then paired with the kind's timetable name, or with the silent word when
    // the kind rings no timetable.
    return PlanWordText("kind.name").arg(what, timetable ? Qs(*timetable) : PlanWordText("kind.silent"));
}

// The colour of the kinds of day: a special program's in its date list's colour, the general
// program's days plain.
QColor KindColour(const core::plan::DayKind& kind) {
    // General-program days are painted a lighter grey when they ring a timetable and a darker grey
    // when silent. A special program's index picks its colour through DateListColour.
    if (!kind.special) return kind.timetable ? QColor(0xf4, 0xf4, 0xf4) : QColor(0xd8, 0xd8, 0xd8);
    return DateListColour(static_cast<int>(*kind.special));
}

// Linear search for the compiled kind whose reason, source and timetable all equal those of one
// day's ringing. The first match wins; no match gives nullopt, which the calendar paints white.
std::optional<std::size_t> KindOf(const core::plan::CompiledPlan& compiled,
                                  const core::plan::DayRinging& ringing) {
    for (std::size_t k = 0; k < compiled.kinds.size(); ++k) {
        const core::plan::DayKind& kind = compiled.kinds[k];
        if (kind.reason == ringing.reason && kind.source == ringing.source &&
            kind.timetable == ringing.timetable)
            return k;
    }
    return std::nullopt;
}

QString TimerLine(const core::TimerData& timer) {
    const core::TimerRecord& r = timer.record;
    const QString times = Qs(core::TimeOfDayText(core::StartOf(r))) + QStringLiteral(" – ") +
                          Qs(core::TimeOfDayText(core::EndOf(r)));
    // Power timers switch the amplifier and carry no music, so their line ends with that word; any
    // other timer lists its music names.
    if (r.mode == core::kPowerTimer)
        return times + QStringLiteral("  ") + QCoreApplication::translate("PlanTab", "功放");
    QStringList music;
    // Only the first musicCount names are shown, and never more than musicNames holds, so a count
    // larger than the list stops at the list's end.
    for (std::size_t k = 0; k < r.musicCount && k < timer.musicNames.size(); ++k)
        music << QString::fromStdU16String(timer.musicNames[k]);
    return times + QStringLiteral("  ") + music.join(QStringLiteral(", "));
}

// Makes a table tagged with id, with one column per caption, no row header, rows sized to the font
// plus 6 pixels, the last column stretched and whole rows selected. Callers fill in the rows.
QTableWidget* Table(int id, const QStringList& captions, QWidget* parent) {
    auto* table = Tagged(new QTableWidget(0, static_cast<int>(captions.size()), parent), id);
    table->setHorizontalHeaderLabels(captions);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

// A cell that was never set has no item; it reads as empty text.
QString CellText(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

// Replaces any item already in that cell. The change handlers ignore edits made this way while
// m_showing is set.
void SetCell(QTableWidget& table, int row, int column, const QString& text) {
    table.setItem(row, column, new QTableWidgetItem(text));
}

QPushButton* Button(const QString& caption, int id, QWidget* parent) {
    auto* button = Tagged(new QPushButton(caption, parent), id);
    button->setAutoDefault(false);
    return button;
}

// A combo of names: the first entry stands for none.
void FillNames(QComboBox& combo, const QString& none, const std::vector<std::string>& names,
               const std::string& chosen) {
    combo.clear();
    combo.addItem(none);
    for (const std::string& name : names) combo.addItem(Qs(name));
    // An empty chosen name selects the none entry at 0. Otherwise the name's place among the items
    // is used, or -1 when it is absent.
    const int at = chosen.empty() ? 0 : combo.findText(Qs(chosen));
    if (at < 0) combo.addItem(Qs(chosen));  // a name the plan does not define stays, for the check to name
    // For example, names {A, B} with chosen "C" give the items none, A, B, C, and item 3 is
    // selected.
    combo.setCurrentIndex(at < 0 ? combo.count() - 1 : at);
}

std::string ChosenName(const QComboBox& combo) {
    // The none entry (index 0) and an empty combo (-1) both read back as an empty name, which is
    // how the forms say none.
    return combo.currentIndex() <= 0 ? std::string() : Std(combo.currentText());
}

std::vector<std::string> BellNames(const std::vector<core::plan::BellForm>& bells) {
    std::vector<std::string> names;
    for (const auto& bell : bells) names.push_back(bell.name);
    return names;
}

}  // namespace

// The draft is made from the current year. No control exists until BuildControls runs, so member
// widgets are valid only once Built() holds.
PlanPage::PlanPage(ui::Dialogs& dialogs, core::history::WriteRecorder recorder, QWidget* parent)
    : QWidget(parent),
      m_dialogs(dialogs),
      m_recorder(std::move(recorder)),
      m_draft(QDate::currentDate().year()) {}

void PlanPage::EnsureBuilt() {
    // Controls are built once, either on first show or on the first call that needs them. Public
    // entry points call this first, so they work on a page that was never shown.
    if (!Built()) BuildControls();
}

void PlanPage::showEvent(QShowEvent* event) {
    EnsureBuilt();
    QWidget::showEvent(event);
}

void PlanPage::BuildControls() {
    setFont(ui::DialogFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(
        Tagged(new QLabel(QCoreApplication::translate("PlanTab", "方案文件："), this), kFileLabel));
    m_fileEdit = Tagged(new QLineEdit(this), kFile);
    // The file and folder boxes are read-only; they change only through the new, open, save and
    // folder commands.
    m_fileEdit->setReadOnly(true);
    fileRow->addWidget(m_fileEdit, 1);
    auto* fresh =
        CommandButton(QCoreApplication::translate("PlanTab", "新建"), kNew, this, [this] { NewPlan(); });
    fileRow->addWidget(fresh);
    auto* open = CommandButton(QCoreApplication::translate("PlanTab", "打开方案..."), kOpen, this,
                               [this] { ChooseOpenPlan(); });
    fileRow->addWidget(open);
    auto* save = CommandButton(QCoreApplication::translate("PlanTab", "保存方案..."), kSave, this,
                               [this] { ChooseSavePlan(); });
    fileRow->addWidget(save);
    layout->addLayout(fileRow);

    auto* planRow = new QHBoxLayout;
    planRow->addWidget(
        Tagged(new QLabel(QCoreApplication::translate("PlanTab", "名称："), this), kNameLabel));
    m_name = Tagged(new QLineEdit(this), kName);
    connect(m_name, &QLineEdit::textEdited, this, &PlanPage::Changed);
    planRow->addWidget(m_name, 2);
    planRow->addWidget(
        Tagged(new QLabel(QCoreApplication::translate("PlanTab", "年份："), this), kYearLabel));
    m_year = Tagged(new QSpinBox(this), kYear);
    m_year->setRange(kFirstYear, kLastYear);
    // valueChanged fires on every step, so each change of year re-collects and re-checks the plan.
    connect(m_year, &QSpinBox::valueChanged, this, &PlanPage::Changed);
    planRow->addWidget(m_year);
    planRow->addWidget(
        Tagged(new QLabel(QCoreApplication::translate("PlanTab", "卡文件夹："), this), kFolderLabel));
    m_folderEdit = Tagged(new QLineEdit(this), kFolder);
    m_folderEdit->setReadOnly(true);
    planRow->addWidget(m_folderEdit, 2);
    auto* folder = CommandButton(QCoreApplication::translate("PlanTab", "打开..."), kOpenFolder, this,
                                 [this] { ChooseFolder(); });
    planRow->addWidget(folder);
    m_write =
        CommandButton(QCoreApplication::translate("PlanTab", "写入卡"), kWrite, this, [this] { Write(); });
    planRow->addWidget(m_write);
    layout->addLayout(planRow);

    // The tabs are added in the order of Section's values, because ShowSection and the preview
    // check turn a Section into a tab index by its number.
    m_sections = Tagged(new QTabWidget(this), kSections);
    m_sections->addTab(BuildBells(), QCoreApplication::translate("PlanTab", "铃声"));
    m_sections->addTab(BuildTimetables(), QCoreApplication::translate("PlanTab", "作息表"));
    m_sections->addTab(BuildWeek(), QCoreApplication::translate("PlanTab", "一周与日子"));
    m_sections->addTab(BuildCalendar(), QCoreApplication::translate("PlanTab", "日历"));
    m_preview = Tagged(new QListWidget(this), kPreview);
    m_preview->setWordWrap(true);  // a timer's line is long: it is read whole, not scrolled
    m_sections->addTab(m_preview, QCoreApplication::translate("PlanTab", "卡上的改动"));
    // Choosing the preview tab is the only tab change that does work. It reads the card, so it is
    // guarded with m_folder, where the command buttons pass m_file.
    connect(m_sections, &QTabWidget::currentChanged, this, [this](int section) {
        if (section == static_cast<int>(Section::Preview))
            RunGuarded(this, m_dialogs, m_folder, [this] { ShowPreview(); });
    });
    layout->addWidget(m_sections, 1);

    m_problems = Tagged(new QListWidget(this), kProblems);
    m_problems->setWordWrap(true);
    // At most three text lines high, plus 8 pixels.
    m_problems->setMaximumHeight(m_problems->fontMetrics().height() * 3 + 8);
    // Activating the problem line moves to the control the error points at; with no error there is
    // nothing to go to.
    connect(m_problems, &QListWidget::itemActivated, this, [this] {
        if (m_prepared.error) GoTo(*m_prepared.error);
    });
    layout->addWidget(m_problems);
    // The new controls are filled from the draft at once, and this also runs the first check.
    ShowDraft();
}

QWidget* PlanPage::BuildBells() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_bells =
        Table(kBells,
              {QCoreApplication::translate("PlanTab", "名称"), QCoreApplication::translate("PlanTab", "音乐"),
               QCoreApplication::translate("PlanTab", "分区"), QCoreApplication::translate("PlanTab", "秒")},
              page);
    m_bells->setColumnWidth(0, 90);
    m_bells->setColumnWidth(1, 260);
    m_bells->setColumnWidth(2, 90);
    // Bell edits go to EditedBell, which first copies a typed value across the selected rows,
    // rather than straight to Changed.
    connect(m_bells, &QTableWidget::itemChanged, this, &PlanPage::EditedBell);
    layout->addWidget(m_bells, 1);
    auto* buttons = new QHBoxLayout;
    auto* add = CommandButton(QCoreApplication::translate("PlanTab", "添加铃声..."), kAddBell, page,
                              [this] { AddBell(); });
    add->setToolTip(
        QCoreApplication::translate("PlanTab", "选择卡上的音乐文件，每个文件是一个铃声，以文件名命名。"));
    buttons->addWidget(add);
    buttons->addWidget(
        RemoveRowButton(QCoreApplication::translate("PlanTab", "删除铃声"), kRemoveBell, m_bells, page));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

// Each command button runs its action through RunGuarded, with the dialogs and the plan file path.
// The action is moved into the click handler, which keeps it from then on.
QPushButton* PlanPage::CommandButton(const QString& caption, int id, QWidget* parent,
                                     std::function<void()> action) {
    auto* button = Button(caption, id, parent);
    connect(button, &QPushButton::clicked, this,
            [this, action = std::move(action)] { RunGuarded(this, m_dialogs, m_file, action); });
    return button;
}

// Removes the table's current row, and does nothing when no row is current. Changed must run
// before ShowDraft; otherwise ShowDraft would refill the table from the draft and bring the row
// back.
QPushButton* PlanPage::RemoveRowButton(const QString& caption, int id, QTableWidget* table, QWidget* parent) {
    auto* button = Button(caption, id, parent);
    connect(button, &QPushButton::clicked, this, [this, table] {
        if (table->currentRow() < 0) return;
        table->removeRow(table->currentRow());
        Changed();
        ShowDraft();  // the names the choices offer may have gone with it
    });
    return button;
}

QWidget* PlanPage::BuildTimetables() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(
        Tagged(new QLabel(QCoreApplication::translate("PlanTab", "作息表："), page), kTimetableLabel));
    m_timetables = Tagged(new QComboBox(page), kTimetable);
    m_timetables->setMinimumContentsLength(8);
    // Picking a timetable only changes which one is shown. Edits to the one left behind have each
    // already gone through Changed.
    connect(m_timetables, &QComboBox::activated, this, [this] {
        m_timetable = Std(m_timetables->currentText());
        ShowTimetable();
    });
    top->addWidget(m_timetables, 1);
    auto* add = CommandButton(QCoreApplication::translate("PlanTab", "添加作息表..."), kAddTimetable, page,
                              [this] { AddTimetable(); });
    top->addWidget(add);
    auto* remove = CommandButton(QCoreApplication::translate("PlanTab", "删除作息表"), kRemoveTimetable, page,
                                 [this] { RemoveTimetable(); });
    top->addWidget(remove);
    layout->addLayout(top);

    auto* bells = new QHBoxLayout;
    // Each bell choice is a labelled combo whose pick counts as a change. It returns the combo so
    // the member can keep it.
    const auto bellChoice = [&](const QString& caption, int labelId, int id) {
        bells->addWidget(Tagged(new QLabel(caption, page), labelId));
        auto* combo = Tagged(new QComboBox(page), id);
        connect(combo, &QComboBox::activated, this, &PlanPage::Changed);
        bells->addWidget(combo, 1);
        return combo;
    };
    m_beforeBell = bellChoice(QCoreApplication::translate("PlanTab", "预备铃："), kBeforeLabel, kBeforeBell);
    m_beforeMinutes = Tagged(new QSpinBox(page), kBeforeMinutes);
    // Up to 1439 minutes, one short of a whole day.
    m_beforeMinutes->setRange(0, 24 * 60 - 1);
    m_beforeMinutes->setSuffix(QCoreApplication::translate("PlanTab", " 分钟前"));
    connect(m_beforeMinutes, &QSpinBox::valueChanged, this, &PlanPage::Changed);
    bells->addWidget(m_beforeMinutes);
    m_startBell = bellChoice(QCoreApplication::translate("PlanTab", "上课铃："), kStartLabel, kStartBell);
    m_endBell = bellChoice(QCoreApplication::translate("PlanTab", "下课铃："), kEndLabel, kEndBell);
    layout->addLayout(bells);

    m_periods = Table(
        kPeriods,
        {QCoreApplication::translate("PlanTab", "名称"), QCoreApplication::translate("PlanTab", "开始"),
         QCoreApplication::translate("PlanTab", "结束"), QCoreApplication::translate("PlanTab", "无预备铃")},
        page);
    for (int c = 0; c < 3; ++c) m_periods->setColumnWidth(c, 110);
    m_periods->setToolTip(
        QCoreApplication::translate("PlanTab", "可从表格软件复制“名称、开始、结束”几列，按 Ctrl+V 粘贴。"));
    connect(m_periods, &QTableWidget::itemChanged, this, &PlanPage::Changed);
    // The paste key on the period table pastes rows. The shortcut's context limits it to when the
    // table or its cell editor has focus.
    auto* paste = new QShortcut(QKeySequence::Paste, m_periods);
    paste->setContext(Qt::WidgetWithChildrenShortcut);
    // Runs under the same guard as the command buttons, with the plan file.
    connect(paste, &QShortcut::activated, this,
            [this] { RunGuarded(this, m_dialogs, m_file, [this] { PastePeriods(); }); });
    layout->addWidget(m_periods, 1);

    auto* rows = new QHBoxLayout;
    auto* pasteButton = CommandButton(QCoreApplication::translate("PlanTab", "粘贴"), kPastePeriods, page,
                                      [this] { PastePeriods(); });
    rows->addWidget(pasteButton);
    auto* addRow =
        CommandButton(QCoreApplication::translate("PlanTab", "添加一节"), kAddPeriod, page, [this] {
            if (m_timetable.empty()) return;
            // The shown rows are collected first, so a period typed but not yet in the draft is
            // kept when ShowTimetable refills the table. Without a timetable there is nothing to
            // add to.
            CollectTimetable();
            core::plan::TimetableForm form = m_draft.Timetable(m_timetable);
            form.periods.push_back({});
            m_draft.SetTimetable(m_timetable, form);
            ShowTimetable();
        });
    rows->addWidget(addRow);
    rows->addWidget(
        RemoveRowButton(QCoreApplication::translate("PlanTab", "删除一节"), kRemovePeriod, m_periods, page));
    rows->addStretch(1);
    layout->addLayout(rows);
    return page;
}

QWidget* PlanPage::BuildWeek() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);

    auto* week = Tagged(new QGroupBox(QCoreApplication::translate("PlanTab", "一周"), page), kWeekGroup);
    auto* weekLayout = new QGridLayout(week);
    // Monday first, as a school's week reads.
    for (int column = 0; column < 7; ++column) {
        // Column 0 holds Monday, since (0 + 1) % 7 = 1, and column 6 holds Sunday, since (6 + 1) %
        // 7 = 0.
        const int day = (column + 1) % 7;
        weekLayout->addWidget(
            Tagged(new QLabel(WeekdayName(static_cast<std::size_t>(day)), week), kFirstWeekdayLabel + day), 0,
            column);
        // Combo ids are kFirstWeekday plus the weekday, not the column, so the id alone tells
        // which day a combo is.
        auto* combo = Tagged(new QComboBox(week), kFirstWeekday + day);
        connect(combo, &QComboBox::activated, this, &PlanPage::Changed);
        weekLayout->addWidget(combo, 1, column);
    }
    // m_week is indexed by weekday, with Sunday at 0. Each combo's id minus kFirstWeekday gives
    // its slot, e.g. Monday's 3259 gives 1.
    m_week.resize(7);
    for (QComboBox* combo : week->findChildren<QComboBox*>())
        m_week[static_cast<std::size_t>(combo->property(ui::kControlIdProperty).toInt() - kFirstWeekday)] =
            combo;
    layout->addWidget(week);

    // Tables of rows a person adds and removes: seasons and days.
    const auto rowsGroup = [&](const QString& title, int groupId, QTableWidget* table, int addId,
                               int removeId, std::function<void()> adding) {
        auto* group = Tagged(new QGroupBox(title, page), groupId);
        auto* groupLayout = new QHBoxLayout(group);
        table->setParent(group);
        connect(table, &QTableWidget::itemChanged, this, &PlanPage::Changed);
        groupLayout->addWidget(table, 1);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(
            CommandButton(QCoreApplication::translate("PlanTab", "添加"), addId, group, adding));
        buttons->addWidget(
            RemoveRowButton(QCoreApplication::translate("PlanTab", "删除"), removeId, table, group));
        buttons->addStretch(1);
        groupLayout->addLayout(buttons);
        layout->addWidget(group, 1);
    };
    QStringList seasonCaptions = {QCoreApplication::translate("PlanTab", "名称"),
                                  QCoreApplication::translate("PlanTab", "从"),
                                  QCoreApplication::translate("PlanTab", "到")};
    // Season columns 3 to 9 follow the week row's Monday-first order. ShowDraft and Collect map
    // them back with the same (column + 1) % 7.
    for (int column = 0; column < 7; ++column)
        seasonCaptions << WeekdayName(static_cast<std::size_t>((column + 1) % 7));
    m_seasons = Table(kSeasons, seasonCaptions, page);
    m_seasons->setToolTip(QCoreApplication::translate(
        "PlanTab", "从、到写成 10-08 或 10/8；星期几写作息表的名称，空着为不响铃。"));
    for (int c = 0; c < seasonCaptions.size(); ++c) m_seasons->setColumnWidth(c, c < 3 ? 60 : 52);
    rowsGroup(QCoreApplication::translate("PlanTab", "季节"), kSeasonsGroup, m_seasons, kAddSeason,
              kRemoveSeason, [this] { AddSeason(); });
    m_days =
        Table(kDays,
              {QCoreApplication::translate("PlanTab", "名称"), QCoreApplication::translate("PlanTab", "日期"),
               QCoreApplication::translate("PlanTab", "作息表")},
              page);
    m_days->setToolTip(QCoreApplication::translate(
        "PlanTab", "日期写成 6/22-6/24 或 06-22..06-24，几段用逗号隔开；作息表空着为不响铃。"));
    m_days->setColumnWidth(0, 90);
    m_days->setColumnWidth(1, 220);
    rowsGroup(QCoreApplication::translate("PlanTab", "特殊日子"), kDaysGroup, m_days, kAddDays, kRemoveDays,
              [this] {
                  // Adding a day entry only appends an empty row and puts the cursor in its name
                  // cell. The row reaches the draft with the next change that is collected.
                  m_days->insertRow(m_days->rowCount());
                  m_days->setCurrentCell(m_days->rowCount() - 1, 0);
              });

    auto* bottom = new QHBoxLayout;
    auto* holidays =
        Tagged(new QGroupBox(QCoreApplication::translate("PlanTab", "节假日"), page), kHolidaysGroup);
    auto* holidayLayout = new QGridLayout(holidays);
    m_calendarChoice = Tagged(new QComboBox(holidays), kCalendarChoice);
    // The item order matters: Collect and ShowDraft read index 0 as no calendar, 1 as the built-in
    // calendar and 2 as a file.
    m_calendarChoice->addItems({QCoreApplication::translate("PlanTab", "不用"),
                                QCoreApplication::translate("PlanTab", "内置"),
                                QCoreApplication::translate("PlanTab", "日历文件")});
    connect(m_calendarChoice, &QComboBox::activated, this, &PlanPage::Changed);
    holidayLayout->addWidget(m_calendarChoice, 0, 0);
    m_calendarFile = Tagged(new QLineEdit(holidays), kCalendarFile);
    // The file box counts as changed when editing finishes, not on each key.
    connect(m_calendarFile, &QLineEdit::editingFinished, this, &PlanPage::Changed);
    holidayLayout->addWidget(m_calendarFile, 0, 1);
    auto* choose = CommandButton(QCoreApplication::translate("PlanTab", "选择..."), kChooseCalendar, holidays,
                                 [this] { ChooseCalendarFile(); });
    holidayLayout->addWidget(choose, 0, 2);
    holidayLayout->addWidget(
        Tagged(new QLabel(QCoreApplication::translate("PlanTab", "放假："), holidays), kDaysOffLabel), 1, 0);
    m_daysOff = Tagged(new QComboBox(holidays), kDaysOff);
    connect(m_daysOff, &QComboBox::activated, this, &PlanPage::Changed);
    holidayLayout->addWidget(m_daysOff, 1, 1, 1, 2);
    holidayLayout->addWidget(
        Tagged(new QLabel(QCoreApplication::translate("PlanTab", "调休上班按："), holidays), kWorkdaysLabel),
        2, 0);
    m_workdays = Tagged(new QComboBox(holidays), kWorkdays);
    // Item 0 stands for the stored value -1, and items 1 to 7 stand for weekdays 0 to 6. ShowDraft
    // adds one to the stored value and Collect subtracts one.
    m_workdays->addItem(QCoreApplication::translate("PlanTab", "当天的星期"));
    for (std::size_t day = 0; day < 7; ++day) m_workdays->addItem(WeekdayName(day));
    connect(m_workdays, &QComboBox::activated, this, &PlanPage::Changed);
    holidayLayout->addWidget(m_workdays, 2, 1, 1, 2);
    bottom->addWidget(holidays, 3);

    auto* amplifier =
        Tagged(new QGroupBox(QCoreApplication::translate("PlanTab", "功放"), page), kAmplifierGroup);
    auto* amplifierLayout = new QGridLayout(amplifier);
    m_amplifier =
        Tagged(new QCheckBox(QCoreApplication::translate("PlanTab", "打开"), amplifier), kAmplifier);
    connect(m_amplifier, &QCheckBox::toggled, this, &PlanPage::Changed);
    amplifierLayout->addWidget(m_amplifier, 0, 0);
    m_amplifierPower = Tagged(new QComboBox(amplifier), kAmplifierPower);
    // Every set of outputs a plan may switch, so that a plan naming two keeps both.
    const QString outputs[] = {QCoreApplication::translate("PlanTab", "电源1"),
                               QCoreApplication::translate("PlanTab", "电源2"),
                               QCoreApplication::translate("PlanTab", "电源3")};
    // Each power value from 1 up to the three outputs ORed together gets an item, captioned with
    // the outputs whose bit k is set. Power 5 has bits 0 and 2, so it joins the first and third
    // outputs with "+" and keeps 5 as the item's data.
    for (std::uint32_t power = 1; power <= (core::kPower1 | core::kPower2 | core::kPower3); ++power) {
        QStringList names;
        for (std::uint32_t k = 0; k < std::size(outputs); ++k) {
            if (power & (1u << k)) names << outputs[k];
        }
        m_amplifierPower->addItem(names.join(QStringLiteral("+")), power);
    }
    connect(m_amplifierPower, &QComboBox::activated, this, &PlanPage::Changed);
    amplifierLayout->addWidget(m_amplifierPower, 0, 1);
    m_amplifierBefore = Tagged(new QSpinBox(amplifier), kAmplifierBefore);
    // At least one minute before the first bell.
    m_amplifierBefore->setRange(1, 24 * 60 - 1);
    m_amplifierBefore->setPrefix(QCoreApplication::translate("PlanTab", "第一个铃前 "));
    m_amplifierBefore->setSuffix(QCoreApplication::translate("PlanTab", " 分钟"));
    connect(m_amplifierBefore, &QSpinBox::valueChanged, this, &PlanPage::Changed);
    amplifierLayout->addWidget(m_amplifierBefore, 1, 0, 1, 2);
    m_amplifierAfter = Tagged(new QSpinBox(amplifier), kAmplifierAfter);
    // Zero is allowed here, unlike the minutes before.
    m_amplifierAfter->setRange(0, 24 * 60 - 1);
    m_amplifierAfter->setPrefix(QCoreApplication::translate("PlanTab", "最后一个铃后 "));
    m_amplifierAfter->setSuffix(QCoreApplication::translate("PlanTab", " 分钟"));
    connect(m_amplifierAfter, &QSpinBox::valueChanged, this, &PlanPage::Changed);
    amplifierLayout->addWidget(m_amplifierAfter, 2, 0, 1, 2);
    bottom->addWidget(amplifier, 2);
    layout->addLayout(bottom);
    return page;
}

QWidget* PlanPage::BuildCalendar() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    m_calendar = Tagged(new YearCalendar(page), kCalendar);
    // Choosing a day only refreshes the side panel for that day.
    connect(m_calendar, &YearCalendar::DayChosen, this, [this] { ShowDay(); });
    layout->addWidget(m_calendar, 3);
    auto* side = new QVBoxLayout;
    m_kinds = Tagged(new QListWidget(page), kKinds);
    side->addWidget(m_kinds, 2);
    m_day = Tagged(new QLabel(QCoreApplication::translate("PlanTab", "点一天，看它响什么。"), page), kDay);
    m_day->setWordWrap(true);
    side->addWidget(m_day);
    m_dayBells = Tagged(new QListWidget(page), kDayBells);
    side->addWidget(m_dayBells, 3);
    layout->addLayout(side, 2);
    return page;
}

void PlanPage::ShowSection(Section section) {
    EnsureBuilt();
    m_sections->setCurrentIndex(static_cast<int>(section));
}

// The plan file's folder, or "." while the plan has no file. Prepare is given it, and a calendar
// file is read from there.
std::string PlanPage::PlanFolder() const {
    return m_file.empty() ? std::string(".") : core::FolderOf(m_file);
}

void PlanPage::ShowDraft() {
    // m_showing stays set while the controls are filled, so the change signals they raise do not
    // collect a half-filled page back into the draft.
    m_showing = true;
    m_fileEdit->setText(Qs(m_file));
    m_name->setText(Qs(m_draft.Name()));
    m_year->setValue(std::clamp(m_draft.Year(), kFirstYear, kLastYear));

    const std::vector<core::plan::BellForm> bells = m_draft.Bells();
    m_bells->setRowCount(static_cast<int>(bells.size()));
    for (int row = 0; row < static_cast<int>(bells.size()); ++row) {
        const auto& bell = bells[static_cast<std::size_t>(row)];
        SetCell(*m_bells, row, 0, Qs(bell.name));
        QStringList music;
        for (const std::string& name : bell.music) music << Qs(name);
        SetCell(*m_bells, row, 1, music.join(QStringLiteral("; ")));
        SetCell(*m_bells, row, 2, Qs(bell.zones));
        SetCell(*m_bells, row, 3, QString::number(bell.seconds));
    }

    // The shown timetable is kept if the draft still has it. Otherwise the first one is shown, or
    // none when the draft has no timetables.
    const std::vector<std::string> timetables = m_draft.TimetableNames();
    if (std::find(timetables.begin(), timetables.end(), m_timetable) == timetables.end())
        m_timetable = timetables.empty() ? std::string() : timetables.front();
    m_timetables->clear();
    for (const std::string& name : timetables) m_timetables->addItem(Qs(name));
    m_timetables->setCurrentText(Qs(m_timetable));

    const QString silent = QCoreApplication::translate("PlanTab", "（不响铃）");
    const core::plan::WeekForm week = m_draft.Week();
    // Each weekday combo offers every timetable, after a silent entry.
    for (std::size_t day = 0; day < 7; ++day) FillNames(*m_week[day], silent, timetables, week[day]);

    const std::vector<core::plan::SeasonForm> seasons = m_draft.Seasons();
    m_seasons->setRowCount(static_cast<int>(seasons.size()));
    for (int row = 0; row < static_cast<int>(seasons.size()); ++row) {
        const auto& season = seasons[static_cast<std::size_t>(row)];
        SetCell(*m_seasons, row, 0, Qs(season.name));
        SetCell(*m_seasons, row, 1, Qs(season.from));
        SetCell(*m_seasons, row, 2, Qs(season.to));
        for (int column = 0; column < 7; ++column)
            SetCell(*m_seasons, row, 3 + column, Qs(season.week[static_cast<std::size_t>((column + 1) % 7)]));
    }
    const std::vector<core::plan::DaysForm> days = m_draft.Days();
    m_days->setRowCount(static_cast<int>(days.size()));
    for (int row = 0; row < static_cast<int>(days.size()); ++row) {
        const auto& entry = days[static_cast<std::size_t>(row)];
        SetCell(*m_days, row, 0, Qs(entry.name));
        SetCell(*m_days, row, 1, Qs(entry.dates));
        SetCell(*m_days, row, 2, Qs(entry.timetable));
    }

    const core::plan::HolidayForm holidays = m_draft.Holidays();
    // An empty calendar is choice 0, "builtin" is choice 1, and any other value, a file path, is
    // choice 2.
    m_calendarChoice->setCurrentIndex(holidays.calendar.empty() ? 0 : holidays.calendar == "builtin" ? 1 : 2);
    m_calendarFile->setText(holidays.calendar == "builtin" ? QString() : Qs(holidays.calendar));
    FillNames(*m_daysOff, silent, timetables, holidays.daysOff);
    // A stored -1 selects item 0, and weekday 3 selects item 4.
    m_workdays->setCurrentIndex(holidays.workdays + 1);

    const core::plan::AmplifierForm amplifier = m_draft.Amplifier();
    m_amplifier->setChecked(amplifier.power != 0);
    // A power that is not among the items, such as 0 for an amplifier switched off, falls back to
    // the first item; the unchecked box says it is off.
    m_amplifierPower->setCurrentIndex(std::max(0, m_amplifierPower->findData(amplifier.power)));
    m_amplifierBefore->setValue(amplifier.beforeMinutes);
    m_amplifierAfter->setValue(amplifier.afterMinutes);
    // ShowTimetable comes after m_showing is cleared, because it sets and clears the flag itself
    // and then runs Prepare.
    m_showing = false;
    ShowTimetable();
}

void PlanPage::ShowTimetable() {
    m_showing = true;
    // With no timetable, the controls show a default, empty form.
    const core::plan::TimetableForm form =
        m_timetable.empty() ? core::plan::TimetableForm{} : m_draft.Timetable(m_timetable);
    // The bell choices list the draft's bell names. A timetable naming a bell that has since been
    // removed keeps it as an extra item.
    const std::vector<std::string> bells = BellNames(m_draft.Bells());
    const QString none = QCoreApplication::translate("PlanTab", "（无）");
    FillNames(*m_beforeBell, none, bells, form.before);
    m_beforeMinutes->setValue(form.beforeMinutes);
    FillNames(*m_startBell, none, bells, form.startBell);
    FillNames(*m_endBell, none, bells, form.endBell);
    m_periods->setRowCount(static_cast<int>(form.periods.size()));
    for (int row = 0; row < static_cast<int>(form.periods.size()); ++row) {
        const auto& period = form.periods[static_cast<std::size_t>(row)];
        SetCell(*m_periods, row, 0, Qs(period.name));
        SetCell(*m_periods, row, 1, Qs(period.start));
        SetCell(*m_periods, row, 2, Qs(period.end));
        auto* noBefore = new QTableWidgetItem;
        // The last column is a check box only; it cannot be edited as text.
        noBefore->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        noBefore->setCheckState(period.noBefore ? Qt::Checked : Qt::Unchecked);
        m_periods->setItem(row, 3, noBefore);
    }
    m_showing = false;
    // Every refill ends in a new check, so the problems and the calendar follow the shown draft.
    Prepare();
}

// Writes the shown timetable back into the draft under m_timetable. It must run before m_timetable
// changes or the period table is refilled, or typed periods are lost; with no timetable shown it
// does nothing.
void PlanPage::CollectTimetable() {
    if (m_timetable.empty()) return;
    core::plan::TimetableForm form{ChosenName(*m_beforeBell),
                                   m_beforeMinutes->value(),
                                   ChosenName(*m_startBell),
                                   ChosenName(*m_endBell),
                                   {}};
    for (int row = 0; row < m_periods->rowCount(); ++row) {
        const QTableWidgetItem* noBefore = m_periods->item(row, 3);
        // A row whose check item is missing reads as unchecked.
        form.periods.push_back({Std(CellText(*m_periods, row, 0)), Std(CellText(*m_periods, row, 1)),
                                Std(CellText(*m_periods, row, 2)),
                                noBefore && noBefore->checkState() == Qt::Checked});
    }
    m_draft.SetTimetable(m_timetable, form);
}

// Copies every control into the draft, section by section. Before the controls are built there is
// nothing to read, and the draft is left as it is.
void PlanPage::Collect() {
    if (!Built()) return;
    m_draft.SetName(Std(m_name->text()));
    m_draft.SetYear(m_year->value());

    std::vector<core::plan::BellForm> bells;
    for (int row = 0; row < m_bells->rowCount(); ++row) {
        core::plan::BellForm bell{Std(CellText(*m_bells, row, 0)), {}, Std(CellText(*m_bells, row, 2)), 20};
        // Music cells are split on ';' and empty pieces are dropped. Each piece is trimmed, so
        // "a.mp3; b.mp3", as ShowDraft joins them, gives back two names.
        for (const QString& name : CellText(*m_bells, row, 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            bell.music.push_back(Std(name));
        bool number = false;
        // Seconds must parse as a whole number after trimming; text such as "abc", or an empty
        // cell, stores 0.
        const int seconds = CellText(*m_bells, row, 3).trimmed().toInt(&number);
        bell.seconds = number ? seconds : 0;
        bells.push_back(std::move(bell));
    }
    m_draft.SetBells(bells);
    CollectTimetable();

    core::plan::WeekForm week;
    for (std::size_t day = 0; day < 7; ++day) week[day] = ChosenName(*m_week[day]);
    m_draft.SetWeek(week);
    std::vector<core::plan::SeasonForm> seasons;
    for (int row = 0; row < m_seasons->rowCount(); ++row) {
        core::plan::SeasonForm season{Std(CellText(*m_seasons, row, 0)),
                                      Std(CellText(*m_seasons, row, 1)),
                                      Std(CellText(*m_seasons, row, 2)),
                                      {}};
        for (int column = 0; column < 7; ++column)
            season.week[static_cast<std::size_t>((column + 1) % 7)] =
                Std(CellText(*m_seasons, row, 3 + column));
        seasons.push_back(std::move(season));
    }
    m_draft.SetSeasons(seasons);
    std::vector<core::plan::DaysForm> days;
    for (int row = 0; row < m_days->rowCount(); ++row)
        days.push_back(
            {Std(CellText(*m_days, row, 0)), Std(CellText(*m_days, row, 1)), Std(CellText(*m_days, row, 2))});
    m_draft.SetDays(days);

    const int calendar = m_calendarChoice->currentIndex();
    const std::string file = Std(m_calendarFile->text());
    // Choice 1 stores "builtin". Choice 2 with an empty file stores one space, so the value is not
    // empty and ShowDraft still shows choice 2 rather than none. The workdays index is stored less
    // one.
    m_draft.SetHolidays({calendar == 0   ? std::string()
                         : calendar == 1 ? std::string("builtin")
                                         : (file.empty() ? std::string(" ") : file),
                         ChosenName(*m_daysOff), m_workdays->currentIndex() - 1});
    // An unchecked amplifier stores power 0, whatever output is picked.
    m_draft.SetAmplifier({m_amplifier->isChecked() ? m_amplifierPower->currentData().toUInt() : 0u,
                          m_amplifierBefore->value(), m_amplifierAfter->value()});
}

// The common handler of every edit. Edits made while controls are being filled, or before they
// exist, are ignored; otherwise the page is collected and checked under RunGuarded.
void PlanPage::Changed() {
    if (m_showing || !Built()) return;
    RunGuarded(this, m_dialogs, m_file, [this] {
        Collect();
        Prepare();
    });
}

// Compiles the draft's text, with the card files and the plan folder, into m_prepared, which every
// view below reads. The preview is rebuilt only while its tab is showing, because it reads the
// card folder.
void PlanPage::Prepare() {
    if (!Built()) return;
    m_prepared = core::plan::PreparePlan(m_draft.Text(), m_recorder.CardFiles(), PlanFolder());
    ShowProblems();
    ShowCalendar();
    if (m_sections->currentIndex() == static_cast<int>(Section::Preview)) ShowPreview();
}

void PlanPage::ShowProblems() {
    m_problems->clear();
    // With an error there is one red line and nothing else. Otherwise there is a year line, then
    // one line listing each kind of day with its day count.
    if (m_prepared.error) {
        auto* item = new QListWidgetItem(ErrorText(*m_prepared.error), m_problems);
        item->setForeground(QColor(0xb0, 0x00, 0x00));
        return;
    }
    const core::plan::Plan& plan = m_prepared.plan;
    new QListWidgetItem(PlanWordText("check.year").arg(plan.year), m_problems);
    QStringList kinds;
    for (const core::plan::DayKind& kind : m_prepared.compiled.kinds)
        kinds << KindText(plan, kind.reason, kind.source, kind.timetable) + QStringLiteral(" ") +
                     QString::number(kind.days);
    new QListWidgetItem(kinds.join(PlanWordText("separator")), m_problems);
}

void PlanPage::ShowCalendar() {
    m_kinds->clear();
    // A plan with an error paints every day of the spin box's year grey, because there are no
    // compiled kinds to colour by.
    if (m_prepared.error) {
        m_calendar->SetYear(m_year->value(), [](MonthDay) { return QColor(0xe0, 0xe0, 0xe0); });
        ShowDay();
        return;
    }
    const core::plan::Plan& plan = m_prepared.plan;
    for (const core::plan::DayKind& kind : m_prepared.compiled.kinds) {
        auto* item = new QListWidgetItem(QCoreApplication::translate("PlanTab", "%1：%2 天")
                                             .arg(KindText(plan, kind.reason, kind.source, kind.timetable))
                                             .arg(kind.days),
                                         m_kinds);
        item->setBackground(KindColour(kind));
    }
    // Each day's colour is worked out from what RingsOn says the day rings, matched to a compiled
    // kind; a day that matches no kind is white.
    m_calendar->SetYear(plan.year, [this](MonthDay day) {
        const auto kind =
            KindOf(m_prepared.compiled, core::plan::RingsOn(m_prepared.plan, m_prepared.holidays, day));
        return kind ? KindColour(m_prepared.compiled.kinds[*kind]) : QColor(Qt::white);
    });
    // The chosen day's panel is refreshed after the colours, from the same m_prepared.
    ShowDay();
}

void PlanPage::ChooseDay(MonthDay day) {
    EnsureBuilt();
    m_calendar->Choose(day);
}

void PlanPage::ShowDay() {
    m_dayBells->clear();
    const auto day = m_calendar->Chosen();
    // With no day chosen, the bell list stays empty and the label keeps its previous text.
    if (!day) return;
    // Month and day are zero-padded to two digits, so June 3 reads "06-03".
    const QString date = QStringLiteral("%1-%2")
                             .arg(day->month, 2, 10, QLatin1Char('0'))
                             .arg(day->day, 2, 10, QLatin1Char('0'));
    // A plan with an error shows only the date, with no kind and no bells.
    if (m_prepared.error) {
        m_day->setText(date);
        return;
    }
    const core::plan::Plan& plan = m_prepared.plan;
    // bells.ringing gives the day's kind for the label, and bells.timers gives its timers, one
    // list line each.
    const core::plan::DayBells bells = core::plan::BellsOn(plan, m_prepared.holidays, *day);
    m_day->setText(
        PlanWordText("days.line")
            .arg(date, WeekdayName(static_cast<std::size_t>(core::plan::WeekdayOf(plan.year, *day))),
                 KindText(plan, bells.ringing.reason, bells.ringing.source, bells.ringing.timetable)));
    for (const core::TimerData& timer : bells.timers) m_dayBells->addItem(TimerLine(timer));
}

// Checks run in order: a plan error, then no card folder, then an unreadable card. Each of these
// leaves a single line saying why nothing is compared.
void PlanPage::ShowPreview() {
    m_preview->clear();
    if (m_prepared.error) {
        m_preview->addItem(QCoreApplication::translate("PlanTab", "方案有错，改正后才能写入：%1")
                               .arg(ErrorText(*m_prepared.error)));
        return;
    }
    if (m_folder.empty()) {
        m_preview->addItem(QCoreApplication::translate("PlanTab", "请先打开卡文件夹。"));
        return;
    }
    const auto current = core::cardjson::ReadCardImage(m_recorder.CardFiles(), m_folder);
    if (!current.ok()) {
        // A read error with no detail is reported as a generic error on the folder.
        m_preview->addItem(ui::FileErrorMessage(
            current.error().value_or(core::FileError(core::FileErrorCause::Generic, m_folder))));
        return;
    }
    const core::cardjson::CardImage image =
        core::plan::PlanImage(m_prepared.compiled, m_prepared.plan.general, *current);
    m_preview->addItem(PlanWordText("check.year").arg(m_prepared.plan.year));
    // The changes are the differences ChangeLines finds between the current card and that image;
    // with none, a single line says the card already matches.
    const std::vector<std::string> lines = core::plan::ChangeLines(*current, image, CardWordsInWindow());
    if (lines.empty())
        m_preview->addItem(QCoreApplication::translate("PlanTab", "卡上已是这个方案编译的结果，没有改动。"));
    for (const std::string& line : lines) m_preview->addItem(Qs(line));
    QStringList left;
    // The files FilesLeft reports for the image are named by kind and program, or the none word is
    // used when there are none.
    for (const core::CardFileId id : core::plan::FilesLeft(image))
        left << Qs(core::CardFileName(id.kind, id.program));
    m_preview->addItem(
        PlanWordText("check.leaves")
            .arg(left.isEmpty() ? PlanWordText("check.none") : left.join(PlanWordText("separator"))));
}

// Moves to the control an error's pointer names. For example, "/timetables/A~1B/periods/2/start"
// opens the timetables tab, shows timetable "A/B", and chooses row 2, column 1 of the period
// table.
void PlanPage::GoTo(const core::plan::PlanError& error) {
    const QString pointer = Qs(error.pointer);
    const QStringList parts = pointer.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString top = parts.value(0);
    if (top == QLatin1String("bells")) {
        ShowSection(Section::Bells);
    } else if (top == QLatin1String("timetables")) {
        ShowSection(Section::Timetables);
        // Pointer escapes are undone ~1 first and then ~0, as JSON Pointer requires, so "~01"
        // becomes "~1" and not "/".
        const std::string name = Std(parts.value(1)
                                         .replace(QLatin1String("~1"), QLatin1String("/"))
                                         .replace(QLatin1String("~0"), QLatin1String("~")));
        // Switching timetables collects first, so the shown one's edits stay, and then ShowDraft
        // shows the new one. A name that is not among the combo's items is left alone.
        if (m_timetables->findText(Qs(name)) >= 0 && name != m_timetable) {
            Collect();
            m_timetable = name;
            ShowDraft();
        }
        if (parts.value(2) == QLatin1String("periods") && parts.size() > 3) {
            static const QStringList columns = {QStringLiteral("name"), QStringLiteral("start"),
                                                QStringLiteral("end"), QStringLiteral("before")};
            // An unknown or missing column name gives indexOf -1, which is clamped to column 0.
            m_periods->setCurrentCell(parts.value(3).toInt(),
                                      std::max<qsizetype>(0, columns.indexOf(parts.value(4))));
        }
    } else if (!top.isEmpty() && top != QLatin1String("name") && top != QLatin1String("year")) {
        // The name and year sit in the rows above the tabs, so only other top-level keys open the
        // week tab.
        ShowSection(Section::Week);
    }
}

// Holds at most one text: the current error's, the same line ShowProblems paints red.
QStringList PlanPage::ProblemTexts() const {
    QStringList texts;
    if (m_prepared.error) texts << ErrorText(*m_prepared.error);
    return texts;
}

QStringList PlanPage::PreviewTexts() const {
    QStringList texts;
    // The null check lets this and DayBellTexts read an unbuilt page as empty.
    for (int row = 0; m_preview && row < m_preview->count(); ++row) texts << m_preview->item(row)->text();
    return texts;
}

QString PlanPage::DayText() const { return m_day ? m_day->text() : QString(); }

QStringList PlanPage::DayBellTexts() const {
    QStringList texts;
    for (int row = 0; m_dayBells && row < m_dayBells->count(); ++row) texts << m_dayBells->item(row)->text();
    return texts;
}

// The new draft keeps the year the spin box shows.
void PlanPage::NewPlan() {
    m_draft = core::plan::PlanDraft(m_year->value());
    // The plan file is forgotten, so PlanFolder falls back to "." until the new plan is saved.
    m_file.clear();
    m_timetable.clear();
    ShowDraft();
}

void PlanPage::ChooseOpenPlan() {
    const auto file = m_dialogs.AskOpenFile(this, QCoreApplication::translate("PlanTab", "打开作息方案"),
                                            QCoreApplication::translate("PlanTab", "作息方案 (*.json)"));
    // A cancelled dialog or an empty path does nothing.
    if (file && !file->isEmpty()) OpenPlan(file->toStdString());
}

// Loads a plan file into the page and returns whether it did. A read failure, an error from the
// reader, or text that PlanDraft::Open refuses each shows a message and leaves the draft, file and
// shown timetable untouched.
bool PlanPage::OpenPlan(const std::string& file) {
    EnsureBuilt();
    const auto read = core::plan::ReadPlanFile(m_recorder.CardFiles(), file);
    if (!read.ok()) {
        m_dialogs.ShowFileError(this,
                                read.error().value_or(core::FileError(core::FileErrorCause::Generic, file)));
        return false;
    }
    if (read->error) {
        m_dialogs.ShowMessage(this, QCoreApplication::translate("PlanTab", "%1 不是作息方案，没有打开：%2")
                                        .arg(Qs(file), ErrorText(*read->error)));
        return false;
    }
    const std::string& text = read->text;
    core::plan::PlanError error;
    auto draft = core::plan::PlanDraft::Open(text, error);
    if (!draft) {
        // Nothing of the plan shown so far is lost for a file that is no plan.
        m_dialogs.ShowMessage(this, QCoreApplication::translate("PlanTab", "%1 不是作息方案，没有打开：%2")
                                        .arg(Qs(file), ErrorText(error)));
        return false;
    }
    m_draft = std::move(*draft);
    m_file = file;
    // The shown timetable is reset, so ShowDraft shows the new plan's first timetable.
    m_timetable.clear();
    ShowDraft();
    return true;
}

void PlanPage::ChooseSavePlan() {
    Collect();
    const auto file = m_dialogs.AskSaveFile(this, QCoreApplication::translate("PlanTab", "保存作息方案"),
                                            QCoreApplication::translate("PlanTab", "作息方案 (*.json)"));
    if (!file || file->isEmpty()) return;
    std::string path = file->toStdString();
    // A name without a .json ending, in any case, gets one: "plan" becomes "plan.json", while
    // "plan.JSON" stays as it is.
    if (!file->endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) path += ".json";
    SavePlan(path);
}

// Replaces the file's contents with the draft's text as it stands after Collect. A failure shows
// the file error and keeps the previous plan file name.
bool PlanPage::SavePlan(const std::string& file) {
    EnsureBuilt();
    Collect();
    const std::string text = m_draft.Text();
    const auto written =
        core::ReplaceFileContents(m_recorder.CardFiles(), file,
                                  std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!written.ok()) {
        m_dialogs.ShowFileError(
            this, written.error().value_or(core::FileError(core::FileErrorCause::Generic, file)));
        return false;
    }
    m_file = file;
    m_fileEdit->setText(Qs(file));
    Prepare();  // a calendar file is read from the plan's folder
    m_dialogs.ShowMessage(this, QCoreApplication::translate("PlanTab", "作息方案已保存：%1").arg(Qs(file)));
    return true;
}

void PlanPage::ChooseFolder() {
    const auto folder = m_dialogs.BrowseForFolder(this);
    if (folder && !folder->isEmpty()) OpenFolder(folder->toStdString());
}

// Remembers the card folder; an empty path is refused with false. It then settles any write that
// was cut short, shows each settlement message, and turns to this card's preview.
bool PlanPage::OpenFolder(const std::string& folder) {
    EnsureBuilt();
    if (folder.empty()) return false;
    m_folder = folder;
    m_folderEdit->setText(Qs(folder));
    // A write of several files cut short on this card is finished or undone before it is read.
    m_recorder.SettlePending(folder);
    for (const QString& settled : SettlementMessages(m_recorder.TakeSettlements()))
        m_dialogs.ShowMessage(this, settled);
    ShowSection(Section::Preview);
    ShowPreview();
    return true;
}

void PlanPage::AddBell() {
    // The music is on the card: the chooser starts there. Each file chosen is a bell of its name.
    const QStringList files = m_dialogs.ChooseMusicFiles(this, Qs(m_folder));
    if (files.isEmpty()) return;
    // Collect runs before the draft's bells are read, so edits that are still only in the table
    // are not lost when ShowDraft refills it.
    Collect();
    std::vector<core::plan::BellForm> bells = m_draft.Bells();
    const int first = static_cast<int>(bells.size());
    for (const QString& file : files) {
        // Each file becomes a bell named after the file's complete base name, with the file name
        // as its music, zones "1-16" and 20 seconds.
        core::plan::BellForm bell{
            Std(QFileInfo(file).completeBaseName()), {QFileInfo(file).fileName().toStdString()}, "1-16", 20};
        // Names are rebuilt for each file, so bells added by this same pick count too: "ring.mp3"
        // when "ring" exists gives "ring 2", and "ring 3" if that is taken as well.
        const std::vector<std::string> names = BellNames(bells);
        for (int n = 2; std::find(names.begin(), names.end(), bell.name) != names.end(); ++n)
            bell.name = Std(QFileInfo(file).completeBaseName()) + " " + std::to_string(n);
        // A new bell rings where the others ring.
        if (!bells.empty()) bell.zones = bells.back().zones;
        // The zones come from the last bell in the list, which can be one added earlier in this
        // same pick.
        bells.push_back(std::move(bell));
    }
    m_draft.SetBells(bells);
    ShowDraft();
    // The new bells are chosen, so that their zones are typed once.
    m_bells->clearSelection();
    // The new rows, from first to the end, are selected whole. The current cell moves to the first
    // new bell's zones column without changing that selection.
    m_bells->setRangeSelected({first, 0, m_bells->rowCount() - 1, m_bells->columnCount() - 1}, true);
    m_bells->setCurrentCell(first, 2, QItemSelectionModel::NoUpdate);
}

// A cancelled dialog adds nothing; whatever name is given goes to the draft's AddSeason. The
// cursor then goes to the last row's start-date cell.
void PlanPage::AddSeason() {
    const auto name = m_dialogs.AskText(
        this, QCoreApplication::translate("PlanTab", "添加季节"),
        QCoreApplication::translate("PlanTab", "季节的名称（和作息表同名时，上学的日子响那个作息表）："),
        QString());
    if (!name) return;
    Collect();
    m_draft.AddSeason(Std(*name));
    ShowDraft();
    m_seasons->setCurrentCell(m_seasons->rowCount() - 1, 1);
}

void PlanPage::EditedBell(QTableWidgetItem* item) {
    if (m_showing) return;
    // A value typed into one of several chosen bells is given to them all, as a spreadsheet does.
    const QList<QTableWidgetSelectionRange> ranges = m_bells->selectedRanges();
    // Only an edit of a selected cell spreads; an edit of a cell outside the selection changes
    // that cell alone.
    if (item && item->isSelected()) {
        // m_showing is set while copying, so the itemChanged each SetCell raises returns at once
        // instead of spreading the value again.
        m_showing = true;
        for (const QTableWidgetSelectionRange& range : ranges) {
            for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
                // The text goes to the same column of every other selected row: typing "1-8" into
                // the zones of one of three chosen bells sets all three.
                if (row != item->row()) SetCell(*m_bells, row, item->column(), item->text());
            }
        }
        m_showing = false;
    }
    // Changed runs once, after all the copies.
    Changed();
}

// When the draft's AddTimetable refuses the name, a message is shown and nothing else changes. On
// success the new timetable is shown and its tab is opened.
void PlanPage::AddTimetable() {
    const auto name = m_dialogs.AskText(this, QCoreApplication::translate("PlanTab", "添加作息表"),
                                        QCoreApplication::translate("PlanTab", "作息表的名称："), QString());
    if (!name) return;
    Collect();
    if (!m_draft.AddTimetable(Std(*name))) {
        m_dialogs.ShowMessage(
            this, QCoreApplication::translate("PlanTab", "作息表要有名称，而且不能和已有的同名。"));
        return;
    }
    m_timetable = Std(*name);
    ShowDraft();
    ShowSection(Section::Timetables);
}

// Removes the shown timetable from the draft. ShowDraft then shows the first timetable left, or
// none.
void PlanPage::RemoveTimetable() {
    if (m_timetable.empty()) return;
    Collect();
    m_draft.RemoveTimetable(m_timetable);
    m_timetable.clear();
    ShowDraft();
}

void PlanPage::PastePeriods() {
    if (m_timetable.empty()) {
        m_dialogs.ShowMessage(this, QCoreApplication::translate("PlanTab", "请先添加作息表。"));
        return;
    }
    // The clipboard text is parsed into period rows by PastedPeriods; when no rows come back,
    // nothing changes.
    const std::vector<core::plan::PeriodRow> rows =
        core::plan::PastedPeriods(QApplication::clipboard()->text().toStdString());
    if (rows.empty()) return;
    // The shown rows are collected first, so the draft's form holds what the table shows before it
    // is cut.
    CollectTimetable();
    core::plan::TimetableForm form = m_draft.Timetable(m_timetable);
    // Pasted rows take the place of the chosen row and those after it, or come at the end.
    const int at =
        m_periods->currentRow() < 0 ? static_cast<int>(form.periods.size()) : m_periods->currentRow();
    // For example, five periods with row 2 current and four rows pasted: rows 0 and 1 stay and the
    // four follow, six in all.
    form.periods.resize(static_cast<std::size_t>(at));
    form.periods.insert(form.periods.end(), rows.begin(), rows.end());
    m_draft.SetTimetable(m_timetable, form);
    ShowTimetable();
}

void PlanPage::ChooseCalendarFile() {
    const auto file = m_dialogs.AskOpenFile(this, QCoreApplication::translate("PlanTab", "节假日日历"),
                                            QCoreApplication::translate("PlanTab", "日历 (*.ics *.json)"));
    if (!file || file->isEmpty()) return;
    m_calendarChoice->setCurrentIndex(2);
    m_calendarFile->setText(*file);
    // setCurrentIndex does not emit activated, which only user picks do, so Changed is called here
    // once the choice and the path are set.
    Changed();
}

bool PlanPage::Write() {
    EnsureBuilt();
    // Collect and Prepare run first, so the check and the write use what the controls show rather
    // than an older m_prepared.
    Collect();
    Prepare();
    if (m_prepared.error) {
        // With a plan error nothing is written; the page moves to the control at fault before the
        // message is shown.
        GoTo(*m_prepared.error);
        m_dialogs.ShowMessage(this, QCoreApplication::translate("PlanTab", "方案有错，什么都没有写入：\n%1")
                                        .arg(ErrorText(*m_prepared.error)));
        return false;
    }
    if (m_folder.empty()) {
        m_dialogs.ShowMessage(this, QCoreApplication::translate("PlanTab", "请先打开卡文件夹。"));
        return false;
    }
    core::FileSystem& fs = m_recorder.CardFiles();
    // A write cut short is settled before the card is read, so the image is built from settled
    // files.
    m_recorder.SettlePending(m_folder);
    for (const QString& settled : SettlementMessages(m_recorder.TakeSettlements()))
        m_dialogs.ShowMessage(this, settled);
    const auto current = core::cardjson::ReadCardImage(fs, m_folder);
    if (!current.ok()) {
        m_dialogs.ShowFileError(
            this, current.error().value_or(core::FileError(core::FileErrorCause::Generic, m_folder)));
        return false;
    }
    const core::cardjson::CardImage image =
        core::plan::PlanImage(m_prepared.compiled, m_prepared.plan.general, *current);
    // WritePlan gets the card's file system, the folder, the image and the draft's text, and
    // reports each file's outcome and any failure.
    const core::cardjson::ImportReport report =
        core::plan::WritePlan(fs, m_folder, image, m_draft.Text(), false, m_recorder);
    for (const QString& settled : SettlementMessages(report.settled)) m_dialogs.ShowMessage(this, settled);
    QStringList lines;
    for (const auto& file : report.files) {
        // Each file's outcome, written, rolled back or unchanged, becomes a line of the file's
        // name and the card word for that outcome.
        const char* key = file.outcome == core::cardjson::ImportOutcome::Written      ? "import.written"
                          : file.outcome == core::cardjson::ImportOutcome::RolledBack ? "import.rolled-back"
                                                                                      : "import.unchanged";
        lines << Qs(core::CardFileName(file.id.kind, file.id.program)) + CardWordText("punct.colon") +
                     CardWordText(key);
    }
    // On failure the file error is shown first, then the per-file lines under the message that the
    // card is unchanged, and the preview is redrawn from the card.
    if (report.failure) {
        m_dialogs.ShowFileError(
            this, report.failure->error.value_or(core::FileError(core::FileErrorCause::Generic, m_folder)));
        m_dialogs.ShowMessage(
            this, QCoreApplication::translate("PlanTab", "没有写入作息方案，卡上的文件保持原样。\n%1")
                      .arg(lines.join(QLatin1Char('\n'))));
        ShowPreview();
        return false;
    }
    if (report.noHistoryCopy) m_dialogs.ShowMessage(this, NoHistoryCopyMessage());
    // The per-file lines are reported only when at least one file was written; otherwise the same
    // no-change message as the preview is shown.
    const bool written = std::any_of(report.files.begin(), report.files.end(), [](const auto& file) {
        return file.outcome == core::cardjson::ImportOutcome::Written;
    });
    // Nothing written is not said as a write.
    m_dialogs.ShowMessage(
        this, written ? QCoreApplication::translate("PlanTab", "作息方案已写入卡：\n%1")
                            .arg(lines.join(QLatin1Char('\n')))
                      : QCoreApplication::translate("PlanTab", "卡上已是这个方案编译的结果，没有改动。"));
    ShowPreview();
    return true;
}

}  // namespace pages
