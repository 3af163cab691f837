#pragma once
// A Google sign-in credential; the plug-in's answer fills ID, GoogleIdToken and ProfilePictureUri only.
// None of it is ever written to a log.
#include <string>

namespace tv {

struct GoogleSignInCredential {
  std::string ID;
  std::string GoogleIdToken;
  std::string Password;
  std::string GivenName;
  std::string FamilyName;
  std::string DisplayName;
  std::string ProfilePictureUri;

  bool operator==(const GoogleSignInCredential&) const = default;
};

}  // namespace tv
