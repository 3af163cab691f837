/*
 * Builds JSON text: rapidjson escapes each string, and the object writer gathers members in body_
 * until Finish adds the braces.
 */
#include "engine/platform/JsonText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/ui/Utf16.h"

namespace engine {

std::string JsonQuote(std::string_view text) {
  // The writer does not validate UTF-8 by default, so bad bytes must go first.
  const std::string valid = ValidUtf8(text);
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
  return std::string(buffer.GetString(), buffer.GetSize());
}

void JsonObjectWriter::Key(std::string_view key) {
  // Even an empty key adds "": to body_, so body_ is empty only before the first member.
  if (!body_.empty()) body_ += ',';
  body_ += JsonQuote(key);
  body_ += ':';
}

JsonObjectWriter& JsonObjectWriter::Text(std::string_view key, std::string_view value) {
  Key(key);
  body_ += JsonQuote(value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::Bool(std::string_view key, bool value) {
  Key(key);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObjectWriter& JsonObjectWriter::Raw(std::string_view key, std::string_view json) {
  Key(key);
  body_ += json;
  return *this;
}

}  // namespace engine
