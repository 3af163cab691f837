#pragma once
// Small text cuts around key marks, and a strict integer reader.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

class SubString {
 public:
  // True for none or the empty text.
  static bool IsNullOrEmpty(std::optional<std::string_view> text);
  // The text after / before the last occurrence of the key; "" when the key does not occur.
  static std::string GetAfterKeyData(std::string_view text, std::string_view key);
  static std::string GetBeforeKeyData(std::string_view text, std::string_view key);
  // The text between the last start mark and the last end mark; "" when the start mark contains the end
  // mark, either mark is absent, or the end mark lies before the start mark's end.
  static std::string GetLimitStr(std::string_view text, std::string_view startMark, std::string_view endMark);
  // Text with a "-" anywhere has every "-" removed and is read negated. Unreadable text raises
  // FrameworkException.
  static int32_t ToInt(std::string_view text);
  // A builder holding the initial text is handed to the action (when given); its final text is returned.
  static std::string StrBuild(std::string_view initial, const std::function<void(std::string&)>& action);
};

}  // namespace tv
