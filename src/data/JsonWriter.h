#pragma once
// Builds one JSON text for the save records and their envelope (RapidJSON underneath, which no caller
// sees). Member order is call order; texts must be valid UTF-8 unless the writer was made to replace
// invalid sequences (with U+FFFD, as for texts from outside that must still go out). The first failure (a
// text that is not UTF-8, a float that is not finite) stops the writer: later calls do nothing, Take
// gives none and Error says what failed and where ("invalid UTF-8 text at m_dicProps.5.propName").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

class JsonWriter {
 public:
  enum class InvalidUtf8 { Fail, Replace };

  explicit JsonWriter(InvalidUtf8 invalidUtf8 = InvalidUtf8::Fail);
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void StartObject();
  void EndObject();
  void StartArray();
  void EndArray();
  // The name of the next member of the open object.
  void Key(std::string_view name);

  void Int(int32_t value);
  void Int64(int64_t value);
  // The shortest decimal text that reads back as the same float.
  void Float(float value);
  void Bool(bool value);
  void String(std::string_view text);
  void Null();

  bool Ok() const;
  const std::string& Error() const;
  // The text written so far; none after a failure. The writer is spent afterwards.
  std::optional<std::string> Take();

 private:
  struct Impl;
  void Fail(std::string_view what);
  // The text as it is when valid; else the replaced copy in *storage, or none when replacing is off.
  std::optional<std::string_view> Checked(std::string_view text, std::string& storage) const;
  void Value();
  std::unique_ptr<Impl> impl_;
};

}  // namespace tv
