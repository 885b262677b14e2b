#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Music names are stored as UTF-16 and written in documents and texts as UTF-8. Each gives none for text
// that is not valid in its own encoding (a lone surrogate, a broken byte sequence).
std::optional<std::string> Utf8Of(std::u16string_view text);
std::optional<std::u16string> Utf16Of(std::string_view text);
// Like Utf8Of, but a lone surrogate is written as the three bytes of its value, which Utf16Of
// refuses: text that must be read back sees the damage instead of losing it.
std::string LooseUtf8Of(std::u16string_view text);

}  // namespace core
