#pragma once
// Small JSON writing helpers for the SDK stand-ins' call records.
#include <string>
#include <string_view>

#include "engine/ui/Utf16.h"

namespace engine {

// A JSON string literal of the text (invalid UTF-8 replaced as ValidUtf8 does).
std::string JsonQuote(std::string_view text);

// A JSON object written member by member, in the order given. Keys are not checked for repeats.
class JsonObjectWriter {
 public:
  JsonObjectWriter& Text(std::string_view key, std::string_view value);
  JsonObjectWriter& Bool(std::string_view key, bool value);
  // The value must already be valid JSON.
  JsonObjectWriter& Raw(std::string_view key, std::string_view json);
  std::string Finish() const { return "{" + body_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string body_;
};

}  // namespace engine
