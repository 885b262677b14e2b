/*
 * Text helpers for findings.
 */
#include "core/check/Finding.h"

#include <cstdio>

namespace core {

const char* SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Note: break;
    }
    return "note";
}

std::string SubjectsText(const Finding& finding) {
    std::string text;
    // The first subject gets a leading space and later ones ", ": {A, B} gives " A, B".
    for (const std::string& subject : finding.subjects) text += (text.empty() ? " " : ", ") + subject;
    return text;
}

std::string DateText(SpecialDate date) {
    // Sized for two three-digit bytes plus the terminator, so no value is cut.
    char text[sizeof "255-255"];
    std::snprintf(text, sizeof text, "%02u-%02u", unsigned{date.month}, unsigned{date.day});
    return text;
}

}  // namespace core
