#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

#include "core/editing/ProgramDraft.h"

namespace pages {

// The draft being edited and its undo stack. The draft is the only state: each step on the
// stack only calls the draft's own Undo and Redo.
class DraftSession : public QObject {
    Q_OBJECT

public:
    using Operation = std::function<core::DraftAnswer(core::ProgramDraft&)>;

    explicit DraftSession(QObject* parent = nullptr);

    // Starts editing `draft` with nothing to undo; none: nothing is edited.
    void Start(std::optional<core::ProgramDraft> draft);
    core::ProgramDraft* Draft() { return m_draft ? &*m_draft : nullptr; }
    const core::ProgramDraft* Draft() const { return m_draft ? &*m_draft : nullptr; }
    QUndoStack& Steps() { return m_steps; }

    // Runs `operation` on the draft: done, it is one step on the stack named `name`; refused,
    // the draft is as it was and the refusal is given back.
    core::DraftAnswer Apply(const QString& name, const Operation& operation);
    // The draft was saved: its unsaved mark may have changed.
    void NoteSaved();
    bool Unsaved() const { return m_draft && m_draft->Unsaved(); }

signals:
    // The rows changed (an operation, an undo, a redo, another draft).
    void RowsChanged();
    void UnsavedChanged(bool unsaved);

private:
    class Step;
    void Changed();

    std::optional<core::ProgramDraft> m_draft;
    QUndoStack m_steps;
    bool m_unsavedShown = false;
};

}  // namespace pages
