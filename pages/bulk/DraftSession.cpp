/*
 * Holds an optional program draft together with a QUndoStack whose steps only replay the draft's
 * own Undo and Redo. Apply runs the operation first and pushes a step only when the draft accepted
 * it. Start, Apply, undo and redo each end in Changed. Changed always signals RowsChanged, but
 * signals UnsavedChanged only when the unsaved state differs from the last one announced.
 */
#include "pages/bulk/DraftSession.h"

#include <QUndoCommand>

namespace pages {

// One operation on the draft, already done when pushed.
class DraftSession::Step : public QUndoCommand {
public:
    Step(DraftSession& session, const QString& name) : QUndoCommand(name), m_session(session) {}

    void undo() override {
        m_session.m_draft->Undo();
        m_session.Changed();
    }
    void redo() override {
        // QUndoStack::push redoes at once; the operation has been done already.
        if (m_pushed) {
            m_session.m_draft->Redo();
            m_session.Changed();
        }
        m_pushed = true;
    }

private:
    DraftSession& m_session;
    // False until QUndoStack::push makes its first redo call, so that call does nothing: the
    // operation already ran in Apply.
    bool m_pushed = false;
};

DraftSession::DraftSession(QObject* parent) : QObject(parent) {}

void DraftSession::Start(std::optional<core::ProgramDraft> draft) {
    m_steps.clear();
    m_draft = std::move(draft);
    Changed();
}

core::DraftAnswer DraftSession::Apply(const QString& name, const Operation& operation) {
    if (!m_draft) return core::DraftRefusal{core::DraftProblem::NoRowsChosen, {}};
    core::DraftAnswer answer = operation(*m_draft);
    if (answer) return answer;
    m_steps.push(new Step(*this, name));
    Changed();
    return answer;
}

void DraftSession::NoteSaved() { Changed(); }

void DraftSession::Changed() {
    emit RowsChanged();
    const bool unsaved = Unsaved();
    if (unsaved != m_unsavedShown) {
        m_unsavedShown = unsaved;
        emit UnsavedChanged(unsaved);
    }
}

}  // namespace pages
