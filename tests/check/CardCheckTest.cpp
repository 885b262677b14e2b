// Tables of small cards, each showing one rule of the check, and what the check must find on
// them: nothing on a clean card, and exactly the listed findings, in order, on the others.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/check/CardCheck.h"
#include "tests/card/NamedCases.h"
#include "tests/check/CardFixture.h"

namespace {

using namespace core;
using namespace checkfixture;
using namedcases::PrintTo;

// One row of the tables below: the card to check, the findings it must yield as Describe renders
// them, and the music names present in the card's folder, which default to none.
struct CheckCase {
    const char* name;
    TestCard card;
    // Compared as a whole vector, so the number of findings and their order both matter, not just
    // which ones appear.
    std::vector<std::string> expected;
    std::vector<std::string> folder = {};  // names in the card's folder
};

// Takes the timer by value, lets `change` edit its raw record in place, and returns the edited
// copy; cases use it to set one field, often to a value out of range, on an otherwise valid timer.
TimerData With(TimerData timer, const std::function<void(TimerRecord&)>& change) {
    change(timer.record);
    return timer;
}

// A half-hour music timer from 08:00 to 08:30 that plays `names`. The source defaults to External,
// whose names are looked up in the folder. An empty `names` gives the no-music error seen in
// FindingsInCardOrder.
TimerData WithNames(std::vector<std::u16string> names, MusicSource source = MusicSource::External) {
    return WithMusic(Music("08:00:00", "08:30:00"), source, std::move(names));
}

// A card of one general program holding `timer` alone.
TestCard OneTimer(TimerData timer) { return TestCard().General(0, {std::move(timer)}); }

// A one-hour music timer, edited by `change`, placed alone in general program 0, so any finding it
// draws is reported as SCH01.DAT #1.
TestCard OneMusicWith(const std::function<void(TimerRecord&)>& change) {
    return OneTimer(With(Music("08:00:00", "09:00:00"), change));
}

// The radio counterpart of OneMusicWith, used where the field under test is the frequency, which
// is checked on radio timers and ignored on music and power ones.
TestCard OneRadioWith(const std::function<void(TimerRecord&)>& change) {
    return OneTimer(With(Radio("08:00:00", "09:00:00"), change));
}

// Every out-of-range field on the lone timer yields this same single finding, whichever field it
// is; SeveralBadValuesOneFinding shows that three bad fields still make one finding.
const std::vector<std::string> kBadValue = {"SCH01.DAT #1 warning bad-value"};

// Program numbers are zero-based while file names count from one: program 0 of the general
// schedule is SCH01.DAT.
constexpr CardFileId kSch01{CardFileKind::GeneralSchedule, 0};
constexpr CardFileId kSpsch01{CardFileKind::SpecialSchedule, 0};
// Program 1 of the date lists, which findings name SDATE02.DAT.
constexpr CardFileId kSdate02{CardFileKind::SpecialDates, 1};

// Every table below is instantiated on this one fixture, so each row runs the same test body.
class CardCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CardCheck, FindsExactlyTheMistakes) {
    const CheckCase& c = GetParam();
    // FolderNames turns the case's plain list into the form CheckCard takes for the card's folder;
    // an empty list means no music is present.
    const std::vector<Finding> findings = CheckCard(c.card.card(), FolderNames(c.folder));
    // Describe renders each finding in the compact form the tables spell out, such as SCH01.DAT #1
    // #2 warning overlap.
    EXPECT_EQ(Describe(findings), c.expected);
    // Each finding must also carry a readable message; streaming Describe(f) names the finding
    // that lacks one.
    for (const Finding& f : findings) EXPECT_STRNE(f.message, "") << Describe(f);
}

