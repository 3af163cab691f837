/*
 * Cuts a plug-in text into fields and reads the code and message from the first two. The fields
 * are views into the caller's text, which must outlive them; the message in the head is a copy.
 */
#include "platform/PluginText.h"

#include <optional>

#include "engine/core/Log.h"
#include "framework/AndroidNative.h"
#include "framework/LenientNumber.h"
#include "platform/BillingResponseCodes.h"

namespace tv {

std::vector<std::string_view> PluginText::Split(std::string_view text, size_t limit) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  // Stops one field short of the limit, and the push after the loop adds the last: limit 2 makes
  // one cut, and field two keeps any later separators.
  while (limit == 0 || fields.size() + 1 < limit) {
    const size_t end = text.find(AndroidNative::DATA_SPLITTER, start);
    if (end == std::string_view::npos) break;
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  fields.push_back(text.substr(start));
  return fields;
}

PluginText::ResultHead PluginText::ReadResultHead(const std::vector<std::string_view>& fields,
                                                  size_t successFields, std::string_view method) {
  const std::optional<int32_t> code = fields.empty() ? std::nullopt : LenientNumber::ParseInt32(fields[0]);
  // A missing code equals no value, so it takes the 2 here and then fails the test below.
  // successFields must be at least 2, since fields[1] is read.
  const size_t needed = code == BillingResponseCodes::BILLING_RESPONSE_RESULT_OK ? successFields : 2;
  if (code && fields.size() >= needed) return {*code, std::string(fields[1]), false};
  // Neither the text nor its fields are logged: results carry tokens.
  engine::Log::Warning(std::string(method) + ": bad response (" +
                       (code ? std::to_string(fields.size()) + " fields" : std::string("no code")) + ")");
  return {BillingResponseCodes::BILLING_HELPER_BAD_RESPONSE, "bad response", true};
}

}  // namespace tv
