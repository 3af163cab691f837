/*
 * Reads the code and message through the shared head reader, then adds the login fields on
 * success.
 */
#include "platform/FacebookLoginResult.h"

#include <vector>

#include "platform/PluginText.h"

namespace tv {

FacebookLoginResult FacebookLoginResult::FromCallbackText(std::string_view text) {
  const std::vector<std::string_view> fields = PluginText::Split(text);
  PluginText::ResultHead head = PluginText::ReadResultHead(fields, 4, "OnLoginFinished");
  FacebookLoginResult result(head.code, std::move(head.message));
  // Fields 2 and 3 may be absent from a failed answer, so they are read only past this test.
  if (!head.badResponse && head.code == 0) {
    result.userId = std::string(fields[2]);
    result.accessToken = std::string(fields[3]);
  }
  return result;
}

}  // namespace tv