const CheckCase kCardCases[] = {
    {"EmptyCard", TestCard(), {}},
    {"CleanCard",
     TestCard()
         .General(0, {Music("08:00:00", "08:30:00"), Radio("08:30:00", "09:00:00"),
                      Power("07:55:00", "17:00:00"), WithDays(Music("08:00:00", "08:30:00"), 1u << 6)})
         .General(3, {WithMusic(Music("10:00:00", "10:05:00"), MusicSource::External, {u"Bell.mp3"})})
         .Special(0, {Music("09:00:00", "10:00:00")})
         .Dates(0, {{1, 1}, {2, 29}})
         .Special(5, {WithZones(Music("09:00:00", "10:00:00"), 0x1),
                      WithZones(Radio("09:30:00", "10:30:00"), 0x2)})
         .Dates(5, {{5, 1}, {10, 1}}),
     {},
     {"BELL.MP3"}},
    {"FindingsInCardOrder",
     TestCard()
         .Dates(0, {{2, 30}})
         .Special(0, {Music("08:00:00", "09:00:00")})
         .General(1, {WithZones(Music("08:00:00", "07:00:00"), 0)})
         .General(0, {Music("09:00:00", "10:00:00"), Music("09:30:00", "10:30:00"), WithNames({})})
         .Special(1, {Power("09:00:00", "10:00:00"), Music("08:00:00", "07:00:00")})
         .Damaged({CardFileKind::SpecialSchedule, 3}, {DamageRule::WrongMagic, std::nullopt}),
     {"SCH01.DAT #1 #2 warning overlap", "SCH01.DAT #3 error no-music",
      "SCH02.DAT #1 warning end-not-after-start", "SCH02.DAT #1 warning no-zone",
      "SPSCH02.DAT note program-without-dates", "SPSCH02.DAT #2 warning end-not-after-start",
      "SPSCH04.DAT error damaged-file", "SDATE01.DAT 02-30 error bad-date"}},
};
// Cards, Timers, TimerPairs, Dates and Files are the prefixes that keep the instances of the five
// tables apart in test names.
INSTANTIATE_TEST_SUITE_P(Cards, CardCheck, ::testing::ValuesIn(kCardCases), namedcases::kCaseName);

