#pragma once

// A timer's music entries: names as the window lists them when the entry holds nothing else,
// otherwise an object with the entry's parts as stored.

#include <span>

#include "core/cardjson/Problems.h"
#include "core/schedule/MusicEntry.h"

namespace core::cardjson {

// "medium" and "music" of a timer with entries; nothing for a timer without.
void MusicToJson(std::span<const MusicEntryBytes> entries, Json& timer);

// One music name as the window lists it; "name-too-long" past 260 UTF-16 units.
std::u16string MusicNameFromJson(const Json& value, const Place& at);
// "D" or "E".
MusicSource MediumFromJson(const Json& value, const Place& at);

// The entries that "medium" and "music" of `timer` describe.
std::vector<MusicEntryBytes> MusicFromJson(const Json& timer, const Place& at);

}  // namespace core::cardjson
