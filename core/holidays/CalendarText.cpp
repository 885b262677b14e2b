#include "core/holidays/CalendarText.h"

#include <algorithm>
#include <cstdint>

namespace core::holidays {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// How many bytes the UTF-8 sequence at text[at] takes; 0 when it is none.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    // The length, and the range the second byte must lie in so that the form is the shortest
    // one, no surrogate and no more than U+10FFFF.
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t k = at + 2; k < at + length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string_view WithoutBom(std::string_view text) {
    return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
}

int LineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::optional<CalendarError> CheckCalendarText(std::string_view text) {
    if (text.size() > kMaxCalendarBytes) return ErrorAt(CalendarProblem::TooLarge);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at);
        if (length == 0) return ErrorAt(CalendarProblem::BadUtf8, LineAt(text, at));
        at += length;
    }
    return std::nullopt;
}

}  // namespace core::holidays
