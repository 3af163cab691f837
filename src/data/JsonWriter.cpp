/*
 * Builds JSON text from a sequence of calls and keeps, beside RapidJSON's own state, a stack of
 * frames that mirrors the open containers, so a failure or a replaced text can be located by path.
 * Values are counted through Value when they land in an array, while Key records the member name
 * in the top frame. Names and texts pass through Checked before RapidJSON sees them. Once Fail has
 * set the flag, the writing calls return at once and Take gives none. Start and End calls must
 * pair up, and each object member needs its Key before its value.
 */
#include "data/JsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

#include "framework/Log.h"
#include "framework/Utf16.h"

namespace tv {

struct JsonWriter::Impl {
  using Writer = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                                   rapidjson::CrtAllocator, rapidjson::kWriteValidateEncodingFlag>;
  // One per open container: the member name or element number the next value goes under.
  struct Frame {
    bool array = false;
    std::string key;
    int64_t index = -1;
  };

  rapidjson::StringBuffer buffer;
  Writer writer{buffer};
  std::vector<Frame> frames;
  // Set by Fail and not cleared again, so a writer cannot resume after an error.
  bool failed = false;
  std::string error;
  InvalidUtf8 invalidUtf8 = InvalidUtf8::ReplaceAndWarn;
  // Where texts were written with U+FFFD.
  std::vector<std::string> replaced;

  // Joins the frames from the outermost inwards: member m_list, element 2, member name gives
  // "m_list[2].name". With no open container, or no name given yet, the path is empty and "the
  // top" stands in.
  std::string Path() const {
    std::string path;
    for (const Frame& frame : frames) {
      if (frame.array)
        path += "[" + std::to_string(frame.index) + "]";
      else
        path += (path.empty() ? "" : ".") + frame.key;
    }
    return path.empty() ? std::string("the top") : path;
  }
};

JsonWriter::JsonWriter(InvalidUtf8 invalidUtf8) : impl_(std::make_unique<Impl>()) {
  impl_->invalidUtf8 = invalidUtf8;
}
JsonWriter::~JsonWriter() = default;

void JsonWriter::Fail(std::string_view what) {
  // Keeps the first error, with the path of the frames open at that moment.
  if (impl_->failed) return;
  impl_->failed = true;
  impl_->error = std::string(what) + " at " + impl_->Path();
}

// Counts the element a value takes in an open array, so a failure can name it.
void JsonWriter::Value() {
  // The index starts at -1, so the first element becomes 0.
  if (!impl_->frames.empty() && impl_->frames.back().array) ++impl_->frames.back().index;
}

void JsonWriter::StartObject() {
  if (impl_->failed) return;
  // Counted before the new frame is pushed, so the object is an element of its parent array and
  // not of itself.
  Value();
  impl_->writer.StartObject();
  impl_->frames.push_back({});
}

void JsonWriter::EndObject() {
  if (impl_->failed) return;
  impl_->writer.EndObject();
  impl_->frames.pop_back();
}

void JsonWriter::StartArray() {
  if (impl_->failed) return;
  Value();
  impl_->writer.StartArray();
  impl_->frames.push_back({true, {}, -1});
}

void JsonWriter::EndArray() {
  if (impl_->failed) return;
  impl_->writer.EndArray();
  impl_->frames.pop_back();
}

// Checked here first: RapidJSON's own check reads past the end of a text that stops inside a sequence.
std::optional<std::string_view> JsonWriter::Checked(std::string_view text, std::string& storage) const {
  if (Utf16::IsValidUtf8(text)) return text;
  if (impl_->invalidUtf8 == InvalidUtf8::Fail) return std::nullopt;
  // The returned view points into storage, so the caller's string has to outlive it.
  storage = Utf16::Sanitize(text);
  return std::string_view(storage);
}

void JsonWriter::NoteReplaced() {
  if (impl_->invalidUtf8 == InvalidUtf8::ReplaceAndWarn) impl_->replaced.push_back(impl_->Path());
}

void JsonWriter::Key(std::string_view name) {
  if (impl_->failed) return;
  std::string storage;
  const std::optional<std::string_view> checked = Checked(name, storage);
  // A refused name is named as it came; a replaced one as written, so the warning stays readable text.
  if (!impl_->frames.empty()) impl_->frames.back().key = std::string(checked.value_or(name));
  // The test on checked comes first, so a refused name is not dereferenced.
  if (!checked || !impl_->writer.Key(checked->data(), static_cast<rapidjson::SizeType>(checked->size())))
    return Fail("invalid UTF-8 member name");
  if (!storage.empty()) NoteReplaced();
}

void JsonWriter::Int(int32_t value) {
  if (impl_->failed) return;
  Value();
  impl_->writer.Int(value);
}

void JsonWriter::Int64(int64_t value) {
  if (impl_->failed) return;
  Value();
  impl_->writer.Int64(value);
}

void JsonWriter::Float(float value) {
  if (impl_->failed) return;
  Value();
  // JSON has no number for NaN or infinity.
  if (!std::isfinite(value)) return Fail("a float that is not finite");
  std::array<char, 48> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return Fail("a float without a text");
  // Written raw, because going through a double would turn 0.1f into 0.10000000149011612 instead
  // of 0.1.
  impl_->writer.RawValue(text.data(), static_cast<size_t>(end - text.data()), rapidjson::kNumberType);
}

void JsonWriter::Bool(bool value) {
  if (impl_->failed) return;
  Value();
  impl_->writer.Bool(value);
}

void JsonWriter::String(std::string_view text) {
  if (impl_->failed) return;
  Value();
  std::string storage;
  const std::optional<std::string_view> checked = Checked(text, storage);
  if (!checked || !impl_->writer.String(checked->data(), static_cast<rapidjson::SizeType>(checked->size())))
    return Fail("invalid UTF-8 text");
  // Only a replacement fills storage, so this tells a changed text from one written as it came.
  if (!storage.empty()) NoteReplaced();
}

void JsonWriter::Null() {
  if (impl_->failed) return;
  Value();
  impl_->writer.Null();
}

bool JsonWriter::Ok() const {
  return !impl_->failed;
}

const std::string& JsonWriter::Error() const {
  return impl_->error;
}

std::optional<std::string> JsonWriter::Take() {
  if (impl_->failed) return std::nullopt;
  if (!impl_->replaced.empty()) {
    std::string where;
    for (const std::string& path : impl_->replaced) where += (where.empty() ? "" : ", ") + path;
    impl_->replaced.clear();
    Log::Warning("invalid UTF-8 written as U+FFFD at " + where);
  }
  return std::string(impl_->buffer.GetString(), impl_->buffer.GetSize());
}

}  // namespace tv
