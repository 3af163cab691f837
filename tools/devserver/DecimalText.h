#pragma once
// Strict decimal integers for the local game server's form fields and command line: the whole text must
// be an optional "-" and digits that fit the type.
#include <charconv>
#include <optional>
#include <string_view>

namespace tv::devserver {

template <class Int>
std::optional<Int> ParseDecimal(std::string_view text) {
  Int value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace tv::devserver
