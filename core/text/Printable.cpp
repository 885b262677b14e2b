/*
 * Makes text safe to print by writing control characters, and bytes of text that is not valid
 * UTF-8, as visible escapes.
 */
#include "core/text/Printable.h"

#include <cstdio>

#include "core/text/Utf.h"

namespace core {

namespace {

std::string Escape(const char* form, unsigned value) {
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, form, value);
    return escaped;
}

}  // namespace

std::string Printable(std::string_view text) {
    // Validity is judged once for the whole text. If any sequence is broken, every byte from 0x80
    // up is escaped, valid characters included.
    const bool utf8 = Utf16Of(text).has_value();
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0u;
        if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && !utf8)) {
            out += Escape("\\x%02x", byte);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {  // U+0080..U+009F
            out += Escape("\\u%04x", next);
            ++k;
        } else {
            out += text[k];
        }
    }
    return out;
}

}  // namespace core
