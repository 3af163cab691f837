/*
 * Moves single named members between JSON and fields: FromJson looks a member up in an object,
 * ToJson adds one to an object the caller has already opened. Absent members reset the target, to
 * the given default or to empty. Bad plain numbers are logged and read 0, while containers and
 * vectors of the wrong shape throw JsonReadError. Most writers leave out zero or empty values and
 * rely on the readers to restore them.
 */
#include "data/UtilJson.h"

#include "framework/LenientNumber.h"
#include "framework/Log.h"

namespace tv {
namespace {

// A map key, set element or list element: an integer number or a decimal text.
int32_t DecimalInteger(const JsonValue& value, std::string_view where) {
  // The number 7 and the text "7" both give 7; a value that is neither an integer nor such text
  // throws, naming the member it was found in.
  if (const std::optional<int32_t> number = value.Int32()) return *number;
  if (const std::optional<std::string_view> text = value.String())
    if (const std::optional<int32_t> parsed = LenientNumber::ParseInt32(*text)) return *parsed;
  throw JsonReadError(std::string(where), "'" + value.Text() + "' is not a decimal integer");
}

int32_t DecimalKey(std::string_view name, std::string_view key) {
  // JSON member names are always text, so integer map keys are parsed back here. The error carries
  // the enclosing member's key as well as the bad name.
  const std::optional<int32_t> parsed = LenientNumber::ParseInt32(name);
  if (!parsed) throw JsonReadError(std::string(key), "'" + std::string(name) + "' is not a decimal key");
  return *parsed;
}

void RequireObject(const JsonValue& value, std::string_view key) {
  if (!value.IsObject()) throw JsonReadError(std::string(key), "expected an object");
}

void RequireArray(const JsonValue& value, std::string_view key) {
  if (!value.IsArray()) throw JsonReadError(std::string(key), "expected an array");
}

float VectorPart(const JsonValue& object, std::string_view part) {
  float value = 0;
  // Uses the forgiving float reader, so a missing part is 0 and a bad one is logged and reads 0,
  // although a vector that is no object throws.
  UtilJson::FromJson(object, part, value, 0);
  return value;
}

engine::Vector3 ReadVector(const JsonValue& object, std::string_view key) {
  RequireObject(object, key);
  return {VectorPart(object, "x"), VectorPart(object, "y"), VectorPart(object, "z")};
}

std::vector<int32_t> ReadIntArray(const JsonValue& array, std::string_view key) {
  // The check comes before Size and Element, which are meant for arrays.
  RequireArray(array, key);
  std::vector<int32_t> values;
  values.reserve(array.Size());
  for (size_t i = 0; i < array.Size(); ++i) values.push_back(DecimalInteger(array.Element(i), key));
  return values;
}

void WriteVector(JsonWriter& out, engine::Vector3 value) {
  // Writes all three parts, zeros included, unlike the float ToJson, which would drop them.
  out.StartObject();
  out.Key("x");
  out.Float(value.x);
  out.Key("y");
  out.Float(value.y);
  out.Key("z");
  out.Float(value.z);
  out.EndObject();
}

// An absent member takes the default; a member that does not parse reads 0 with the error.
template <class T, class Parser>
void ReadNumber(const JsonValue& json, std::string_view key, T& value, T defaultValue, Parser parse,
                const char* error) {
  const std::optional<JsonValue> member = json.Find(key);
  if (!member) {
    value = defaultValue;
  } else if (const std::optional<T> parsed = parse(member->Text())) {
    value = *parsed;
  } else {
    // With a default of 3, an absent member reads 3 but an unparsable one reads 0.
    value = 0;
    Log::Error(error);
  }
}

}  // namespace

void UtilJson::FromJson(const JsonValue& json, std::string_view key, int32_t& value, int32_t defaultValue) {
  ReadNumber(json, key, value, defaultValue, LenientNumber::ParseInt32, "FromJson Parse int failed");
}

void UtilJson::FromJson(const JsonValue& json, std::string_view key, float& value, float defaultValue) {
  ReadNumber(json, key, value, defaultValue, LenientNumber::ParseFloat, "FromJson Parse float failed");
}

void UtilJson::FromJson(const JsonValue& json, std::string_view key, std::optional<std::string>& value,
                        std::optional<std::string> defaultValue) {
  const std::optional<JsonValue> member = json.Find(key);
  // An explicit null counts as absent. An empty text is a value and stays empty instead of taking
  // the default.
  if (member && !member->IsNull())
    value = member->Text();
  else
    value = std::move(defaultValue);
}

void UtilJson::FromJson(const JsonValue& json, std::string_view key, std::string& value,
                        std::string_view defaultValue) {
  const std::optional<JsonValue> member = json.Find(key);
  value = member && !member->IsNull() ? member->Text() : std::string(defaultValue);
}

void UtilJson::FromJson(const JsonValue& json, std::string_view key, engine::Vector3& value) {
  const std::optional<JsonValue> member = json.Find(key);
  // Absent gives the zero vector; a member that is present must be an object, so null throws.
  value = member ? ReadVector(*member, key) : engine::Vector3{};
}

void UtilJson::FromJson(const JsonValue& json, std::string_view key, IntMap& value) {
  // Clearing first keeps old entries from surviving when the member is absent. If a later entry
  // throws, those read before it remain.
  value.clear();
  const std::optional<JsonValue> member = json.Find(key);
  if (!member) return;
  RequireObject(*member, key);
  for (size_t i = 0; i < member->MemberCount(); ++i) {
    const int32_t entryKey = DecimalKey(member->MemberName(i), key);
    const int32_t entryValue = DecimalInteger(member->MemberValue(i), key);
    // When two names parse to the same key, the first entry keeps it.
    value.try_emplace(entryKey, entryValue);
  }
}

void UtilJson::FromJson(const JsonValue& json, std::string_view key, VectorMap& value) {
  value.clear();
  const std::optional<JsonValue> member = json.Find(key);
  if (!member) return;
  RequireObject(*member, key);
  for (size_t i = 0; i < member->MemberCount(); ++i) {
    const int32_t entryKey = DecimalKey(member->MemberName(i), key);
    // Read before the insertion, so an entry that throws leaves no half-filled vector in the map.
    const engine::Vector3 entryValue = ReadVector(member->MemberValue(i), key);
    value.try_emplace(entryKey, entryValue);
  }
}

void UtilJson::FromJson(const JsonValue& json, std::string_view key, IntSet& value) {
  value.clear();
  const std::optional<JsonValue> member = json.Find(key);
  if (!member) return;
  // The whole array is parsed before the first insert, so a bad element leaves the set empty, not
  // partly filled.
  for (const int32_t element : ReadIntArray(*member, key)) value.insert(element);
}

void UtilJson::FromJson(const JsonValue& json, std::string_view key, std::vector<int32_t>& value) {
  value.clear();
  const std::optional<JsonValue> member = json.Find(key);
  // Assigned only once every element has parsed; a throw leaves the list empty.
  if (member) value = ReadIntArray(*member, key);
}

void UtilJson::FromJson(const JsonValue& json, std::string_view key, IntListMap& value) {
  value.clear();
  const std::optional<JsonValue> member = json.Find(key);
  if (!member) return;
  RequireObject(*member, key);
  for (size_t i = 0; i < member->MemberCount(); ++i) {
    const int32_t entryKey = DecimalKey(member->MemberName(i), key);
    // An empty array is accepted and stored as an empty list, though the matching writer drops
    // such entries.
    std::vector<int32_t> entryValue = ReadIntArray(member->MemberValue(i), key);
    value.try_emplace(entryKey, std::move(entryValue));
  }
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, int32_t value) {
  // A skipped 0 reads back as the default given to FromJson, so it survives a round trip only when
  // that default is 0.
  if (value == 0) return;
  out.Key(key);
  out.Int(value);
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, float value) {
  if (value == 0) return;
  out.Key(key);
  out.Float(value);
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, std::string_view value) {
  // Empty text and no text both leave no member, so a reader cannot tell them apart.
  if (value.empty()) return;
  out.Key(key);
  out.String(value);
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, const std::optional<std::string>& value) {
  // The explicit string_view selects the text overload above, which also drops an empty string.
  if (value) ToJson(out, key, std::string_view(*value));
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, engine::Vector3 value) {
  // No zero check here: even a zero vector is written.
  out.Key(key);
  WriteVector(out, value);
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, const std::vector<engine::Vector3>& value) {
  if (value.empty()) return;
  out.Key(key);
  out.StartArray();
  for (const engine::Vector3& vector : value) WriteVector(out, vector);
  out.EndArray();
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, const std::vector<engine::Vector3Int>& value) {
  if (value.empty()) return;
  out.Key(key);
  out.StartArray();
  for (const engine::Vector3Int& vector : value) {
    out.StartObject();
    out.Key("x");
    // The parts are integers and go out as such, so WriteVector, which takes floats, is not used.
    out.Int(vector.x);
    out.Key("y");
    out.Int(vector.y);
    out.Key("z");
    out.Int(vector.z);
    out.EndObject();
  }
  out.EndArray();
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, const IntMap& value) {
  // Tells whether the member has been started. Values below 1 are dropped, so {1: 0, 2: 5} writes
  // {"2": 5}, and {1: 0, 2: -3} writes nothing, not even the key.
  bool open = false;
  for (const auto& [entryKey, entryValue] : value) {
    if (entryValue < 1) continue;
    if (!open) {
      out.Key(key);
      out.StartObject();
      open = true;
    }
    out.Key(std::to_string(entryKey));
    out.Int(entryValue);
  }
  // Closes the object only if some entry opened it; otherwise the writer's nesting would break.
  if (open) out.EndObject();
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, const VectorMap& value) {
  if (value.empty()) return;
  out.Key(key);
  out.StartObject();
  // No entry is filtered out, so the one emptiness check above is enough.
  for (const auto& [entryKey, entryValue] : value) {
    out.Key(std::to_string(entryKey));
    WriteVector(out, entryValue);
  }
  out.EndObject();
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, const IntSet& value) {
  if (value.empty()) return;
  out.Key(key);
  out.StartArray();
  for (const int32_t element : value) out.Int(element);
  out.EndArray();
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, const std::vector<int32_t>& value) {
  // Only an empty list is left out; elements that are 0 are written, which keeps positions intact.
  if (value.empty()) return;
  out.Key(key);
  out.StartArray();
  for (const int32_t element : value) out.Int(element);
  out.EndArray();
}

void UtilJson::ToJson(JsonWriter& out, std::string_view key, const IntListMap& value) {
  // Opened late for the same reason as in the IntMap writer: {1: [], 2: [4, 4]} writes {"2": [4,
  // 4]}, so key 1 is gone when read back, and a map of empty lists writes nothing.
  bool open = false;
  for (const auto& [entryKey, entryValue] : value) {
    if (entryValue.empty()) continue;
    if (!open) {
      out.Key(key);
      out.StartObject();
      open = true;
    }
    out.Key(std::to_string(entryKey));
    out.StartArray();
    for (const int32_t element : entryValue) out.Int(element);
    out.EndArray();
  }
  if (open) out.EndObject();
}

}  // namespace tv
