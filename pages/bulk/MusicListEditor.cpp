/*
 * Shows a list of music file names beside add, remove, up and down buttons. The names, in list
 * order, are what Names returns and what SetNames replaces. Every item is editable so a name can
 * be typed over in place, and the remove and move buttons act on the current row.
 */
#include "pages/bulk/MusicListEditor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/bulk/BulkIds.h"
#include "pages/overview/TaggedControl.h"

namespace pages {

using namespace bulk_ids;

namespace {

QListWidgetItem* EditableItem(const QString& name) {
    auto* item = new QListWidgetItem(name);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

}  // namespace

MusicListEditor::MusicListEditor(ui::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_list(Tagged(new QListWidget(this), kMusicList)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    // Each button gets a translated caption, a test tag and its click action, and is stacked in
    // the right-hand column.
    const auto button = [&](const char* text, int id, auto action) {
        auto* b = Tagged(new QPushButton(QCoreApplication::translate("Bulk", text), this), id);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
    };
    button(QT_TRANSLATE_NOOP("Bulk", "添加..."), kMusicAdd, [this] { AddFiles(); });
    button(QT_TRANSLATE_NOOP("Bulk", "删除"), kMusicRemove, [this] { RemoveChosen(); });
    button(QT_TRANSLATE_NOOP("Bulk", "上移"), kMusicUp, [this] { MoveChosen(-1); });
    button(QT_TRANSLATE_NOOP("Bulk", "下移"), kMusicDown, [this] { MoveChosen(1); });
    buttons->addStretch();
    layout->addLayout(buttons);
}

QStringList MusicListEditor::Names() const {
    QStringList names;
    for (int row = 0; row < m_list->count(); ++row) names << m_list->item(row)->text();
    return names;
}

void MusicListEditor::SetNames(const QStringList& names) {
    m_list->clear();
    for (const QString& name : names) m_list->addItem(EditableItem(name));
}

void MusicListEditor::AddFiles() {
    // The player finds a file by its name on the medium: the folder it was chosen from is no part of it.
    // The chooser starts where the last one ended, on this tab or a page.
    for (const QString& path : m_dialogs.ChooseMusicFiles(this, QString())) {
        m_list->addItem(EditableItem(QFileInfo(path).fileName()));
    }
    // Makes the last row current, which is the last file added when any were; on an empty list
    // this sets row -1, leaving no current row.
    m_list->setCurrentRow(m_list->count() - 1);
}

void MusicListEditor::RemoveChosen() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    // takeItem hands the item back without deleting it, so it is deleted here.
    delete m_list->takeItem(row);
}

void MusicListEditor::MoveChosen(int step) {
    const int row = m_list->currentRow();
    const int to = row + step;
    // Nothing moves without a current row or past either end: moving row 0 by -1, or the last row
    // by 1, does nothing.
    if (row < 0 || to < 0 || to >= m_list->count()) return;
    m_list->insertItem(to, m_list->takeItem(row));
    m_list->setCurrentRow(to);
}

}  // namespace pages
