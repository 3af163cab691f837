#pragma once
// The account and settings screen: the captain's profile (head, name, id, sex, level and experience,
// signature), the sound switch and volume, the account state with the binding buttons and the binding
// reward, the legal links, account deletion, signing out and the login panel. Refreshed on every show and,
// while shown, on every experience change (UserExpEventArgs) and profile change
// (UserBaseInfoChangeEventArgs); the binding answer calls RefreshShow on the loaded window.
//
// Setting the volume slider's value runs OnVolumeChange as a drag does (on a change of value).
//
// Template fields (besides UIWindow's), paths, in the window's order: uiHeadPanel, inputSignature,
// imgBottom, imgProgress, imgVolume, imgSex, txtName, txtId, txtLevel, txtExp, slider, btnFBLogin,
// btnGoogleLogin, agreeToggle, txtLoginTip, txtLoginedTip, txtDel, txtChange (each with a button on its
// object), objGotReward, imgLoginedType, txtLoginedType, objLogined, objLoginPanel, txtLoginReward; then
// the other controls: btnSetting, btnRename, btnSex, btnSignature, btnVolume, btnClose,
// btnEndUserAgreement, btnPrivacyPolicy, btnLoginReward, btnLoginChange (opens the login panel).
#include <any>
#include <memory>
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ui/UIHeadPanel.h"
#include "ui/UIWindow.h"

namespace tv {

class UILoginPanel;

class UIUserDetailWindow : public UIWindow {
 public:
  TV_CLASS(UIUserDetailWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kComingSoon = "敬请期待";
  static constexpr const char* kTickAgreement = "请阅读并勾选同意《用户许可协议》和《隐私政策》";
  static constexpr const char* kDeleteFirst =
      "该操作将解绑当前社交账号，并清空该账号下的游戏数据，是否继续？";
  static constexpr const char* kDeleteSecond = "确认要删除当前所有游戏数据？";
  static constexpr const char* kSignOut = "确认要退出当前账号？";
  static constexpr const char* kBindForReward = "关联社交账号后领取奖励";
  static constexpr const char* kLobbyMusic = "bgm_navigation";
  static constexpr const char* kMusicCategory = "music";

  // The base show; the signature into the disabled input; RefreshVolume; RefreshShow; both events
  // subscribed; the top banner's head dot cleared for the run.
  void Show() override;
  // The base hide and both events unsubscribed.
  void Hide() override;

  void RefreshShow();
  void RefreshVolume();
  void RefreshSex();
  void RefreshExp();
  void RefreshVolumeImage();
  // The login type is not guest (5).
  static bool IsLogined();
  static bool IsVolumeOpen();

  void OnClickSettingBtn();
  void OnClickRenameBtn();
  void OnClickSexBtn();
  void OnClickSignatureBtn();
  void OnClickVolumeBtn();
  void OnClickCloseBtn() { Hide(); }
  void OnClickFBLogin();
  void OnClickGoogleLogin();
  void EndUserAgreement();
  void PrivacyPolicy();
  void OnClickDel();
  void OnClickChangeLogin();
  void OnClickLoginReward();
  void OnClickLoginPanel();
  void OnEndEditSignature(const std::string& text);
  void OnVolumeChange(float value);

  // --- template, in order
  engine::Ref<UIHeadPanel> uiHeadPanel;
  engine::Ref<engine::InputField> inputSignature;
  engine::Ref<engine::Image> imgBottom;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Image> imgVolume;
  engine::Ref<engine::Image> imgSex;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtId;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtExp;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Button> btnFBLogin;
  engine::Ref<engine::Button> btnGoogleLogin;
  engine::Ref<engine::Toggle> agreeToggle;
  engine::Ref<engine::Text> txtLoginTip;
  engine::Ref<engine::Text> txtLoginedTip;
  engine::Ref<engine::Text> txtDel;
  engine::Ref<engine::Text> txtChange;
  engine::Ref<engine::Object> objGotReward;
  engine::Ref<engine::Image> imgLoginedType;
  engine::Ref<engine::Text> txtLoginedType;
  engine::Ref<engine::Object> objLogined;
  engine::Ref<UILoginPanel> objLoginPanel;
  engine::Ref<engine::Text> txtLoginReward;
  // The full bar width, read once at creation.
  float m_fProgressWidth = 0.0f;
  // --- the other controls
  engine::Ref<engine::Button> btnSetting;
  engine::Ref<engine::Button> btnRename;
  engine::Ref<engine::Button> btnSex;
  engine::Ref<engine::Button> btnSignature;
  engine::Ref<engine::Button> btnVolume;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnEndUserAgreement;
  engine::Ref<engine::Button> btnPrivacyPolicy;
  engine::Ref<engine::Button> btnLoginReward;
  engine::Ref<engine::Button> btnLoginChange;

 protected:
  // The bar width, the input's end of editing, the slider's change and every button.
  void Awake() override;

 private:
  void OnUserExpChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnUserBaseInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void Subscribe(bool on);
  // Stops the music category and plays the lobby music.
  void RestartLobbyMusic();
};

}  // namespace tv
