#pragma once
// The login panel inside the account screen: the three login ways with the current one marked. Choosing
// Facebook or Google (when it is not the current way) signs out of that service without an account change
// and binds it (no agreement tick asked), the login type read before the sign-out being the one to give
// back on failure; choosing guest signs out of the current service with an account change.
//
// Template fields, paths: imgFBBg, imgGoogleBg, imgGuestBg, imgLoginMark, txtFB, txtGoogle, txtGuest,
// btnFB, btnGoogle, btnGuest, btnClose; and the values chooseBgName, unChooseBgName, chooseTxtColor,
// unChooseTxtColor, arrLoginMarkPos (the mark's local y for Facebook, Google and guest).
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "net/LoginManager.h"

namespace tv {

class UIUserDetailWindow;

class UILoginPanel : public engine::Behaviour {
 public:
  TV_CLASS(UILoginPanel, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kUseFacebook = "使用Facebook登录";
  static constexpr const char* kUseGoogle = "使用Google登录";
  static constexpr const char* kGuest = "游客登录";
  static constexpr const char* kViaFacebook = "通过Facebook登录";
  static constexpr const char* kViaGoogle = "通过Google登录";

  // Takes the detail window and the login type, resets the three rows, marks the current one, shows the
  // panel.
  void ShowLoginChangePanel();
  void OnClickClose();
  void OnClickFBLogin();
  void OnClickGoogleLogin();
  void OnClickGuestLogin();

  // --- template
  engine::Ref<engine::Image> imgFBBg;
  engine::Ref<engine::Image> imgGoogleBg;
  engine::Ref<engine::Image> imgGuestBg;
  engine::Ref<engine::RectTransform> imgLoginMark;
  engine::Ref<engine::Text> txtFB;
  engine::Ref<engine::Text> txtGoogle;
  engine::Ref<engine::Text> txtGuest;
  engine::Ref<engine::Button> btnFB;
  engine::Ref<engine::Button> btnGoogle;
  engine::Ref<engine::Button> btnGuest;
  engine::Ref<engine::Button> btnClose;
  // --- state and values
  ELoginType curLoginType = ELoginType::Guest;
  engine::Ref<UIUserDetailWindow> winUser;
  std::string chooseBgName = "universal_btn_bottom04";
  std::string unChooseBgName = "universal_btn_bottom01";
  std::string chooseTxtColor = "#4B548F";
  std::string unChooseTxtColor = "#983402";
  std::vector<float> arrLoginMarkPos{241.0f, 99.0f, -42.0f};

 protected:
  void Awake() override;

 private:
  // One row chosen: its background, text colour and the mark at that row's height.
  void Choose(engine::Image* background, engine::Text* label, size_t markIndex);
};

}  // namespace tv