// The findings about one timer on its own.
const CheckCase kTimerCases[] = {
    {"EndEqualsStart", OneTimer(Music("08:00:00", "08:00:00")), {"SCH01.DAT #1 warning end-not-after-start"}},
    {"EndBeforeStart", OneTimer(Power("08:00:01", "08:00:00")), {"SCH01.DAT #1 warning end-not-after-start"}},
    {"NoWeekday", OneTimer(WithDays(Music("08:00:00", "09:00:00"), 0)), {"SCH01.DAT #1 warning no-weekday"}},
    {"WeekdayOnlyInStrayBits",
     OneTimer(WithDays(Power("08:00:00", "09:00:00"), 0xFF80)),
     {"SCH01.DAT #1 warning no-weekday"}},
    {"SpecialTimerNeedsNoWeekday",
     TestCard().Special(0, {WithDays(Music("08:00:00", "09:00:00"), 0)}).Dates(0, {{1, 1}}),
     {}},
    {"MusicWithoutZone",
     OneTimer(WithZones(Music("08:00:00", "09:00:00"), 0)),
     {"SCH01.DAT #1 warning no-zone"}},
    {"RadioWithoutZone",
     OneTimer(WithZones(Radio("08:00:00", "09:00:00"), 0)),
     {"SCH01.DAT #1 warning no-zone"}},
    {"ZoneOnlyInStrayBits",
     OneTimer(WithZones(Radio("08:00:00", "09:00:00"), 0x10000)),
     {"SCH01.DAT #1 warning no-zone"}},
    {"PowerNeedsNoZone", OneTimer(WithZones(Power("08:00:00", "09:00:00"), 0)), {}},
    {"MusicWithoutFiles", OneTimer(WithNames({}, MusicSource::Internal)), {"SCH01.DAT #1 error no-music"}},
    {"RadioNeedsNoFiles", OneTimer(Radio("08:00:00", "09:00:00")), {}},

    // Music on the SD card, against the card's folder.
    {"MusicMissingFromFolderOncePerTimer",
     OneTimer(WithNames({u"a.mp3", u"b.mp3", u"c.mp3"})),
     {"SCH01.DAT #1 warning missing-music"},
     {"a.mp3"}},
    {"MusicFoundWithoutRegardToCase",
     OneTimer(WithNames({u"Morning BELL.Mp3", u"课间操.MP3", u"ÉTÉ.wav"})),
     {},
     {"morning bell.MP3", "课间操.mp3", "été.WAV"}},
    {"MusicInPlayerMemoryNotLookedFor", OneTimer(WithNames({u"a.mp3"}, MusicSource::Internal)), {}, {}},
    {"MusicOfRadioTimerNotLookedFor",
     OneTimer(WithMusic(Radio("08:00:00", "09:00:00"), MusicSource::External, {u"a.mp3"})),
     {}},

    // Values out of range: each alone, and several in one timer.
    {"EndHour24", OneMusicWith([](TimerRecord& r) { r.endHour = 24; }), kBadValue},
    {"StartMinute60", OneMusicWith([](TimerRecord& r) { r.startMinute = 60; }), kBadValue},
    {"EndMinute60", OneMusicWith([](TimerRecord& r) { r.endMinute = 60; }), kBadValue},
    {"StartSecond60", OneMusicWith([](TimerRecord& r) { r.startSecond = 60; }), kBadValue},
    {"EndSecond60", OneMusicWith([](TimerRecord& r) { r.endSecond = 60; }), kBadValue},
    {"Mode3", OneMusicWith([](TimerRecord& r) { r.mode = 3; }), kBadValue},
    {"PlayMode2", OneMusicWith([](TimerRecord& r) { r.playMode = 2; }), kBadValue},
    {"LoopMode2", OneMusicWith([](TimerRecord& r) { r.loopMode = 2; }), kBadValue},
    {"RadioBelowLowestChannel", OneRadioWith([](TimerRecord& r) { r.frequency = 8740; }), kBadValue},
    {"RadioBetweenChannels", OneRadioWith([](TimerRecord& r) { r.frequency = 8755; }), kBadValue},
    {"RadioAboveHighestChannel", OneRadioWith([](TimerRecord& r) { r.frequency = 10810; }), kBadValue},
    {"RadioFirstAndLastChannel",
     TestCard().General(0,
                        {With(Radio("08:00:00", "09:00:00"), [](TimerRecord& r) { r.frequency = 8750; }),
                         With(Radio("09:00:00", "10:00:00"), [](TimerRecord& r) { r.frequency = 10800; })}),
     {}},
    {"FrequencyOfMusicAndPowerIgnored",
     TestCard().General(0, {With(Music("08:00:00", "09:00:00"), [](TimerRecord& r) { r.frequency = 1; }),
                            With(Power("09:00:00", "10:00:00"), [](TimerRecord& r) { r.frequency = 8740; })}),
     {}},
    {"StrayBitsInMasksIgnored",
     OneMusicWith(
         [](TimerRecord& r) {
             // Weekday bits above the low seven are ignored, matching WeekdayOnlyInStrayBits,
             // where 0xFF80 alone counts as no weekday.
             r.weekdays |= 0xFFFFFF80;
             // Zone bits above the low sixteen count for nothing either, as ZoneOnlyInStrayBits
             // shows with 0x10000.
             r.zones |= 0xFFFF0000;
             // A power field with every bit set draws no finding on this music timer.
             r.power = 0xFFFFFFFF;
         }),
     {}},
    {"SeveralBadValuesOneFinding", OneRadioWith([](TimerRecord& r) {
         // Hour 30, play mode 9 and frequency 0 are each out of range, yet the timer gets only one
         // bad-value finding.
         r.endHour = 30;
         r.playMode = 9;
         r.frequency = 0;
     }),
     kBadValue},
};
// The frequency rows mark the limits: 8750 and 10800 pass, while 8740 and 10810 fail. 8755 also
// fails although it lies inside the limits, so a frequency must land on a channel as well.
INSTANTIATE_TEST_SUITE_P(Timers, CardCheck, ::testing::ValuesIn(kTimerCases), namedcases::kCaseName);

