/*
 * Creates, reads and fills the editor widgets used both in table cells and in the settings dialog.
 * MakeFieldEditor picks the widget by column: a TimeField for start and end, a MusicListEditor for
 * music, a BitsEditor for the check-list columns and a QComboBox for the list columns. The other
 * functions recognise the widget through qobject_cast. They move values in the forms the table
 * model's edit role uses: a QTime, a string list, a bit mask as unsigned, or a list index.
 */
#include "pages/bulk/FieldEditors.h"

#include <QComboBox>

#include "pages/bulk/BitsEditor.h"
#include "pages/bulk/MusicListEditor.h"
#include "pages/bulk/TimeField.h"

namespace pages {

namespace {

QStringList ListChoices(DraftColumn column) {
    switch (column) {
    case DraftColumn::Mode: return ModeChoices();
    case DraftColumn::Channel: return ChannelChoices();
    case DraftColumn::Medium: return MediumChoices();
    case DraftColumn::PlayMode: return PlayModeChoices();
    case DraftColumn::LoopMode: return LoopModeChoices();
    default: return {};
    }
}

std::vector<BitChoice> BitChoices(DraftColumn column) {
    switch (column) {
    case DraftColumn::Weekdays: return WeekdayChoices();
    case DraftColumn::Zones: return ZoneChoices();
    case DraftColumn::Power: return PowerChoices();
    default: return {};
    }
}

}  // namespace

QWidget* MakeFieldEditor(DraftColumn column, QWidget* parent, ui::Dialogs* dialogs) {
    if (column == DraftColumn::Start || column == DraftColumn::End) return new TimeField(parent);
    // Without dialogs there is no chooser to add files through, so music gets no editor at all.
    if (column == DraftColumn::Music) return dialogs ? new MusicListEditor(*dialogs, parent) : nullptr;
    if (const auto bits = BitChoices(column); !bits.empty()) return new BitsEditor(bits, parent);
    if (const QStringList choices = ListChoices(column); !choices.isEmpty()) {
        auto* list = new QComboBox(parent);
        list->addItems(choices);
        return list;
    }
    return nullptr;
}

QVariant FieldEditorValue(QWidget* editor) {
    if (auto* time = qobject_cast<TimeField*>(editor)) {
        const std::optional<QTime> typed = time->Time();
        // An invalid QVariant, not a default time, marks text that is no time.
        return typed ? QVariant(*typed) : QVariant();
    }
    if (auto* music = qobject_cast<MusicListEditor*>(editor)) return music->Names();
    if (auto* bits = qobject_cast<BitsEditor*>(editor)) return bits->Bits();
    if (auto* list = qobject_cast<QComboBox*>(editor)) return list->currentIndex();
    return {};
}

void SetFieldEditorValue(QWidget* editor, const QVariant& value) {
    if (auto* time = qobject_cast<TimeField*>(editor)) {
        time->SetTime(value.toTime());
    } else if (auto* music = qobject_cast<MusicListEditor*>(editor)) {
        music->SetNames(value.toStringList());
    } else if (auto* bits = qobject_cast<BitsEditor*>(editor)) {
        bits->SetBits(value.toUInt());
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        list->setCurrentIndex(value.toInt());
    }
}

std::optional<QString> FieldEditorRefusal(QWidget* editor) {
    // Only a TimeField can hold no value; the other editors always have one.
    if (auto* time = qobject_cast<TimeField*>(editor); time && !time->Time()) return NotATimeMessage(time->text());
    return std::nullopt;
}

}  // namespace pages
