/*
 * Builds the single line that check prints for a finding: the file name, then whichever of timer,
 * other timer, date and other file the finding carries, then the translated severity word, its
 * code, message and subjects.
 */
#include "tools/card/FindingLine.h"

#include "tools/card/CardSource.h"
#include "tools/card/ToolLanguage.h"

namespace cardtool {

using core::Finding;

namespace {

// The severity as the line says it; the JSON keeps SeverityName.
const char* SeverityWord(core::Severity severity) {
    // Note leaves the switch, so it and any unlisted severity get the note word below.
    switch (severity) {
    case core::Severity::Error: return Tr(TAVREL_TRANSLATE_NOOP("CardTool", "错误"));
    case core::Severity::Warning: return Tr(TAVREL_TRANSLATE_NOOP("CardTool", "警告"));
    case core::Severity::Note: break;
    }
    return Tr(TAVREL_TRANSLATE_NOOP("CardTool", "提示"));
}

}  // namespace

std::string FindingLine(const Finding& f) {
    std::string line = f.file;
    // Each optional part is added only when set, in this fixed order: timers 1 and 2 give
    // "SCH01.DAT 定时 1 和定时 2".
    if (f.timer)
        line += WithValue(Tr(TAVREL_TRANSLATE_NOOP("CardTool", " 定时 %1")), std::to_string(*f.timer));
    if (f.other)
        line += WithValue(Tr(TAVREL_TRANSLATE_NOOP("CardTool", " 和定时 %1")), std::to_string(*f.other));
    if (f.date) line += " " + core::DateText(*f.date);
    if (f.otherFile) line += WithValue(Tr(TAVREL_TRANSLATE_NOOP("CardTool", " 和 %1")), *f.otherFile);
    return line + ": " + SeverityWord(f.severity) + " " + f.code + ": " + f.message + core::SubjectsText(f);
}

}  // namespace cardtool