// Two timers of one program: the same start, or windows that overlap in a zone.
const CheckCase kPairCases[] = {
    {"SameStartSharedWeekday",
     TestCard().General(
         0, {WithZones(Music("08:00:00", "08:30:00"), 0x1), WithZones(Music("08:00:00", "09:00:00"), 0x2)}),
     {"SCH01.DAT #1 #2 error same-start"}},
    {"SameStartOtherWeekdays",
     TestCard().General(0, {WithDays(Music("08:00:00", "08:30:00"), kMonday),
                            WithDays(Music("08:00:00", "08:30:00"), kTuesday)}),
     {}},
    {"SameStartSpecialWhateverTheWeekdays",
     TestCard()
         .Special(0, {WithDays(Power("08:00:00", "08:30:00"), kMonday),
                      WithDays(Power("08:00:00", "08:30:00"), kTuesday)})
         .Dates(0, {{1, 1}}),
     {"SPSCH01.DAT #1 #2 error same-start"}},
    {"SameStartThreeTimersEachPairOnce",
     TestCard().General(0, {Power("07:00:00", "07:05:00"), Power("06:00:00", "06:05:00"),
                            Power("07:00:00", "07:10:00"), Power("07:00:00", "07:15:00")}),
     {"SCH01.DAT #1 #3 error same-start", "SCH01.DAT #1 #4 error same-start",
      "SCH01.DAT #3 #4 error same-start"}},
    {"SameStartAndOverlapBoth",
     TestCard().General(0, {Music("08:00:00", "08:30:00"), Radio("08:00:00", "08:10:00")}),
     {"SCH01.DAT #1 #2 warning overlap", "SCH01.DAT #1 #2 error same-start"}},
    {"WindowsTouchingAtTheEndSecond",
     TestCard().General(0, {Music("08:00:00", "09:00:00"), Music("09:00:00", "10:00:00")}),
     {}},
    {"WindowsOverlappingOneSecond",
     TestCard().General(0, {Music("08:00:00", "09:00:01"), Music("09:00:00", "10:00:00")}),
     {"SCH01.DAT #1 #2 warning overlap"}},
    {"ZonesSharingOneBit",
     TestCard().General(0, {WithZones(Music("08:00:00", "09:00:00"), 0x0003),
                            WithZones(Radio("08:30:00", "09:30:00"), 0x8002)}),
     {"SCH01.DAT #1 #2 warning overlap"}},
    {"ZonesApart",
     TestCard().General(0, {WithZones(Music("08:00:00", "09:00:00"), 0x00FF),
                            WithZones(Music("08:30:00", "09:30:00"), 0xFF00)}),
     {}},
    {"OverlapOtherWeekdays",
     TestCard().General(0, {WithDays(Music("08:00:00", "09:00:00"), kMonday),
                            WithDays(Music("08:30:00", "09:30:00"), kTuesday)}),
     {}},
    {"OverlapSpecialWhateverTheWeekdays",
     TestCard()
         .Special(0, {WithDays(Music("08:00:00", "09:00:00"), kMonday),
                      WithDays(Music("08:30:00", "09:30:00"), kTuesday)})
         .Dates(0, {{1, 1}}),
     {"SPSCH01.DAT #1 #2 warning overlap"}},
    {"PowerTimerTakesNoPart",
     TestCard().General(0, {Music("08:00:00", "09:00:00"), Power("08:30:00", "09:30:00")}),
     {}},
    {"BackwardsWindowTakesNoPart",
     TestCard().General(0, {Music("10:00:00", "08:00:00"), Music("08:30:00", "09:00:00")}),
     {"SCH01.DAT #1 warning end-not-after-start"}},
    {"EmptyWindowTakesNoPart",
     TestCard().General(0, {Music("07:00:00", "09:00:00"), Music("08:00:00", "08:00:00")}),
     {"SCH01.DAT #2 warning end-not-after-start"}},
    {"LongWindowOverlapsEachLaterOne",
     TestCard().General(
         0, {Music("08:00:00", "12:00:00"), Music("09:00:00", "10:00:00"), Music("11:00:00", "11:30:00")}),
     {"SCH01.DAT #1 #2 warning overlap", "SCH01.DAT #1 #3 warning overlap"}},
    {"PairNamedInTimerOrder",
     TestCard().General(0, {Music("10:00:00", "11:00:00"), Music("08:00:00", "10:00:01")}),
     {"SCH01.DAT #1 #2 warning overlap"}},
    {"ProgramsNotComparedWithEachOther",
     OneTimer(Music("08:00:00", "09:00:00")).General(1, {Music("08:00:00", "09:00:00")}),
     {}},
};
// A pair finding names the lower timer number first, whatever the start times are. For one pair,
// overlap is listed before same-start. A window that ends at or before its start and a power timer
// are left out of overlap checks, and timers are compared only within one program.
INSTANTIATE_TEST_SUITE_P(TimerPairs, CardCheck, ::testing::ValuesIn(kPairCases), namedcases::kCaseName);

