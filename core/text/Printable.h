#pragma once

#include <string>
#include <string_view>

namespace core {

// `text` as it can be printed on a terminal without acting on it: each control character (C0,
// DEL and C1) is written as its escape, "\x1b", "\u009b", and so is every byte of text that is
// not UTF-8. Names read from the history folder, which anyone can write into, go through it.
std::string Printable(std::string_view text);

}  // namespace core
