/*
 * Cuts pieces out of a text by searching for marks from its end, and reads integers strictly. The
 * cutting methods answer an absent mark with an empty text, whereas ToInt throws. Results are
 * fresh strings, independent of the views passed in.
 */
#include "framework/SubString.h"

#include "framework/FrameworkException.h"
#include "framework/LenientNumber.h"

namespace tv {

bool SubString::IsNullOrEmpty(std::optional<std::string_view> text) {
  return !text || text->empty();
}

std::string SubString::GetAfterKeyData(std::string_view text, std::string_view key) {
  // An empty key is found at the very end, so the result is then empty; GetBeforeKeyData would
  // return the whole text.
  const size_t found = text.rfind(key);
  if (found == std::string_view::npos) return "";
  return std::string(text.substr(found + key.size()));
}

std::string SubString::GetBeforeKeyData(std::string_view text, std::string_view key) {
  const size_t found = text.rfind(key);
  if (found == std::string_view::npos) return "";
  return std::string(text.substr(0, found));
}

std::string SubString::GetLimitStr(std::string_view text, std::string_view startMark,
                                   std::string_view endMark) {
  // An empty end mark is contained in every start mark, so it ends here as well.
  if (startMark.find(endMark) != std::string_view::npos) return "";
  const size_t start = text.rfind(startMark);
  const size_t end = text.rfind(endMark);
  if (start == std::string_view::npos || end == std::string_view::npos) return "";
  const size_t from = start + startMark.size();
  // Both are unsigned, so without this check end - from would wrap to a huge length. For "a[b]c"
  // with "[" and "]", from is 2 and end is 3, which gives "b".
  if (end < from) return "";
  return std::string(text.substr(from, end - from));
}

int32_t SubString::ToInt(std::string_view text) {
  // The sign is noted before the dashes are dropped: "1-2" is read as 12 and returned as -12.
  const bool negative = text.find('-') != std::string_view::npos;
  std::string digits;
  for (const char c : text)
    if (c != '-') digits.push_back(c);
  const std::optional<int32_t> value = LenientNumber::ParseInt32(digits);
  if (!value)
    throw FrameworkException("Input string '" + std::string(text) + "' was not in a correct format.");
  // −(−2^31) does not fit, but a text without "-" never reads as −2^31.
  return negative ? -*value : *value;
}

std::string SubString::StrBuild(std::string_view initial, const std::function<void(std::string&)>& action) {
  std::string builder(initial);
  // Calling an empty std::function would throw, so a missing action simply leaves the initial
  // text.
  if (action) action(builder);
  return builder;
}

}  // namespace tv
