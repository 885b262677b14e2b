#pragma once

#include <QStringList>
#include <QWidget>

#include "ui/Dialogs.h"

class QListWidget;

namespace pages {

// A list of music file names in play order: names are added through the music chooser (the
// file's name without its folder), typed over in place, removed and moved.
class MusicListEditor : public QWidget {
    Q_OBJECT

public:
    MusicListEditor(ui::Dialogs& dialogs, QWidget* parent = nullptr);

    QStringList Names() const;
    void SetNames(const QStringList& names);

    void AddFiles();
    void RemoveChosen();
    void MoveChosen(int step);

private:
    ui::Dialogs& m_dialogs;
    QListWidget* m_list;
};

}  // namespace pages
