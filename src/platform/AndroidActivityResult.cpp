/*
 * Turns the plug-in's decimal texts into a typed activity result; the image form splits its
 * callback text first and then hands the pieces to the same parsing constructor.
 */
#include "platform/AndroidActivityResult.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "framework/LenientNumber.h"
#include "platform/PluginText.h"

namespace tv {

AndroidActivityResult::AndroidActivityResult(std::string_view requestIdText, std::string_view codeText)
    : code(AndroidActivityResultCodes::RESULT_CANCELED), requestId(0) {
  const std::optional<int32_t> parsedId = LenientNumber::ParseInt32(requestIdText);
  const std::optional<int32_t> parsedCode = LenientNumber::ParseInt32(codeText);
  if (!parsedId || !parsedCode) {
    engine::Log::Warning("AndroidActivityResult: request id or code is no number; the result is a failure");
    return;
  }
  requestId = *parsedId;
  // The enum has a fixed int32_t base, so a number outside its members is kept as it is and counts
  // as failed.
  code = static_cast<AndroidActivityResultCodes>(*parsedCode);
}

AndroidImagePickResult AndroidImagePickResult::FromCallbackText(std::string_view text) {
  const std::vector<std::string_view> fields = PluginText::Split(text);
  if (fields.size() < 2) {
    engine::Log::Warning("OnImagePickedCallback: " + std::to_string(fields.size()) +
                         " of 2 fields; the result is a failure");
    // "0" parses as RESULT_CANCELED, so this path fails without a second warning from the
    // constructor.
    return AndroidImagePickResult("0", "0", "");
  }
  return AndroidImagePickResult("0", fields[0], std::string(fields[1]));
}

}  // namespace tv
