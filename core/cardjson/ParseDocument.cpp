#include "core/cardjson/ParseDocument.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace core::cardjson {

namespace {

// An object or array the parser is inside, with the member it is at.
struct Frame {
    bool object = false;
    std::size_t index = 0;  // arrays: the element being read
    std::string key;        // objects: the member being read
    std::unordered_set<std::string> keys;
};

// Follows the parser through the text, keeping the keys seen in each open object.
class RepeatedKeyFinder {
public:
    bool operator()(int, nlohmann::detail::parse_event_t event, Json& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start: m_frames.push_back({event == Event::object_start, 0, {}, {}}); break;
        case Event::key: Key(parsed.get_ref<const std::string&>()); break;
        case Event::object_end:
        case Event::array_end:
            m_frames.pop_back();
            ElementDone();
            break;
        case Event::value: ElementDone(); break;
        }
        return true;
    }

    const std::optional<DocumentError>& repeated() const { return m_repeated; }

    // The value the parser is at: where it stopped, when it stopped.
    Place Here() const {
        Place at;
        for (const Frame& frame : m_frames) at = frame.object ? at / frame.key : at / frame.index;
        return at;
    }

private:
    void Key(const std::string& key) {
        Frame& top = m_frames.back();
        top.key = key;
        if (top.keys.insert(key).second || m_repeated) return;
        m_repeated = DocumentError{Here().pointer(), "repeated-key"};
    }

    void ElementDone() {
        if (!m_frames.empty() && !m_frames.back().object) ++m_frames.back().index;
    }

    std::vector<Frame> m_frames;
    std::optional<DocumentError> m_repeated;
};

// Where the parser gave up, in bytes from the start, and whether on a number too large for a
// double (JSON allows any, the parser reads them as doubles) rather than on text that is not JSON.
// Every value is taken as the parser's own acceptor takes it.
struct StopFinder : nlohmann::detail::json_sax_acceptor<Json> {
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // `position` counts the bytes read: the wrong one among them, or the whole number.
        tooLarge = e.id == 406;
        stop = tooLarge ? position - std::min(token.size(), position) : position > 0 ? position - 1 : 0;
        return false;
    }

    std::size_t stop = 0;
    bool tooLarge = false;
};

// Why and where the parser gave up on `text`, the place as a person counts: line and character
// from 1. A number too large is a value out of range at its place in the document.
DocumentError NotJson(std::string_view text, const Place& here) {
    StopFinder finder;
    Json::sax_parse(text, &finder);
    DocumentError error = finder.tooLarge ? DocumentError{here.pointer(), "out-of-range"} : DocumentError{"", "bad-json"};
    const std::size_t stop = std::min(finder.stop, text.size());
    error.line = 1;
    error.column = 1;
    for (std::size_t i = 0; i < stop; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++error.column;
        }
    }
    return error;
}

}  // namespace

ParsedDocument ParseDocument(std::string_view text) {
    RepeatedKeyFinder finder;
    ParsedDocument parsed;
    parsed.json = Json::parse(text, std::ref(finder), false);
    if (parsed.json.is_discarded())
        parsed.error = NotJson(text, finder.Here());
    else if (finder.repeated()) parsed.error = finder.repeated();
    return parsed;
}

}  // namespace core::cardjson
