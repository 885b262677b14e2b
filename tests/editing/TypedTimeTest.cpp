// A time as a person types or pastes it: every spelling of one time gives that time, and a text
// that is no time gives none, never another time.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/editing/TableText.h"

using namespace core;

namespace {

struct Spelling {
    std::string_view text;
    std::optional<TimeOfDay> time;
};

void PrintTo(const Spelling& spelling, std::ostream* out) { *out << '"' << spelling.text << '"'; }

class TypedTime : public ::testing::TestWithParam<Spelling> {};

TEST_P(TypedTime, GivesTheTimeMeantOrNone) {
    const std::optional<TimeOfDay> read = ReadTimeOfDay(GetParam().text);
    ASSERT_EQ(read.has_value(), GetParam().time.has_value());
    if (read) {
        EXPECT_EQ(TimeOfDayText(*read), TimeOfDayText(*GetParam().time));
    }
}

constexpr TimeOfDay k0720{7, 20, 0};

INSTANTIATE_TEST_SUITE_P(
    Spellings, TypedTime,
    ::testing::Values(Spelling{"7:20", k0720}, Spelling{"07:20", k0720}, Spelling{"07:20:00", k0720},
                      Spelling{"0720", k0720}, Spelling{"072000", k0720}, Spelling{"17:40:00", TimeOfDay{17, 40, 0}},
                      Spelling{"174005", TimeOfDay{17, 40, 5}}, Spelling{"0000", TimeOfDay{0, 0, 0}},
                      Spelling{"235959", TimeOfDay{23, 59, 59}},
                      // Digits that are no time, or could be more than one, are refused.
                      Spelling{"720", std::nullopt}, Spelling{"07200", std::nullopt}, Spelling{"0720000", std::nullopt},
                      Spelling{"2400", std::nullopt}, Spelling{"0760", std::nullopt}, Spelling{"072060", std::nullopt},
                      Spelling{"7:2", std::nullopt}, Spelling{"07:20:0", std::nullopt}, Spelling{"07:2000", std::nullopt},
                      Spelling{"0720:00", std::nullopt}, Spelling{"07 20", std::nullopt}, Spelling{"+720", std::nullopt},
                      Spelling{"", std::nullopt}));

}  // namespace
