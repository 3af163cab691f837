#pragma once
// The pieces the daily/weekly and seven-day task records and the battle pass record share: a list of integers
// stored as the text of a JSON array ("[301,302]"), and member names that are decimal ids.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/JsonReader.h"
#include "data/JsonWriter.h"

namespace tv::task_save {

// "[a,b,…]" from a second writer, so the list is one text value of the record.
std::string ListText(const std::vector<int32_t>& ids);
// The integers of the member's text. Absent: an empty list. A text that is not a JSON array of integers
// logs one line naming the record and the member and reads an empty list.
std::vector<int32_t> ReadList(const JsonValue& object, std::string_view key, std::string_view record);
// The decimal integer a member name spells; none for any other name.
std::optional<int32_t> Id(std::string_view name);
// Raises JsonReadError when the member is present and is no object, which leaves the record unread.
std::optional<JsonValue> ObjectMember(const JsonValue& object, std::string_view key);

// Writes the map as the member `key` of the open object: one member per entry, named by its id in
// decimal, its value written by the entry's ToJson.
template <class Map>
void WriteEach(JsonWriter& out, std::string_view key, const Map& map) {
  out.Key(key);
  out.StartObject();
  for (const auto& [id, entry] : map) {
    out.Key(std::to_string(id));
    entry->ToJson(out);
  }
  out.EndObject();
}

// Hands each member of the object named by a decimal id the map holds to read(entry, value); other
// members are skipped. A handed member that is no object raises JsonReadError.
template <class Map, class Read>
void ForEachKnown(const JsonValue& object, Map& map, const Read& read) {
  for (size_t i = 0; i < object.MemberCount(); ++i) {
    const std::optional<int32_t> id = Id(object.MemberName(i));
    const auto entry = id ? map.find(*id) : map.end();
    if (entry == map.end()) continue;
    const JsonValue value = object.MemberValue(i);
    if (!value.IsObject()) throw JsonReadError(std::string(object.MemberName(i)), "not an object");
    read(*entry->second, value);
  }
}

}  // namespace tv::task_save
