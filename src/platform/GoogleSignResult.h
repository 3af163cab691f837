#pragma once
// The plug-in's answer to a Google sign-in ("OnSignInFinished": code|message|id|idToken|field 5|
// profilePictureUri).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/GoogleSignInCredential.h"

namespace tv {

class GoogleSignResult {
 public:
  // Logs "Google GoogleSignResult =" + code + " msg=" + message (an error-level line, as the plug-in's
  // results are logged); the credential never is.
  GoogleSignResult(int32_t response, std::string message,
                   std::optional<GoogleSignInCredential> credential = std::nullopt);

  // The credential (ID field 3, GoogleIdToken field 4, ProfilePictureUri field 6; field 5 is not read) only
  // with code 0, which needs all six fields. A text too short for its code, or a code that is no number,
  // becomes BILLING_HELPER_BAD_RESPONSE (-1002) "bad response", with a warning. Further fields are ignored.
  static GoogleSignResult FromCallbackText(std::string_view text);

  // None unless the response is 0.
  const std::optional<GoogleSignInCredential>& GetCredential() const { return credential; }

  std::optional<GoogleSignInCredential> credential;
  int32_t Response = 0;  // 0 = success
  std::string Message;
};

}  // namespace tv
