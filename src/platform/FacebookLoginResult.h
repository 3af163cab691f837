#pragma once
// The plug-in's answer to a Facebook login ("OnLoginFinished": code|message|userId|accessToken).
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

class FacebookLoginResult {
 public:
  FacebookLoginResult(int32_t response, std::string message)
      : Response(response), Message(std::move(message)) {}

  // userId and accessToken are read only with code 0, which needs all four fields. A text too short for
  // its code, or a code that is no number, becomes BILLING_HELPER_BAD_RESPONSE (-1002) "bad response",
  // with a warning. Further fields are ignored.
  static FacebookLoginResult FromCallbackText(std::string_view text);

  // Set only on success. Never written to a log.
  std::string userId;
  std::string accessToken;
  int32_t Response = 0;  // 0 = success
  std::string Message;
};

}  // namespace tv
