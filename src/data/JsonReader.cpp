/*
 * Wraps a RapidJSON tree behind small read-only values. A JsonDocument owns the parsed tree, Root
 * hands out the first JsonValue, and Find, MemberValue and Element step from there to nested ones.
 * The values and the string views point into that tree, so they must not outlive the document.
 * Typed getters answer none on a kind mismatch instead of converting, while Text renders whatever
 * it finds.
 */
#include "data/JsonReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace tv {
namespace {

// The JSON text of an array or object, walked with a stack of its own: a stored text may nest far deeper
// than the call stack holds, and the recursive Value::Accept overflowed on such a save.
std::string ContainerText(const rapidjson::Value& container) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  // One entry per container still being written; next is the index of the child to visit. For
  // {"a":[1]} the object is pushed, then the array, and each is popped once next equals its size.
  struct Open {
    const rapidjson::Value* value;
    rapidjson::SizeType next;
  };
  std::vector<Open> open;
  const auto enter = [&writer, &open](const rapidjson::Value& value) {
    if (value.IsObject()) {
      writer.StartObject();
      open.push_back({&value, 0});
    } else if (value.IsArray()) {
      writer.StartArray();
      open.push_back({&value, 0});
    } else {
      // Scalars have no children, so Accept does not recurse here.
      value.Accept(writer);
    }
  };
  enter(container);
  while (!open.empty()) {
    const rapidjson::Value& value = *open.back().value;
    // Advanced before enter runs: a push may reallocate the stack and move its entries. The value
    // reference above stays good because it refers to the tree, not to the stack.
    const rapidjson::SizeType next = open.back().next++;
    if (value.IsObject()) {
      if (next == value.MemberCount()) {
        writer.EndObject(next);
        open.pop_back();
        continue;
      }
      const auto& member = *(value.MemberBegin() + next);
      writer.Key(member.name.GetString(), member.name.GetStringLength());
      enter(member.value);
    } else {
      if (next == value.Size()) {
        writer.EndArray(next);
        open.pop_back();
        continue;
      }
      enter(value[next]);
    }
  }
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

bool JsonValue::IsNull() const {
  return value_->IsNull();
}
bool JsonValue::IsObject() const {
  return value_->IsObject();
}
bool JsonValue::IsArray() const {
  return value_->IsArray();
}
bool JsonValue::IsString() const {
  return value_->IsString();
}
bool JsonValue::IsNumber() const {
  return value_->IsNumber();
}

// Only a number parsed as an integer within range counts: 2147483648 and 3.0 both give none.
std::optional<int32_t> JsonValue::Int32() const {
  if (!value_->IsInt()) return std::nullopt;
  return value_->GetInt();
}

std::optional<int64_t> JsonValue::Int64() const {
  if (!value_->IsInt64()) return std::nullopt;
  return value_->GetInt64();
}

// Integers are accepted too; beyond 2^53 they may be rounded.
std::optional<double> JsonValue::Number() const {
  if (!value_->IsNumber()) return std::nullopt;
  return value_->GetDouble();
}

std::optional<bool> JsonValue::Bool() const {
  if (!value_->IsBool()) return std::nullopt;
  return value_->GetBool();
}

std::optional<std::string_view> JsonValue::String() const {
  if (!value_->IsString()) return std::nullopt;
  return std::string_view(value_->GetString(), value_->GetStringLength());
}

// A string comes back without quotes, null as empty text, and true as "True". Both integer forms
// are tried before the double branch so that large integers keep every digit.
std::string JsonValue::Text() const {
  const rapidjson::Value& v = *value_;
  if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
  if (v.IsNull()) return {};
  if (v.IsBool()) return v.GetBool() ? "True" : "False";
  if (v.IsInt64()) return std::to_string(v.GetInt64());
  if (v.IsUint64()) return std::to_string(v.GetUint64());
  if (v.IsNumber()) {
    const double number = v.GetDouble();
    std::array<char, 64> text{};
    // Without a precision argument to_chars writes the shortest text that reads back to the same
    // double, so 1.0 gives "1".
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return {};
    return std::string(text.data(), end);
  }
  return ContainerText(v);
}

std::optional<JsonValue> JsonValue::Find(std::string_view name) const {
  if (!value_->IsObject()) return std::nullopt;
  // StringRef borrows the name without copying, which is enough for a key used only during this
  // lookup.
  const rapidjson::Value key(rapidjson::StringRef(name.data(), name.size()));
  const auto found = value_->FindMember(key);
  if (found == value_->MemberEnd()) return std::nullopt;
  return JsonValue(found->value);
}

size_t JsonValue::MemberCount() const {
  return value_->IsObject() ? value_->MemberCount() : 0;
}

// The index is not checked: it must be below MemberCount, and the value must be an object.
std::string_view JsonValue::MemberName(size_t index) const {
  const auto& name = (value_->MemberBegin() + static_cast<rapidjson::SizeType>(index))->name;
  return std::string_view(name.GetString(), name.GetStringLength());
}

JsonValue JsonValue::MemberValue(size_t index) const {
  return JsonValue((value_->MemberBegin() + static_cast<rapidjson::SizeType>(index))->value);
}

// Zero for a non-array, so a loop over Element simply does not run.
size_t JsonValue::Size() const {
  return value_->IsArray() ? value_->Size() : 0;
}

JsonValue JsonValue::Element(size_t index) const {
  return JsonValue((*value_)[static_cast<rapidjson::SizeType>(index)]);
}

// The tree sits on the heap, so moving a JsonDocument leaves its address unchanged and values
// already handed out stay usable.
JsonDocument::JsonDocument() : document_(std::make_unique<rapidjson::Document>()) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, std::string* error) {
  JsonDocument document;
  // Iterative parsing keeps deep nesting off the call stack, and the encoding check turns
  // malformed UTF-8 into a parse error.
  constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
  document.document_->Parse<kFlags>(text.data(), text.size());
  if (document.document_->HasParseError()) {
    if (error)
      *error = std::string(rapidjson::GetParseError_En(document.document_->GetParseError())) + " (offset " +
               std::to_string(document.document_->GetErrorOffset()) + ")";
    return std::nullopt;
  }
  return document;
}

JsonValue JsonDocument::Root() const {
  return JsonValue(*document_);
}

}  // namespace tv
