#pragma once
// Typed readers and writers of one named member of a JSON object, for the records that write their own
// JSON. The writers leave out what reads back as the reader's default: 0, "", empty collections, and in
// the integer -> integer map every entry below 1 (the map itself when none is left). The readers give the
// default for an absent member. Map keys are decimal member names ("1" and "01" are one key; a repeated
// key keeps its first value).
//
// A member name or element that is not a decimal integer, or a container of the wrong kind, raises
// JsonReadError, which the record's Load turns into "the stored text is unreadable" (DataStructBase). An
// integer or float member that does not parse only reads 0 and logs an error.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "engine/core/Math.h"
#include "framework/OrderedMap.h"

namespace tv {

class UtilJson {
 public:
  UtilJson() = delete;

  using IntSet = std::set<int32_t>;
  using IntMap = OrderedMap<int32_t, int32_t>;
  using VectorMap = OrderedMap<int32_t, engine::Vector3>;
  using IntListMap = OrderedMap<int32_t, std::vector<int32_t>>;

  // --- reading from the object `json`
  // The value's text as a decimal integer (5, "5" and 5.0 read 5); unparsable: 0 and the error
  // "FromJson Parse int failed".
  static void FromJson(const JsonValue& json, std::string_view key, int32_t& value, int32_t defaultValue = 0);
  // Unparsable: 0 and the error "FromJson Parse float failed".
  static void FromJson(const JsonValue& json, std::string_view key, float& value, float defaultValue = 0);
  // The value's text when present and not null, else the default.
  static void FromJson(const JsonValue& json, std::string_view key, std::optional<std::string>& value,
                       std::optional<std::string> defaultValue = std::nullopt);
  static void FromJson(const JsonValue& json, std::string_view key, std::string& value,
                       std::string_view defaultValue = {});
  // {"x", "y", "z"}, each a float defaulting to 0; absent: (0, 0, 0).
  static void FromJson(const JsonValue& json, std::string_view key, engine::Vector3& value);
  static void FromJson(const JsonValue& json, std::string_view key, IntMap& value);
  static void FromJson(const JsonValue& json, std::string_view key, VectorMap& value);
  static void FromJson(const JsonValue& json, std::string_view key, IntSet& value);
  static void FromJson(const JsonValue& json, std::string_view key, std::vector<int32_t>& value);
  static void FromJson(const JsonValue& json, std::string_view key, IntListMap& value);

  // --- writing members of the object open in `out`
  static void ToJson(JsonWriter& out, std::string_view key, int32_t value);
  static void ToJson(JsonWriter& out, std::string_view key, float value);
  static void ToJson(JsonWriter& out, std::string_view key, std::string_view value);
  static void ToJson(JsonWriter& out, std::string_view key, const std::string& value) {
    ToJson(out, key, std::string_view(value));
  }
  static void ToJson(JsonWriter& out, std::string_view key, const char* value) {
    ToJson(out, key, std::string_view(value));
  }
  static void ToJson(JsonWriter& out, std::string_view key, const std::optional<std::string>& value);
  // Always written.
  static void ToJson(JsonWriter& out, std::string_view key, engine::Vector3 value);
  static void ToJson(JsonWriter& out, std::string_view key, const std::vector<engine::Vector3>& value);
  static void ToJson(JsonWriter& out, std::string_view key, const std::vector<engine::Vector3Int>& value);
  static void ToJson(JsonWriter& out, std::string_view key, const IntMap& value);
  static void ToJson(JsonWriter& out, std::string_view key, const VectorMap& value);
  static void ToJson(JsonWriter& out, std::string_view key, const IntSet& value);
  static void ToJson(JsonWriter& out, std::string_view key, const std::vector<int32_t>& value);
  static void ToJson(JsonWriter& out, std::string_view key, const IntListMap& value);
};

}  // namespace tv
