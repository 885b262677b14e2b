/*
 * Gathers every finding on a card into a FindingList that keeps them per card file, then sorts
 * each file's findings and concatenates the files in index order. CheckCard adds findings in this
 * order: those handed in from another check, those from file states, the timer and timer-pair
 * findings of each read file that holds timers, and the date findings. Sorted must be called last,
 * on the list as an rvalue. CheckCardFolder lists the folder before it reads the card, so a folder
 * that cannot be listed fails without being read.
 */
#include "core/check/CardCheck.h"

#include <algorithm>
#include <tuple>

#include "core/card/CardReader.h"
#include "core/check/CheckSteps.h"
#include "core/text/FindingTexts.h"

namespace core {

namespace check {

namespace {

// Within a file: findings about the whole file first, then by timer or date, then by code.
using SortKeyOf = std::tuple<int, int, const std::string&, int, const std::optional<std::string>&>;

// The tuple holds references into `f`, so a key must not outlive its finding. A missing timer or
// date counts as 0, so whole-file findings sort first. The +1 keeps stored 00-00 at key 1, after
// "no date": 03-01 gives 3*256+1+1 = 770.
SortKeyOf SortKey(const Finding& f) {
    const int date = f.date ? f.date->month * 256 + f.date->day + 1 : 0;
    return {f.timer.value_or(0), date, f.code, f.other.value_or(0), f.otherFile};
}

// The cause word passed to FindingSentence. TooManyDates, like any value the switch does not list,
// reaches the return after the switch, so every path yields a word.
std::string_view DamageCause(DamageRule rule) {
    switch (rule) {
    case DamageRule::HeaderTooShort: return "header-too-short";
    case DamageRule::WrongMagic: return "wrong-magic";
    case DamageRule::CountTooLarge: return "count-too-large";
    case DamageRule::IndexPastEnd: return "index-past-end";
    case DamageRule::TimerSizeMismatch: return "timer-size-mismatch";
    case DamageRule::TimersNotContiguous: return "timers-not-contiguous";
    case DamageRule::DatesOddLength: return "dates-odd-length";
    case DamageRule::TooManyDates: break;
    }
    return "too-many-dates";
}

}  // namespace

// emplace_back can reallocate the file's vector, so the returned reference holds only until the
// next Add on the same file.
Finding& FindingList::Add(CardFileId file, Kind kind, std::string_view cause) {
    Finding& f = m_byFile[CardFileIndex(file)].emplace_back();
    f.code = kind.code;
    f.severity = kind.severity;
    f.file = CardFileName(file.kind, file.program);
    f.message = FindingSentence(kind.code, cause);
    return f;
}

// A linear search over AllCardFiles by file name; a finding whose name matches no card file is
// dropped.
void FindingList::Take(Finding finding) {
    const auto& files = AllCardFiles();
    const auto named = std::find_if(files.begin(), files.end(), [&](CardFileId id) {
        return CardFileName(id.kind, id.program) == finding.file;
    });
    // Every finding names one of the card's files.
    if (named != files.end()) m_byFile[CardFileIndex(*named)].push_back(std::move(finding));
}

// Counts first so that `all` is allocated once. Each file's vector is sorted in place and then
// moved out, which leaves the list's findings moved-from; hence the rvalue qualifier.
std::vector<Finding> FindingList::Sorted() && {
    std::size_t total = 0;
    for (const std::vector<Finding>& file : m_byFile) total += file.size();
    std::vector<Finding> all;
    all.reserve(total);
    for (std::vector<Finding>& file : m_byFile) {
        std::sort(file.begin(), file.end(),
                  [](const Finding& a, const Finding& b) { return SortKey(a) < SortKey(b); });
        std::move(file.begin(), file.end(), std::back_inserter(all));
    }
    return all;
}

void CheckFileStates(const Card& card, FindingList& out) {
    for (const CardFile& file : card.files) {
        switch (file.state) {
        case CardFileState::Damaged:
            // A damaged file without a damage record gets the cause of a default Damage and no
            // timer.
            out.Add(file.id, kDamagedFile, DamageCause(file.damage.value_or(Damage{}).rule)).timer =
                file.damage ? file.damage->timer : std::nullopt;
            break;
        // Busy and unreadable share one kind and differ only in the cause, and so in the sentence.
        case CardFileState::Busy: out.Add(file.id, kUnreadableFile, "busy"); break;
        case CardFileState::Unreadable: out.Add(file.id, kUnreadableFile, "unreadable"); break;
        case CardFileState::Absent:
        case CardFileState::Read: break;
        }
    }
}

}  // namespace check

// Adding order does not decide the output, because Sorted orders each file's findings by key.
std::vector<Finding> CheckCard(const Card& card, const FolderNames& names, std::vector<Finding> more) {
    check::FindingList out;
    for (Finding& finding : more) out.Take(std::move(finding));
    check::CheckFileStates(card, out);
    for (const CardFile& file : card.files) {
        // Damaged, busy or unreadable files get no timer checks, only their state finding.
        if (file.state != CardFileState::Read || !HoldsTimers(file.id.kind)) continue;
        check::CheckTimers(file, names, out);
        check::CheckTimerPairs(file, out);
    }
    check::CheckDates(card, out);
    return std::move(out).Sorted();
}

Result<std::vector<Finding>> CheckCardFolder(FileSystem& fs, const std::string& folder,
                                             const MoreChecks& more) {
    const auto names = fs.ListFolder(folder);
    if (!names.ok()) return names.failure();
    const Card card = ReadCard(fs, folder);
    // `more` runs on the card just read, and only when it is set.
    return CheckCard(card, FolderNames(*names), more ? more(card) : std::vector<Finding>{});
}

}  // namespace core
