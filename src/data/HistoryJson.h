#pragma once
// The purchase and output histories of the port records (item id → number), stored as the text of a
// JSON object whose member names are decimal item ids. Written with every entry, zeros included.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/JsonReader.h"
#include "framework/OrderedMap.h"

namespace tv::history_json {

using History = OrderedMap<int32_t, int32_t>;

std::string ToText(const History& history);
// The history held as text in the root's member `key`, when present. A member that is no text of an object
// of integer-named integer members leaves the history as it is and logs "{owner}: "{key}" holds no
// history; it starts empty".
void Read(const JsonValue& root, std::string_view key, std::string_view owner, History& history);

}  // namespace tv::history_json
