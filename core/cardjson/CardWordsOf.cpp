/*
 * Renders a card's JSON form as lines in the window's words. Every word is fetched through
 * WordLookup, so the same code serves the core's Chinese and the window's translations. A file
 * becomes a head line of its heading and a summary, followed by two-space-indented lines for each
 * timer. A timer becomes a line of its fields with its music files after it, either indented or
 * joined by commas. Values it does not recognize are shown raw rather than dropped.
 */
#include "core/cardjson/CardWordsOf.h"

#include <cstdio>

#include "core/cardjson/CardImage.h"

namespace core::cardjson {

namespace {

// The fields whose readable form is a list of names or numbers.
const char* ListGroup(const std::string& field) {
    // The returned prefixes join a list item's name into a word key, e.g. "weekday." and "mon"
    // into "weekday.mon".
    if (field == "weekdays") return "weekday.";
    if (field == "power") return "power.";
    if (field == "zones") return "zone.";
    return nullptr;
}

// The words of each item, a space between each two.
template <class Items, class Say>
std::string Spaced(const Items& items, Say say) {
    std::string said;
    for (const auto& item : items) {
        if (!said.empty()) said += ' ';
        said += say(item);
    }
    return said;
}

std::string Raw(const Json& value, const WordLookup& words) {
    return words.word("word.raw") + " " + value.dump();
}

std::string ItemWords(const char* group, const Json& item, const WordLookup& words) {
    if (item.is_number()) {
        char text[8];
        // Numbers are shown as two digits, keeping the last two: zone 3 becomes "03", which always
        // fits the buffer.
        std::snprintf(text, sizeof text, "%02u", item.get<unsigned>() % 100u);
        return text;
    }
    return words.word(group + item.get<std::string>());
}

std::string ValueWords(const std::string& field, const Json& value, const WordLookup& words) {
    if (value.is_null()) return words.word("word.none");
    if (const char* group = ListGroup(field); group && value.is_array()) {
        // An empty list reads as none, like a missing field.
        if (value.empty()) return words.word("word.none");
        return Spaced(value, [&](const Json& item) { return ItemWords(group, item, words); });
    }
    // Numbers, objects and arrays of other fields are shown raw, as the "word.raw" word followed
    // by the JSON text.
    if (!value.is_string()) return Raw(value, words);
    const std::string text = value.get<std::string>();
    const std::string key = field + "." + text;
    const std::string word = words.word(key);
    // A lookup that returns the key itself means no word exists, so the stored text is shown
    // instead: field "play" with "shuffle" looks up "play.shuffle".
    return word == key ? text : word;
}

}  // namespace

std::string FieldWords(const std::string& field, const Json& value, const WordLookup& words) {
    return words.word("field." + field) + " " + ValueWords(field, value, words);
}

std::string MusicWords(const Json& entry, const WordLookup& words) {
    if (entry.is_null()) return words.word("word.none");
    return entry.is_string() ? entry.get<std::string>() : Raw(entry, words);
}

std::string DateWords(const Json& date, const WordLookup& words) {
    return date.is_string() ? date.get<std::string>() : Raw(date, words);
}

std::string DatesWords(std::span<const Json> dates, const WordLookup& words) {
    return Spaced(dates, [&](const Json& date) { return DateWords(date, words); });
}

namespace {

// "节目序号 3：定时模式 音乐定时，开始时间 08:00:00，..." without its music files.
std::string TimerFieldsLine(std::size_t index, const Json& timer, const WordLookup& words) {
    std::string line = words.word("field.timer") + " " + std::to_string(index + 1) + words.word("punct.colon");
    bool first = true;
    for (const auto& [field, value] : timer.items()) {
        // Music is left to MusicEntryLines so that TimerLines and TimerLine can place it
        // differently.
        if (field == "music") continue;
        // Fields follow the object's own iteration order, with a comma word before each but the
        // first.
        line += (first ? "" : words.word("punct.comma")) + FieldWords(field, value, words);
        first = false;
    }
    return line;
}

// "音乐文件 2：march.mp3", one for each music entry of the timer.
std::vector<std::string> MusicEntryLines(const Json& timer, const WordLookup& words) {
    std::vector<std::string> lines;
    if (const auto music = timer.find("music"); music != timer.end()) {
        for (std::size_t k = 0; k < music->size(); ++k) {
            lines.push_back(words.word("field.music") + " " + std::to_string(k + 1) + words.word("punct.colon") +
                            MusicWords((*music)[k], words));
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> TimerLines(std::size_t index, const Json& timer, const WordLookup& words) {
    std::vector<std::string> lines{TimerFieldsLine(index, timer, words)};
    // Music entries get two more spaces than the timer line, so four under FileLines.
    for (const std::string& entry : MusicEntryLines(timer, words)) lines.push_back("  " + entry);
    return lines;
}

std::string TimerLine(std::size_t index, const Json& timer, const WordLookup& words) {
    std::string line = TimerFieldsLine(index, timer, words);
    for (const std::string& entry : MusicEntryLines(timer, words)) line += words.word("punct.comma") + entry;
    return line;
}

std::string FileHeading(CardFileId id, const WordLookup& words) {
    return FileStem(id) + " " + words.program(id.program);
}

std::string FileSummary(const Json& value, const WordLookup& words) {
    // Null is a file the document does not name, and any string is the absent form, since a file
    // is written as a string only when it is absent.
    if (value.is_null()) return words.word("state.not-named");
    if (value.is_string()) return words.word("state.absent");
    if (value.is_object() && value.contains("unreadable")) {
        // The written message is shown when present; otherwise the unreadable name's JSON text.
        return words.word("state.unreadable") + value.value("message", value["unreadable"].dump());
    }
    // Objects that reach this point are programs; anything else is a date list, counted and then
    // listed.
    if (value.is_object()) return ProgramSummary(value, value["timers"].size(), words);
    std::string summary = std::to_string(value.size()) + words.word("word.dates");
    if (!value.empty()) summary += " " + DatesWords(value.get_ref<const Json::array_t&>(), words);
    return summary;
}

std::string ProgramSummary(const Json& program, std::size_t timers, const WordLookup& words) {
    std::string summary = std::to_string(timers) + words.word("word.timers");
    // Only these three header fields are summarized, each only when present, since the writer
    // leaves them out when they are usual.
    for (const char* field : {"program", "reserved", "unused_index"}) {
        if (program.contains(field)) summary += words.word("punct.comma") + FieldWords(field, program[field], words);
    }
    return summary;
}

std::string FileHeadLine(CardFileId id, const std::string& summary, const WordLookup& words) {
    return FileHeading(id, words) + words.word("punct.colon") + summary;
}

std::vector<std::string> FileLines(CardFileId id, const Json& value, const WordLookup& words) {
    std::vector<std::string> lines{FileHeadLine(id, FileSummary(value, words), words)};
    if (value.is_object() && value.contains("timers")) {
        for (std::size_t i = 0; i < value["timers"].size(); ++i) {
            for (const std::string& line : TimerLines(i, value["timers"][i], words))
                lines.push_back("  " + line);
        }
    }
    return lines;
}

}  // namespace core::cardjson