// Special date lists, against the calendar, each other and their programs.
// Six special programs, each with a date of its own that the cases below may replace.
TestCard SpecialPrograms() {
    TestCard card;
    for (int n = 0; n < 6; ++n) {
        // Day 20 + n gives 12-20 through 12-25, valid and distinct across lists, so the baseline
        // draws no finding; the cast is needed because a braced initialiser may not narrow a
        // non-constant int.
        card.Special(n, {Music("08:00:00", "09:00:00")}).Dates(n, {{12, static_cast<std::uint8_t>(20 + n)}});
    }
    return card;
}

// Bad dates come sorted by month then day rather than in list order, so 00-05 is first and 255-255
// last. A repeated date is reported once however often it recurs. A bad date shared by two lists
// draws only its bad-date errors, with no date-in-two-lists.
const CheckCase kDateCases[] = {
    {"CalendarEdges", SpecialPrograms().Dates(0, {{2, 29}, {1, 31}, {12, 31}, {4, 30}, {1, 1}}), {}},
    {"DaysNoCalendarHas",
     SpecialPrograms().Dates(0, {{2, 30}, {4, 31}, {13, 1}, {0, 5}, {1, 0}, {1, 32}, {255, 255}}),
     {"SDATE01.DAT 00-05 error bad-date", "SDATE01.DAT 01-00 error bad-date",
      "SDATE01.DAT 01-32 error bad-date", "SDATE01.DAT 02-30 error bad-date",
      "SDATE01.DAT 04-31 error bad-date", "SDATE01.DAT 13-01 error bad-date",
      "SDATE01.DAT 255-255 error bad-date"}},
    {"RepeatedDateOnce",
     SpecialPrograms().Dates(0, {{3, 8}, {5, 1}, {3, 8}, {3, 8}}),
     {"SDATE01.DAT 03-08 warning repeated-date"}},
    {"RepeatedBadDate",
     SpecialPrograms().Dates(0, {{2, 30}, {2, 30}}),
     {"SDATE01.DAT 02-30 error bad-date", "SDATE01.DAT 02-30 warning repeated-date"}},
    {"DateInTwoLists",
     SpecialPrograms().Dates(0, {{3, 8}}).Dates(2, {{1, 1}, {3, 8}}),
     {"SDATE01.DAT 03-08 SDATE03.DAT warning date-in-two-lists"}},
    {"DateInThreeListsOncePerPair",
     SpecialPrograms().Dates(0, {{3, 8}}).Dates(1, {{3, 8}}).Dates(4, {{3, 8}}),
     {"SDATE01.DAT 03-08 SDATE02.DAT warning date-in-two-lists",
      "SDATE01.DAT 03-08 SDATE05.DAT warning date-in-two-lists",
      "SDATE02.DAT 03-08 SDATE05.DAT warning date-in-two-lists"}},
    {"BadDateInTwoListsOnlyBad",
     SpecialPrograms().Dates(0, {{2, 30}}).Dates(1, {{2, 30}}),
     {"SDATE01.DAT 02-30 error bad-date", "SDATE02.DAT 02-30 error bad-date"}},
    {"DatesWithoutProgramFile", TestCard().Dates(0, {{1, 1}}), {"SDATE01.DAT warning dates-without-program"}},
    // A program file without timers silences its days on purpose.
    {"DatesOfEmptyProgramAreSilent", TestCard().Special(0, {}).Dates(0, {{1, 1}}), {"SDATE01.DAT note silent-days"}},
    {"DatesOfDamagedProgram",
     TestCard().Damaged(kSpsch01, {DamageRule::HeaderTooShort, std::nullopt}).Dates(0, {{1, 1}}),
     {"SPSCH01.DAT error damaged-file"}},
    {"ProgramWithoutDateFile",
     TestCard().Special(1, {Music("08:00:00", "09:00:00")}),
     {"SPSCH02.DAT note program-without-dates"}},
    {"ProgramWithEmptyDateList",
     TestCard().Special(1, {Music("08:00:00", "09:00:00")}).Dates(1, {}),
     {"SPSCH02.DAT note program-without-dates"}},
    {"ProgramOfBusyDateList",
     TestCard().Special(1, {Music("08:00:00", "09:00:00")}).Unavailable(kSdate02, CardFileState::Busy),
     {"SDATE02.DAT error unreadable-file"}},
    {"EmptyProgramAndEmptyList", TestCard().Special(0, {}).Dates(0, {}), {}},
};
// When the partner file is damaged or busy, only that file's error is reported, with no
// dates-without-program or program-without-dates beside it.
INSTANTIATE_TEST_SUITE_P(Dates, CardCheck, ::testing::ValuesIn(kDateCases), namedcases::kCaseName);

