/*
 * Converts between id lists or id names and the text kept in the task records. Bad list text is
 * logged and read as empty, while a member of the wrong kind throws, so the two failures reach the
 * caller differently.
 */
#include "progression/TaskSaveText.h"

#include <charconv>

#include "data/JsonWriter.h"
#include "framework/Log.h"

namespace tv::task_save {

std::string ListText(const std::vector<int32_t>& ids) {
  JsonWriter out;
  out.StartArray();
  for (const int32_t id : ids) out.Int(id);
  out.EndArray();
  return out.Take().value_or("[]");
}

std::vector<int32_t> ReadList(const JsonValue& object, std::string_view key, std::string_view record) {
  const std::optional<JsonValue> member = object.Find(key);
  if (!member || member->IsNull()) return {};
  const std::string text = member->Text();
  const std::optional<JsonDocument> document = JsonDocument::Parse(text);
  std::vector<int32_t> ids;
  bool readable = document && document->Root().IsArray();
  for (size_t i = 0; readable && i < document->Root().Size(); ++i) {
    const std::optional<int32_t> id = document->Root().Element(i).Int32();
    // The first element that is no 32-bit integer ends the loop, and the ids read so far are
    // dropped: [301,"x"] gives an empty list, not 301.
    readable = id.has_value();
    if (id) ids.push_back(*id);
  }
  if (readable) return ids;
  Log::Error("{0}: \"{1}\" is no list of integers, read as empty: {2}", std::string(record), std::string(key),
             text);
  return {};
}

std::optional<int32_t> Id(std::string_view name) {
  int32_t id = 0;
  const char* end = name.data() + name.size();
  const auto [at, error] = std::from_chars(name.data(), end, id);
  // The whole name must be consumed, so "12a", "+5", an empty name and an overflowing number give
  // none, while "-3" gives -3.
  if (error != std::errc() || at != end || name.empty()) return std::nullopt;
  return id;
}

std::optional<JsonValue> ObjectMember(const JsonValue& object, std::string_view key) {
  std::optional<JsonValue> member = object.Find(key);
  if (member && !member->IsObject()) throw JsonReadError(std::string(key), "not an object");
  return member;
}

}  // namespace tv::task_save
