#pragma once
// Builds one JSON text for the save records and their envelope (RapidJSON underneath, which no caller
// sees). Member order is call order. A text or member name that is not UTF-8 is written with U+FFFD for
// each ill-formed part, so one bad text never costs a save its whole record, and Take logs one warning
// naming where ("invalid UTF-8 written as U+FFFD at m_sName"); a writer made with Replace does the same
// without the warning (texts from outside that must still go out), one made with Fail refuses such texts.
// The first failure (a refused text, a float that is not finite) stops the writer: later calls do
// nothing, Take gives none and Error says what failed and where ("invalid UTF-8 text at
// m_dicProps.5.propName").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

class JsonWriter {
 public:
  enum class InvalidUtf8 { Fail, Replace, ReplaceAndWarn };

  explicit JsonWriter(InvalidUtf8 invalidUtf8 = InvalidUtf8::ReplaceAndWarn);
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
  // The text written so far; none after a failure. The writer is spent afterwards. With ReplaceAndWarn,
  // the one warning about replaced texts is logged here.
  std::optional<std::string> Take();

 private:
  struct Impl;
  void Fail(std::string_view what);
  // The text as it is when valid; else the replaced copy in *storage, or none when replacing is off.
  std::optional<std::string_view> Checked(std::string_view text, std::string& storage) const;
  // Remembers where a replaced text went, for the warning.
  void NoteReplaced();
  void Value();
  std::unique_ptr<Impl> impl_;
};

}  // namespace tv
