/*
 * Turns iCalendar text into content lines. ContentLines walks the physical lines, joins each
 * folded continuation onto the line before it, and hands each finished logical line to Split.
 * Split breaks that line into an upper-cased name, its parameters and its raw value. Parameter
 * looks up one split parameter, and UnescapeText and UpperCase serve Split and the readers of
 * values.
 */
#include "core/holidays/ContentLines.h"

namespace core::holidays {

namespace {

// Splits an unfolded line into name, parameters and value. A parameter value in double quotes
// may hold ';' and ':'. A line without ':' has an empty value.
ContentLine Split(std::string_view text, int line) {
    ContentLine out;
    out.line = line;
    // When the line has neither ';' nor ':', at is npos. The whole text then becomes the name, and
    // both the parameter loop and the value are skipped.
    std::size_t at = text.find_first_of(";:");
    out.name = UpperCase(text.substr(0, at));
    while (at < text.size() && text[at] == ';') {
        const std::size_t begin = at + 1;
        bool quoted = false;
        // quoted flips at each '"', so a ';' or ':' between quotes does not end the parameter.
        for (at = begin; at < text.size() && (quoted || (text[at] != ';' && text[at] != ':')); ++at) {
            if (text[at] == '"') quoted = !quoted;
        }
        const std::string_view parameter = text.substr(begin, at - begin);
        const std::size_t equals = parameter.find('=');
        // A parameter without '=' gets an empty value, and substr(0, npos) below makes the whole
        // parameter its name.
        std::string_view value = equals == std::string_view::npos ? std::string_view() : parameter.substr(equals + 1);
        // Only a pair of quotes around the whole value is taken off.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        out.parameters.emplace_back(UpperCase(parameter.substr(0, equals)), std::string(value));
    }
    // Here at points at the ':', so the value starts after it. When the loop ran to the end of the
    // text, the value stays empty.
    if (at < text.size()) out.value = text.substr(at + 1);
    return out;
}

}  // namespace

// The first parameter of that name wins when one is repeated. The comparison is exact, so `wanted`
// must be upper case.
std::string ContentLine::Parameter(std::string_view wanted) const {
    for (const auto& [name, value] : parameters) {
        if (name == wanted) return value;
    }
    return {};
}

std::vector<ContentLine> ContentLines(std::string_view text) {
    std::vector<ContentLine> lines;
    std::string logical;
    int start = 0;  // the line `logical` began on; 0 while there is none
    // Emits the pending logical line, if any, and marks none pending.
    const auto flush = [&] {
        if (start != 0) lines.push_back(Split(logical, start));
        start = 0;
    };
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view physical = text.substr(at, end - at);
        // After a last line with no '\n', at passes the end and the loop stops.
        at = end + 1;
        ++number;
        // The CR is dropped before the fold test, so CRLF and LF text fold alike.
        if (physical.ends_with('\r')) physical.remove_suffix(1);
        // A line folds only onto a pending line, and just its first space or tab is removed. A
        // blank line clears the pending line, so an indented line after it starts a new line with
        // its space kept.
        if (!physical.empty() && (physical[0] == ' ' || physical[0] == '\t') && start != 0) {
            logical.append(physical.substr(1));
            continue;
        }
        flush();
        if (physical.empty()) continue;
        logical.assign(physical);
        start = number;
    }
    flush();
    return lines;
}

std::string UnescapeText(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t k = 0; k < value.size(); ++k) {
        // A lone backslash at the very end is kept as written.
        if (value[k] != '\\' || k + 1 == value.size()) {
            out += value[k];
            continue;
        }
        const char next = value[++k];
        // Any other escaped character stands for itself: "\\," gives "," and "\\\\" gives one
        // backslash.
        out += next == 'n' || next == 'N' ? '\n' : next;
    }
    return out;
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace core::holidays
