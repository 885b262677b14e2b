#pragma once

#include <QString>

class QBoxLayout;
class QDialog;

namespace pages {

// "确定" (or `okText`) and "取消" at the foot of a dialog of the bulk editing tab.
void AddDialogButtons(QDialog& dialog, QBoxLayout& layout, const QString& okText = {});

}  // namespace pages
