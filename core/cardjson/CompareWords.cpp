/*
 * Turns a comparison of two versions of one card file into readable lines, each starting with the
 * file's heading. ComparisonLines finds which kind of comparison the variant holds and hands it to
 * helpers, which all append through one Lines collector. Take then hands the finished list back.
 * Every fixed phrase is looked up by key in the WordLookup rather than written here.
 */
#include "core/cardjson/CompareWords.h"

namespace core::cardjson {

namespace {

// Collects the output lines. It keeps a reference to the WordLookup it was built with, so it must
// not outlive that lookup.
class Lines {
public:
    Lines(std::string heading, const WordLookup& words) : m_heading(std::move(heading)), m_words(words) {}

    std::string Word(const char* key) const { return m_words.word(key); }
    const WordLookup& words() const { return m_words; }

    // "<heading><place>..."
    void Add(const std::string& place, const std::string& text) {
        m_lines.push_back(m_heading + place + text);
    }
    // "<heading><place> 第一个：<a> 第二个：<b>"
    void Both(const std::string& place, const std::string& a, const std::string& b) {
        Add(place, " " + Word("diff.first") + a + " " + Word("diff.second") + b);
    }

    // Moves the lines out and leaves the collector's list empty; ComparisonLines calls it once, as
    // its last step.
    std::vector<std::string> Take() { return std::move(m_lines); }

private:
    std::string m_heading;
    const WordLookup& m_words;
    std::vector<std::string> m_lines;
};

// Timer places are counted from 0 in the data and shown from 1, so place 0 reads as the timer word
// followed by 1.
std::string TimerNumber(std::size_t place, const Lines& out) {
    return out.Word("field.timer") + " " + std::to_string(place + 1);
}

// " 节目序号 3", or " 节目序号 3（第二个中为 4）" when the timer stands elsewhere in the second.
std::string TimerPlace(const TimerChange& change, const Lines& out) {
    // Both positions are dereferenced, so this is only called for Changed timers, which have a
    // place in each file.
    std::string place = " " + TimerNumber(*change.before, out);
    if (*change.after != *change.before)
        place += out.Word("punct.open") + out.Word("diff.second-number") + " " + std::to_string(*change.after + 1) +
                 out.Word("punct.close");
    return place;
}

void FieldLines(const std::string& place, const std::vector<FieldChange>& fields, Lines& out) {
    for (const FieldChange& f : fields) {
        // A field change that carries an entry index is a music entry. It is labelled with that
        // entry's number, counted from 1, and both sides are shown as music words instead of field
        // words.
        if (f.entry) {
            const std::string entryPlace =
                place + " " + out.Word("field.music") + " " + std::to_string(*f.entry + 1);
            out.Both(entryPlace, MusicWords(f.before, out.words()), MusicWords(f.after, out.words()));
        } else {
            out.Both(place, FieldWords(f.field, f.before, out.words()),
                     FieldWords(f.field, f.after, out.words()));
        }
    }
}

// A timer on one side only, whole, in one line.
void WholeTimer(const char* side, std::size_t place, const Json& timer, Lines& out) {
    out.Add(" " + out.Word(side), TimerLine(place, timer, out.words()));
}

// Removed and Added timers are printed whole, at their own position on the side where they exist.
// Moved gives one line from the old number to the new one, both counted from 1.
void TimerLinesOf(const TimerChange& change, Lines& out) {
    switch (change.kind) {
    case TimerChangeKind::Removed: return WholeTimer("diff.only-in-first", *change.before, change.timer, out);
    case TimerChangeKind::Added: return WholeTimer("diff.only-in-second", *change.after, change.timer, out);
    case TimerChangeKind::Changed: return FieldLines(TimerPlace(change, out), change.fields, out);
    case TimerChangeKind::Moved:
        return out.Add(" " + TimerNumber(*change.before, out),
                       " " + out.Word("diff.moved") + " " + TimerNumber(*change.after, out));
    }
}

// Removed and added dates each make one line, but only when there are any. A reordering shows the
// whole list before and after.
void DateLines(const DateListComparison& dates, Lines& out) {
    if (!dates.removed.empty())
        out.Add(" " + out.Word("diff.only-in-first"), DatesWords(dates.removed, out.words()));
    if (!dates.added.empty())
        out.Add(" " + out.Word("diff.only-in-second"), DatesWords(dates.added, out.words()));
    if (dates.reordered) {
        out.Both(" " + out.Word("diff.reordered"), FileSummary(dates.before, out.words()),
                 FileSummary(dates.after, out.words()));
    }
}

}  // namespace

std::vector<std::string> ComparisonLines(CardFileId id, const FileComparison& comparison,
                                         const WordLookup& words) {
    // Identical files give no lines at all, not even the heading.
    if (comparison.same()) return {};
    Lines out(FileHeading(id, words), words);
    if (const auto* program = std::get_if<ProgramComparison>(&comparison.detail)) {
        // Header field changes have no place text, so they follow the heading directly. Timer
        // changes follow in the order the comparison lists them.
        FieldLines("", program->header, out);
        for (const TimerChange& change : program->timers) TimerLinesOf(change, out);
    } else if (const auto* dates = std::get_if<DateListComparison>(&comparison.detail)) {
        DateLines(*dates, out);
    } else {
        // Neither a program nor a date list, so the only alternative left is a whole-file change,
        // shown as one before-and-after summary.
        const auto& whole = std::get<WholeFileChange>(comparison.detail);
        out.Both("", FileSummary(whole.before, words), FileSummary(whole.after, words));
    }
    return out.Take();
}

}  // namespace core::cardjson
