#pragma once
// Reads one JSON text of a save record or envelope (RapidJSON underneath, which no caller sees).
// Parsing is iterative (no depth limit can overflow the stack), texts must be valid UTF-8, and a
// repeated member name answers its first occurrence.
#include <rapidjson/fwd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tv {

// A record text that does not fit the record: a wrong type, a key or element that is not a decimal
// integer, a number out of range. Raised by the field-list reader and UtilJson to the record's Load.
class JsonReadError : public std::runtime_error {
 public:
  explicit JsonReadError(const std::string& reason) : std::runtime_error(reason), reason_(reason) {}
  JsonReadError(std::string path, const std::string& reason)
      : std::runtime_error(path + ": " + reason), path_(std::move(path)), reason_(reason) {}
  // The same error one member or element further out ("m_dicProps" around "5.propId").
  JsonReadError Within(std::string_view part) const {
    return JsonReadError(path_.empty() ? std::string(part) : std::string(part) + "." + path_, reason_);
  }

 private:
  std::string path_;
  std::string reason_;
};

// A view of one parsed value; valid while its document lives.
class JsonValue {
 public:
  explicit JsonValue(const rapidjson::Value& value) : value_(&value) {}

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  // An integer number that fits; none for any other value (1.0 included).
  std::optional<int32_t> Int32() const;
  std::optional<int64_t> Int64() const;
  // Any number.
  std::optional<double> Number() const;
  std::optional<bool> Bool() const;
  std::optional<std::string_view> String() const;
  // The value as text: a string's contents, a number's decimal text (integral values without a
  // fraction: 5.0 gives "5"), "True"/"False", "" for null, the JSON text of an array or object at any depth.
  std::string Text() const;

  // Objects: the first member of that name, or none (also when this is no object).
  std::optional<JsonValue> Find(std::string_view name) const;
  size_t MemberCount() const;
  std::string_view MemberName(size_t index) const;
  JsonValue MemberValue(size_t index) const;

  // Arrays.
  size_t Size() const;
  JsonValue Element(size_t index) const;

 private:
  const rapidjson::Value* value_;
};

class JsonDocument {
 public:
  // None, with the reason in *error when given, for a text that is not one JSON value.
  static std::optional<JsonDocument> Parse(std::string_view text, std::string* error = nullptr);

  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  JsonValue Root() const;

 private:
  JsonDocument();
  std::unique_ptr<rapidjson::Document> document_;
};

}  // namespace tv
