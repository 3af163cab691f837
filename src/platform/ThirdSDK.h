#pragma once
// The scene component through which start-up and login reach billing, sign-in and device information.
// Only the two sign-ins the answer routing uses exist yet, each forwarding to its settable handler (an
// empty handler: nothing happens); the platform services' own work fills them in.
#include <functional>
#include <utility>

#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "platform/FacebookLoginResult.h"
#include "platform/GoogleSignResult.h"

namespace tv {

class ThirdSDK : public SingletonGameObject<ThirdSDK> {
 public:
  TV_CLASS_NAME(ThirdSDK);

  using FBLoginCallback = std::function<void(const FacebookLoginResult&)>;
  using GoogleLoginCallback = std::function<void(const GoogleSignResult&)>;

  // Signs in to Facebook; the callback gets the result on the main loop.
  void FBLogin(FBLoginCallback callback) {
    if (s_fbLoginHandler) s_fbLoginHandler(std::move(callback));
  }
  // Signs in to Google; the callback gets the result on the main loop.
  void GoogleLogin(GoogleLoginCallback callback) {
    if (s_googleLoginHandler) s_googleLoginHandler(std::move(callback));
  }

  static inline std::function<void(FBLoginCallback)> s_fbLoginHandler;
  static inline std::function<void(GoogleLoginCallback)> s_googleLoginHandler;
};

}  // namespace tv
