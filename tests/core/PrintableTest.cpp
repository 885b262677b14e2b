// Names read from the history folder are printed without acting on the terminal.
#include <gtest/gtest.h>

#include "core/text/Printable.h"

namespace {

struct Case {
    const char* text;
    const char* printed;
};

const Case kCases[] = {
    {"SCH01.DAT", "SCH01.DAT"},
    {"", ""},
    {"下课.mp3", "下课.mp3"},
    {"\x1b[2J\x1b[31mSCH01.DAT", "\\x1b[2J\\x1b[31mSCH01.DAT"},
    {"SCH01.DAT\n17  forged\r", "SCH01.DAT\\x0a17  forged\\x0d"},
    {"a\tb\x7f", "a\\x09b\\x7f"},
    {"\u009b31m\u0085", "\\u009b31m\\u0085"},  // C1 controls, as UTF-8
    {"\u00a0\u00ff", "\u00a0\u00ff"},          // beside them, not controls
    {"\xff\x9b" "2J", "\\xff\\x9b2J"},          // not UTF-8: every byte past ASCII escaped
};

TEST(Printable, EscapesControlCharactersAndNothingElse) {
    for (const Case& c : kCases) EXPECT_EQ(core::Printable(c.text), c.printed) << c.printed;
}

}  // namespace