// Files the reader could not take in: every damage rule, busy and unreadable files.
const CheckCase kFileCases[] = {
    {"HeaderTooShort",
     TestCard().Damaged(kSch01, {DamageRule::HeaderTooShort, std::nullopt}),
     {"SCH01.DAT error damaged-file"}},
    {"WrongMagic",
     TestCard().Damaged(kSch01, {DamageRule::WrongMagic, std::nullopt}),
     {"SCH01.DAT error damaged-file"}},
    {"CountTooLarge",
     TestCard().Damaged(kSch01, {DamageRule::CountTooLarge, std::nullopt}),
     {"SCH01.DAT error damaged-file"}},
    {"IndexPastEnd",
     TestCard().Damaged(kSch01, {DamageRule::IndexPastEnd, 7}),
     {"SCH01.DAT #7 error damaged-file"}},
    {"TimerSizeMismatch",
     TestCard().Damaged(kSpsch01, {DamageRule::TimerSizeMismatch, 2}),
     {"SPSCH01.DAT #2 error damaged-file"}},
    {"TimersNotContiguous",
     TestCard().Damaged(kSch01, {DamageRule::TimersNotContiguous, 1}),
     {"SCH01.DAT #1 error damaged-file"}},
    {"DatesOddLength",
     TestCard().Damaged(kSdate02, {DamageRule::DatesOddLength, std::nullopt}),
     {"SDATE02.DAT error damaged-file"}},
    {"TooManyDates",
     TestCard().Damaged(kSdate02, {DamageRule::TooManyDates, std::nullopt}),
     {"SDATE02.DAT error damaged-file"}},
    {"Busy", TestCard().Unavailable(kSch01, CardFileState::Busy), {"SCH01.DAT error unreadable-file"}},
    {"Unreadable",
     TestCard().Unavailable(kSdate02, CardFileState::Unreadable),
     {"SDATE02.DAT error unreadable-file"}},
};
// Damage rules that carry a timer number report it after the file name, as #7 for IndexPastEnd;
// the other rules and the busy and unreadable states name the file alone.
INSTANTIATE_TEST_SUITE_P(Files, CardCheck, ::testing::ValuesIn(kFileCases), namedcases::kCaseName);

// Each way a file can fail has a sentence of its own, so a person learns what is wrong.
TEST(CardCheckSentences, EachFileFailureSaysWhatIsWrong) {
    std::set<std::string> sentences;
    // Each file case yields exactly one finding, so at(0) is that finding; an empty result would
    // throw and fail the test.
    for (const CheckCase& c : kFileCases) sentences.insert(CheckCard(c.card.card(), {}).at(0).message);
    // Equal sizes mean that no two of the ten failures share a message.
    EXPECT_EQ(sentences.size(), std::size(kFileCases));
}

}  // namespace
