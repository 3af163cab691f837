/*
 * Turns the plug-in's sign-in text into a result: the text is split into views, code and message
 * come from the head, and a credential is copied out only on success. Building a result also logs
 * it.
 */
#include "platform/GoogleSignResult.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PrintableText.h"
#include "platform/PluginText.h"

namespace tv {

GoogleSignResult::GoogleSignResult(int32_t response, std::string message,
                                   std::optional<GoogleSignInCredential> credential)
    : credential(std::move(credential)), Response(response), Message(std::move(message)) {
  engine::Log::Error("Google GoogleSignResult =" + std::to_string(Response) +
                     " msg=" + engine::PrintableText(Message));
}

GoogleSignResult GoogleSignResult::FromCallbackText(std::string_view text) {
  const std::vector<std::string_view> fields = PluginText::Split(text);
  PluginText::ResultHead head = PluginText::ReadResultHead(fields, 6, "OnSignInFinished");
  std::optional<GoogleSignInCredential> credential;
  // Six fields are certain here, so the indexes below are in range: "0|ok|a|b|c|d" gives ID a,
  // GoogleIdToken b and ProfilePictureUri d.
  if (!head.badResponse && head.code == 0) {
    credential.emplace();
    credential->ID = std::string(fields[2]);
    credential->GoogleIdToken = std::string(fields[3]);
    credential->ProfilePictureUri = std::string(fields[5]);
  }
  return GoogleSignResult(head.code, std::move(head.message), std::move(credential));
}

}  // namespace tv
