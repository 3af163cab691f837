/*
 * Turns an item-number map into the text of a JSON object and back, the text itself sitting as a
 * string member of an outer record. Reading parses that inner text into a fresh map, which
 * replaces the caller's only when every entry is good.
 */
#include "data/HistoryJson.h"

#include <optional>
#include <string_view>
#include <utility>

#include "data/JsonWriter.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"

namespace tv::history_json {

// Entries {7: 3, 9: 0} become {"7":3,"9":0}, in map order; a failed writer yields an empty object.
std::string ToText(const History& history) {
  JsonWriter out;
  out.StartObject();
  for (const auto& [propId, value] : history) {
    out.Key(std::to_string(propId));
    out.Int(value);
  }
  out.EndObject();
  return out.Take().value_or("{}");
}

namespace {

std::optional<History> Parse(const JsonValue& member) {
  const std::optional<std::string_view> text = member.String();
  const std::optional<JsonDocument> document = text ? JsonDocument::Parse(*text) : std::nullopt;
  if (!document || !document->Root().IsObject()) return std::nullopt;
  const JsonValue map = document->Root();
  History read;
  for (size_t i = 0; i < map.MemberCount(); ++i) {
    const std::optional<int32_t> propId = LenientNumber::ParseInt32(map.MemberName(i));
    const std::optional<int32_t> value = map.MemberValue(i).Int32();
    if (!propId || !value) return std::nullopt;
    // A repeated id keeps its first value.
    read.try_emplace(*propId, *value);
  }
  return read;
}

}  // namespace

void Read(const JsonValue& root, std::string_view key, std::string_view owner, History& history) {
  const std::optional<JsonValue> member = root.Find(key);
  // An absent member is not an error, so nothing is logged.
  if (!member) return;
  std::optional<History> read = Parse(*member);
  if (!read) {
    Log::Error(std::string(owner) + ": \"" + std::string(key) + "\" holds no history; it starts empty");
    return;
  }
  history = std::move(*read);
}

}  // namespace tv::history_json
