/*
 * Builds the special-date page as a fixed dialog template: the page size, then for each control
 * its id, kind, caption, rectangle, style flags and, for the month and day boxes, their items.
 * Captions are marked with QT_TRANSLATE_NOOP where they stand, so lupdate finds them, and
 * DateCaption translates them each time the template is built, so a template built after a
 * language change carries that language. The program box and the save path start empty; the page
 * fills the program names itself.
 */
#include "pages/dates/DatePageTemplate.h"

#include <QCoreApplication>

#include "pages/dates/DateControlIds.h"

namespace pages {

namespace {

// Captions are marked for lupdate where they stand and translated here.
QString DateCaption(const char* source) { return QCoreApplication::translate("DatePage", source); }

}  // namespace

// Rectangles are {x, y, width, height}. For the drop-down controls the height also covers the
// opened list, which is why kProgram, kMonth and kDay are far taller than the single row they
// show.
ui::DialogTemplate DatePageTemplate() {
    using namespace ui;
    using namespace date_ids;
    // Unsorted keeps the month items 1 to 12 and the day items 1 to 31 in numeric order. Sorting
    // them as text would not give that order. The day box always offers 31 days, whatever month is
    // chosen.
    return DialogTemplate{
        418,
        372,
        {
            {kOpenFolder,
             ControlKind::PushButton,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "打开...")),
             {279, 32, 52, 15},
             TabStop},
            {kSettingsFrame,
             ControlKind::GroupBox,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "特殊日期设置")),
             {13, 85, 329, 182}},
            {kProgramLabel,
             ControlKind::Label,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "程序选择：")),
             {20, 102, 40, 11}},
            // No items: the opened list is sized as for an empty list, and the page adds the
            // program names when it starts.
            {kProgram, ControlKind::DropDownList, "", {60, 99, 59, 101}, TabStop | Unsorted},
            {kMonthLabel,
             ControlKind::Label,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "月份：")),
             {20, 124, 31, 11}},
            {kMonth,
             ControlKind::DropDownCombo,
             "",
             {52, 122, 47, 142},
             TabStop | Unsorted,
             TwoDigitItems(1, 12)},
            {kDayLabel,
             ControlKind::Label,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "日期：")),
             {104, 124, 24, 11}},
            {kDay,
             ControlKind::DropDownCombo,
             "",
             {131, 122, 47, 142},
             TabStop | Unsorted,
             TwoDigitItems(1, 31)},
            {kAddDate,
             ControlKind::PushButton,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "添加")),
             {279, 119, 56, 16},
             TabStop},
            {kDateListFrame,
             ControlKind::GroupBox,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "特殊日期")),
             {19, 138, 317, 116}},
            {kDateList,
             ControlKind::ListBox,
             "",
             {25, 152, 306, 95},
             TabStop | Border | VScroll | Unsorted | NoIntegralHeight},
            {kSave,
             ControlKind::PushButton,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "保存")),
             {351, 283, 54, 19},
             TabStop},
            {kDeleteDate,
             ControlKind::PushButton,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "删除")),
             {351, 309, 54, 19},
             TabStop},
            {kExit,
             ControlKind::PushButton,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "退出")),
             {351, 335, 54, 19},
             TabStop},
            {kSavePathLabel,
             ControlKind::Label,
             DateCaption(QT_TRANSLATE_NOOP("DatePage", "保存路径:")),
             {17, 32, 56, 11}},
            {kSavePath, ControlKind::Edit, "", {77, 32, 196, 14}, TabStop | ReadOnly | Border},
            // Frame around the buttons on the right.
            {kNoControlId, ControlKind::GroupBox, "", {345, 10, 66, 352}},
        },
    };
}

}  // namespace pages
