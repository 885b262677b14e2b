/*
 * Reads a Qt .ts translation file into a map, using plain string searches rather than an XML
 * parser. It also lets a process send its texts through one chosen catalogue. FromTs walks each
 * <context> and takes its <name>, then each <message>'s <source> and <translation>, all found by
 * Element. It decodes the text with Unescaped and stores it under the key built by Key. SayThrough
 * stores a pointer that Say reads on every call, and Say falls back to the source text, so no
 * catalogue has to be installed first.
 */
#include "core/text/Catalogue.h"

#include <utility>

namespace core {

namespace {

// One pointer shared by SayThrough and Say across the whole process. As a function-local static it
// starts null, so Say returns sources unchanged until a catalogue is given.
const Catalogue*& InUse() {
    static const Catalogue* catalogue = nullptr;
    return catalogue;
}

// Joins context and source with a newline so that the pair is one map key: ("FileError", "x")
// becomes "FileError\nx". FromTs and Find both build keys here, so they always agree.
std::string Key(std::string_view context, std::string_view source) {
    std::string key(context);
    key += '\n';
    key += source;
    return key;
}

// The five entities an XML writer uses for text; any other '&' is kept as it is.
std::string Unescaped(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string plain;
    // Scans left to right and resumes past each replacement, so nothing is decoded twice:
    // "&amp;lt;" gives "&lt;", not "<". Numeric references such as "&#10;" match no entry and are
    // copied byte by byte.
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities) {
            if (text.substr(i, entity.size()) == entity) {
                plain += c;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) plain += text[i++];
    }
    return plain;
}

// A piece of the file: [begin, end).
struct Span {
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;
    bool found() const { return begin != std::string_view::npos; }
};

// The inside of the first element `tag` in text[from, to): its content, and past its end tag in
// `next`. The start tag may carry attributes, returned in `attributes`.
Span Element(std::string_view text, std::string_view tag, std::size_t from, std::size_t to, std::size_t& next,
             std::string_view* attributes = nullptr) {
    const std::string open = "<" + std::string(tag);
    const std::string close = "</" + std::string(tag) + ">";
    for (std::size_t at = text.find(open, from); at != std::string_view::npos && at < to;
         at = text.find(open, at + 1)) {
        const std::size_t nameEnd = at + open.size();
        // The byte after the name must be '>' or a space, so a search for "<name" does not stop at
        // a longer tag that starts the same way, such as "<names>".
        if (nameEnd >= text.size() || (text[nameEnd] != '>' && text[nameEnd] != ' ')) continue;
        const std::size_t tagEnd = text.find('>', nameEnd);
        // A start tag whose '>' lies at or past `to` does not belong to the range, so nothing is
        // found.
        if (tagEnd == std::string_view::npos || tagEnd >= to) return {};
        if (attributes) *attributes = text.substr(nameEnd, tagEnd - nameEnd);
        // A self-closing tag gives an empty span at its '>' and sets `next` just past it. FromTs
        // then sees an empty translation.
        if (text[tagEnd - 1] == '/') {  // <translation/>: empty
            next = tagEnd + 1;
            return {tagEnd, tagEnd};
        }
        const std::size_t end = text.find(close, tagEnd + 1);
        // With no end tag, or one past `to`, the element is not closed inside the range. Nothing
        // is found, rather than reading into what follows.
        if (end == std::string_view::npos || end > to) return {};
        next = end + close.size();
        return {tagEnd + 1, end};
    }
    return {};
}

}  // namespace

Catalogue Catalogue::FromTs(std::string_view xml) {
    Catalogue catalogue;
    std::size_t next = 0;
    // `next` is both where each search starts and where Element leaves the point after </context>,
    // so contexts are visited in order without rereading.
    for (Span context = Element(xml, "context", 0, xml.size(), next); context.found();
         context = Element(xml, "context", next, xml.size(), next)) {
        const std::size_t afterContext = next;
        std::size_t at = context.begin;
        const Span name = Element(xml, "name", at, context.end, at);
        if (!name.found()) continue;
        const std::string contextName = Unescaped(xml.substr(name.begin, name.end - name.begin));
        for (Span message = Element(xml, "message", at, context.end, at); message.found();
             message = Element(xml, "message", at, context.end, at)) {
            std::size_t inside = message.begin;
            const Span source = Element(xml, "source", inside, message.end, inside);
            std::string_view attributes;
            const Span translation = Element(xml, "translation", inside, message.end, inside, &attributes);
            // Such messages are never stored, so Find gives null for them and Say keeps the
            // source.
            if (!source.found() || !translation.found() || translation.begin == translation.end) continue;
            if (attributes.find("type=") != std::string_view::npos)
                continue;  // unfinished, vanished, obsolete
            // A context and source pair that appears twice keeps the last translation read.
            catalogue
                .m_texts[Key(contextName, Unescaped(xml.substr(source.begin, source.end - source.begin)))] =
                Unescaped(xml.substr(translation.begin, translation.end - translation.begin));
        }
        next = afterContext;
    }
    return catalogue;
}

const char* Catalogue::Find(std::string_view context, std::string_view source) const {
    const auto found = m_texts.find(Key(context, source));
    // The pointer points into the map's own string, so it is usable only while the catalogue
    // lives.
    return found == m_texts.end() ? nullptr : found->second.c_str();
}

void SayThrough(const Catalogue* catalogue) { InUse() = catalogue; }

const char* Say(std::string_view context, const char* source) {
    const Catalogue* catalogue = InUse();
    if (catalogue == nullptr || source == nullptr) return source;
    const char* translated = catalogue->Find(context, source);
    return translated ? translated : source;
}

}  // namespace core
