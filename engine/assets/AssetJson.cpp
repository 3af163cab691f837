/*
 * Parses asset JSON under a nesting limit and offers tolerant readers for the resulting values.
 * ParseAssetJson checks the depth before the parser runs and reports failures as text. The readers
 * signal a missing or ill-typed value by null, an empty optional or false, leaving the caller to
 * decide. ReadMaterialProperties builds on them and passes over bad entries with a warning, so one
 * bad entry does not lose the others.
 */
#include "engine/assets/AssetJson.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cfloat>
#include <cmath>

namespace engine::detail {
namespace {

// Counts open brackets outside strings; with limit 2, [[1]] passes and a third open bracket fails.
// A backslash hides the next character, so an escaped quote does not end the string. Whether
// brackets pair up is left to the parser.
bool DepthWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace

// On failure error holds the reason; on success it is left untouched. Text that is not valid in
// its encoding counts as malformed. The document copies its strings, so text need not outlive the
// call.
bool ParseAssetJson(std::string_view text, rapidjson::Document& doc, std::string& error) {
  if (!DepthWithin(text, kMaxJsonDepth)) {
    error = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    error = "empty JSON text";
    return false;
  }
  // The depth test above bounds the parser's recursion.
  doc.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
  if (doc.HasParseError()) {
    error = std::string("malformed JSON at offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
            rapidjson::GetParseError_En(doc.GetParseError());
    return false;
  }
  return true;
}

// The key only refers to name, without a copy, which is enough for the lookup. A member whose
// value is JSON null still gives a pointer; only an absent member or a non-object gives nullptr.
const rapidjson::Value* Member(const rapidjson::Value& object, std::string_view name) {
  if (!object.IsObject()) return nullptr;
  auto found = object.FindMember(rapidjson::Value(rapidjson::StringRef(name.data(), name.size())));
  return found == object.MemberEnd() ? nullptr : &found->value;
}

std::string_view JsonTypeName(const rapidjson::Value& value) {
  switch (value.GetType()) {
    case rapidjson::kNullType:
      return "null";
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
      return "a flag";
    case rapidjson::kObjectType:
      return "an object";
    case rapidjson::kArrayType:
      return "an array";
    case rapidjson::kStringType:
      return "a text";
    case rapidjson::kNumberType:
      return "a number";
  }
  return "a value";
}

std::optional<std::string> StringMember(const rapidjson::Value& object, std::string_view name) {
  const rapidjson::Value* v = Member(object, name);
  if (!v || !v->IsString()) return std::nullopt;
  // Taking the stored length keeps any zero characters inside the text.
  return std::string(v->GetString(), v->GetStringLength());
}

// Every element is checked before the first is written, so a failure leaves out unchanged. Slots
// beyond a short array keep the caller's values, which is how callers supply defaults.
bool ReadNumbers(const rapidjson::Value& value, size_t minCount, size_t maxCount, std::array<double, 4>& out,
                 size_t* count) {
  if (!value.IsArray() || value.Size() < minCount || value.Size() > maxCount || maxCount > out.size())
    return false;
  for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
    if (!value[i].IsNumber()) return false;
  for (rapidjson::SizeType i = 0; i < value.Size(); ++i) out[i] = value[i].GetDouble();
  if (count) *count = value.Size();
  return true;
}

// A finite double can still be too large: 1e39 exceeds FLT_MAX, and converting it to float would
// be undefined.
bool FitsFloat(double value) {
  return std::isfinite(value) && std::fabs(value) <= static_cast<double>(FLT_MAX);
}

// Entries are merged into what is already there: a name that exists is overwritten and the rest
// stay. An absent section is passed over silently.
void ReadMaterialProperties(const rapidjson::Value& object, MaterialProperties& into,
                            const std::function<void(std::string_view)>& warn) {
  auto each = [&](const char* section, auto read) {
    const rapidjson::Value* map = Member(object, section);
    if (!map) return;
    if (!map->IsObject()) {
      warn(std::string("\"") + section + "\" must map property names to values");
      return;
    }
    for (auto it = map->MemberBegin(); it != map->MemberEnd(); ++it) {
      std::string name(it->name.GetString(), it->name.GetStringLength());
      if (!read(name, it->value)) warn(std::string(section) + " entry '" + name + "' skipped");
    }
  };
  each("colors", [&](const std::string& name, const rapidjson::Value& v) {
    // Alpha starts at 1, so [0.2, 0.4, 0.6] gives an opaque colour.
    std::array<double, 4> c{0, 0, 0, 1};
    if (!ReadNumbers(v, 3, 4, c)) return false;
    for (double x : c)
      if (!FitsFloat(x)) return false;
    into.colors[name] = Color{float(c[0]), float(c[1]), float(c[2]), float(c[3])};
    return true;
  });
  each("floats", [&](const std::string& name, const rapidjson::Value& v) {
    if (!v.IsNumber() || !FitsFloat(v.GetDouble())) return false;
    into.floats[name] = static_cast<float>(v.GetDouble());
    return true;
  });
  each("vectors", [&](const std::string& name, const rapidjson::Value& v) {
    // Missing components stay 0, so [1, 2] becomes (1, 2, 0, 0).
    std::array<double, 4> c{0, 0, 0, 0};
    if (!ReadNumbers(v, 2, 4, c)) return false;
    for (double x : c)
      if (!FitsFloat(x)) return false;
    into.vectors[name] = Vector4{float(c[0]), float(c[1]), float(c[2]), float(c[3])};
    return true;
  });
}

}  // namespace engine::detail
