#pragma once

#include "pages/overview/OverviewView.h"

#include <QIcon>

#include "core/check/Finding.h"

class QListWidget;
class QStyle;

namespace pages {

// The icon a finding of `severity` is listed with.
QIcon SeverityIcon(const QStyle& style, core::Severity severity);

// What the check found on the card, one line each with its severity's icon; double-clicking a
// finding asks for its file on its page, at its timer when it names one.
class FindingsView : public OverviewView {
    Q_OBJECT

public:
    explicit FindingsView(QWidget* parent = nullptr);

private:
    void Fill() override;
    void OpenFinding(int row);

    QListWidget* m_findings = nullptr;
};

}  // namespace pages
