#pragma once

#include <string>
#include <string_view>

namespace core {

// The words the command line uses to show a card, its documents and its differences, in UTF-8,
// marked for translation under the context "CardWords". `key` is "<group>.<identifier>", the
// identifier being the JSON form's own: "mode.radio", "weekday.mon", "power.hold",
// "play.shuffle", "loop.all-once", "medium.E", "field.start", "state.absent",
// "problem.out-of-range", "import.written"... The key itself when it is not in the table, so
// nothing is ever lost from a line.
std::string_view CardWord(std::string_view key);

// "<place>：<text>": what is said of a file or an entry, joined by the colon of the language
// spoken ("SDATE01.DAT: Written." in English).
std::string SaidOf(std::string_view place, std::string_view text);

}  // namespace core
