#pragma once

#include <map>
#include <string>
#include <string_view>

namespace core {

// The translations of a Qt translation file (.ts), by context and source text, for a program
// without Qt. Only what such a file holds is read: <context> with its <name>, <message> with its
// <source> and <translation>; a translation marked unfinished, vanished or obsolete, or empty,
// is left out.
class Catalogue {
public:
    static Catalogue FromTs(std::string_view xml);

    // The translation of `source` under `context`; null when there is none.
    const char* Find(std::string_view context, std::string_view source) const;
    std::size_t size() const { return m_texts.size(); }

private:
    std::map<std::string, std::string, std::less<>> m_texts;  // context '\n' source -> translation
};

// The catalogue the core's texts are said through (core::Say); null, as the window leaves it:
// every text as written. The catalogue must outlive its use.
void SayThrough(const Catalogue* catalogue);

// `source` (a text marked under `context`) in the language of the catalogue in use; the source
// itself when there is no catalogue or it has no translation of it. Never null for a non-null
// source.
const char* Say(std::string_view context, const char* source);

}  // namespace core
