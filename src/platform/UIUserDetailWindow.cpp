/*
 * Runs the profile and settings screen, from filling its controls to acting on their clicks. Awake
 * measures the bar and connects the handlers once; each Show then fills the controls and
 * subscribes to the bus, and Hide unsubscribes. RefreshShow repaints the profile and account parts
 * from the user record and the current login type, while experience events repaint only the level
 * and bar. The sound controls share two stored preferences, the switch and the volume, and the
 * button and the slider both change them. Renaming and changing sex hide this window and hand over
 * a callback that shows it again.
 */
#include "platform/UIUserDetailWindow.h"

#include <string>

#include "data/Config.h"
#include "data/DataCenterUser.h"
#include "data/DeploymentSettings.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "data/Setting.h"
#include "data/WorldParamName.h"
#include "engine/core/Delegate.h"
#include "engine/media/AudioManager.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/PlayerEventArgs.h"
#include "framework/UtilString.h"
#include "lobby/UITopBanner.h"
#include "net/HttpMediator.h"
#include "net/HttpMsgReq.h"
#include "net/LoginManager.h"
#include "platform/ProfileScreenSupport.h"
#include "platform/ThirdSDK.h"
#include "platform/UIChangeSexWindow.h"
#include "platform/UILoginPanel.h"
#include "platform/UIRenameWindow.h"
#include "ui/UI.h"
#include "ui/UtilUI.h"

namespace tv {
namespace {

// A null object is skipped, so a template without some control still refreshes the rest.
void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(const engine::Component* component, bool shown) {
  if (component) component->GetObject().SetActive(shown);
}

// Connects the click of the button on the control's object.
template <auto Handler, class Control>
void OnClick(const engine::Ref<Control>& control, UIUserDetailWindow* window) {
  // Looks for the button on the control's object rather than on the control itself, so a text such
  // as txtDel or txtChange can be clickable too. A missing control or button leaves that click
  // unconnected, without an error.
  if (Control* found = control.Get())
    if (engine::Button* button = found->GetObject().template GetComponent<engine::Button>())
      button->onClick.Add(engine::Bind<Handler>(window));
}

// The count of the binding reward's first entry, "" when it has none.
std::string BindRewardCount() {
  // The default stands in both when there is no Config and when the parameter has no value of its
  // own.
  const std::string text = Config::instance
                               ? Config::instance->wordParamDic.GetParamValue(
                                     WorldParamName::bind_account_award, HttpMediator::kBindAwardDefault)
                               : std::string(HttpMediator::kBindAwardDefault);
  // Rows are split at "|" and columns at ",", and the second column of the first row is the count:
  // "7,50|8,2" gives "50". Later rows are ignored, and a first row with fewer than two columns
  // gives an empty text.
  const IntRows rows = UtilString::SplitStrToIntArr2(text, "|", ",");
  if (!rows || rows->empty() || !rows->front() || rows->front()->size() < 2) return "";
  return std::to_string((*rows->front())[1]);
}

}  // namespace

// Ties template names to members. m_fProgressWidth is left out because Awake computes it.
engine::FieldList UIUserDetailWindow::Fields() {
  return engine::FieldsOf<UIUserDetailWindow>()
      .Extend(UIWindow::Fields())
      .Field("uiHeadPanel", &UIUserDetailWindow::uiHeadPanel)
      .Field("inputSignature", &UIUserDetailWindow::inputSignature)
      .Field("imgBottom", &UIUserDetailWindow::imgBottom)
      .Field("imgProgress", &UIUserDetailWindow::imgProgress)
      .Field("imgVolume", &UIUserDetailWindow::imgVolume)
      .Field("imgSex", &UIUserDetailWindow::imgSex)
      .Field("txtName", &UIUserDetailWindow::txtName)
      .Field("txtId", &UIUserDetailWindow::txtId)
      .Field("txtLevel", &UIUserDetailWindow::txtLevel)
      .Field("txtExp", &UIUserDetailWindow::txtExp)
      .Field("slider", &UIUserDetailWindow::slider)
      .Field("btnFBLogin", &UIUserDetailWindow::btnFBLogin)
      .Field("btnGoogleLogin", &UIUserDetailWindow::btnGoogleLogin)
      .Field("agreeToggle", &UIUserDetailWindow::agreeToggle)
      .Field("txtLoginTip", &UIUserDetailWindow::txtLoginTip)
      .Field("txtLoginedTip", &UIUserDetailWindow::txtLoginedTip)
      .Field("txtDel", &UIUserDetailWindow::txtDel)
      .Field("txtChange", &UIUserDetailWindow::txtChange)
      .Field("objGotReward", &UIUserDetailWindow::objGotReward)
      .Field("imgLoginedType", &UIUserDetailWindow::imgLoginedType)
      .Field("txtLoginedType", &UIUserDetailWindow::txtLoginedType)
      .Field("objLogined", &UIUserDetailWindow::objLogined)
      .Field("objLoginPanel", &UIUserDetailWindow::objLoginPanel)
      .Field("txtLoginReward", &UIUserDetailWindow::txtLoginReward)
      .Field("btnSetting", &UIUserDetailWindow::btnSetting)
      .Field("btnRename", &UIUserDetailWindow::btnRename)
      .Field("btnSex", &UIUserDetailWindow::btnSex)
      .Field("btnSignature", &UIUserDetailWindow::btnSignature)
      .Field("btnVolume", &UIUserDetailWindow::btnVolume)
      .Field("btnClose", &UIUserDetailWindow::btnClose)
      .Field("btnEndUserAgreement", &UIUserDetailWindow::btnEndUserAgreement)
      .Field("btnPrivacyPolicy", &UIUserDetailWindow::btnPrivacyPolicy)
      .Field("btnLoginReward", &UIUserDetailWindow::btnLoginReward)
      .Field("btnLoginChange", &UIUserDetailWindow::btnLoginChange);
}

void UIUserDetailWindow::Awake() {
  UIWindow::Awake();
  // The width comes from the background image, not from the progress image, whose own width
  // RefreshExp keeps changing. Without a background it stays 0 and the bar is drawn empty.
  if (engine::Image* bottom = imgBottom.Get())
    if (engine::RectTransform* rect = bottom->GetRectTransform()) m_fProgressWidth = rect->SizeDelta().x;
  if (engine::InputField* input = inputSignature.Get())
    input->onEndEdit.Add(engine::Bind<&UIUserDetailWindow::OnEndEditSignature>(this));
  if (engine::Slider* volume = slider.Get())
    volume->onValueChanged.Add(engine::Bind<&UIUserDetailWindow::OnVolumeChange>(this));
  OnClick<&UIUserDetailWindow::OnClickFBLogin>(btnFBLogin, this);
  OnClick<&UIUserDetailWindow::OnClickGoogleLogin>(btnGoogleLogin, this);
  OnClick<&UIUserDetailWindow::OnClickDel>(txtDel, this);
  OnClick<&UIUserDetailWindow::OnClickChangeLogin>(txtChange, this);
  OnClick<&UIUserDetailWindow::OnClickSettingBtn>(btnSetting, this);
  OnClick<&UIUserDetailWindow::OnClickRenameBtn>(btnRename, this);
  OnClick<&UIUserDetailWindow::OnClickSexBtn>(btnSex, this);
  OnClick<&UIUserDetailWindow::OnClickSignatureBtn>(btnSignature, this);
  OnClick<&UIUserDetailWindow::OnClickVolumeBtn>(btnVolume, this);
  OnClick<&UIUserDetailWindow::OnClickCloseBtn>(btnClose, this);
  OnClick<&UIUserDetailWindow::EndUserAgreement>(btnEndUserAgreement, this);
  OnClick<&UIUserDetailWindow::PrivacyPolicy>(btnPrivacyPolicy, this);
  OnClick<&UIUserDetailWindow::OnClickLoginReward>(btnLoginReward, this);
  OnClick<&UIUserDetailWindow::OnClickLoginPanel>(btnLoginChange, this);
}

// ---------------------------------------------------------------- protocol

void UIUserDetailWindow::Show() {
  UIWindow::Show();
  if (engine::InputField* input = inputSignature.Get()) {
    const DataCenterUser* user = records::User();
    // Set without notifying, so that filling in the stored signature is not taken for an edit by
    // the player. The input then stays locked until OnClickSignatureBtn opens it.
    input->SetTextWithoutNotify(user ? user->m_sSignature.value_or("") : "");
    input->SetInteractable(false);
  }
  RefreshVolume();
  RefreshShow();
  Subscribe(true);
  UITopBanner::isShowHeadRedDot = false;
}

void UIUserDetailWindow::Hide() {
  UIWindow::Hide();
  Subscribe(false);
}

// Removal names the same event ids, methods and window as the subscription. A handler added to one
// branch needs its counterpart in the other, or it would go on running for a hidden window.
void UIUserDetailWindow::Subscribe(bool on) {
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  if (on) {
    bus->Subscribe(UserExpEventArgs::EventId, engine::Bind<&UIUserDetailWindow::OnUserExpChange>(this), true);
    bus->Subscribe(UserBaseInfoChangeEventArgs::EventId,
                   engine::Bind<&UIUserDetailWindow::OnUserBaseInfoChange>(this), true);
  } else {
    bus->Unsubscribe(UserExpEventArgs::EventId, engine::Bind<&UIUserDetailWindow::OnUserExpChange>(this));
    bus->Unsubscribe(UserBaseInfoChangeEventArgs::EventId,
                     engine::Bind<&UIUserDetailWindow::OnUserBaseInfoChange>(this));
  }
}

void UIUserDetailWindow::OnUserExpChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshExp();
}

void UIUserDetailWindow::OnUserBaseInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshShow();
}

// ---------------------------------------------------------------- refreshes

bool UIUserDetailWindow::IsLogined() {
  return LoginManager::CurrentLoginType() != ELoginType::Guest;
}

bool UIUserDetailWindow::IsVolumeOpen() {
  return PlayerPrefsUtil::GetBool(PlayerPrefsUtil::VolumeOpen);
}

// Also runs from the profile change event and the binding answer, so it must be able to repaint a
// window that is already open. Without a user record it logs an error and leaves the controls as
// they were.
void UIUserDetailWindow::RefreshShow() {
  const DataCenterUser* user = records::User();
  if (!user) {
    Log::Error("UIUserDetailWindow: no data centre");
    return;
  }
  if (UIHeadPanel* head = uiHeadPanel.Get()) head->RefreshShow(0, 0);
  if (engine::Text* name = txtName.Get()) name->SetText(user->m_sName.value_or(""));
  if (engine::Text* id = txtId.Get()) id->SetText("ID:" + std::to_string(user->GetUserId()));
  RefreshSex();
  RefreshExp();

  // One flag drives two opposite groups: the binding buttons with the agreement toggle for guests,
  // and the account section for everyone else.
  const bool logined = IsLogined();
  SetShown(btnFBLogin.Get(), !logined);
  SetShown(btnGoogleLogin.Get(), !logined);
  SetShown(agreeToggle.Get(), !logined);
  SetShown(txtLoginTip.Get(), !logined);
  SetShown(txtLoginedTip.Get(), logined);
  SetShown(txtChange.Get(), logined);
  SetShown(objGotReward.Get(), logined);
  SetShown(objLogined.Get(), logined);
  // A login that is neither Facebook nor Google still shows the account section, but with no type
  // text.
  if (logined) {
    const ELoginType type = LoginManager::CurrentLoginType();
    const char* icon = "";
    const char* text = "";
    if (type == ELoginType::Facebook) {
      icon = "player_img_facebook";
      text = UILoginPanel::kViaFacebook;
    } else if (type == ELoginType::Google) {
      icon = "player_img_google";
      text = UILoginPanel::kViaGoogle;
    }
    profile_screen::SetCommonSprite(imgLoginedType.Get(), icon);
    if (engine::Text* label = txtLoginedType.Get()) label->SetText(text);
  }
  // Each refresh closes the login panel, also when an event triggers it while the panel is open.
  SetShown(objLoginPanel.Get(), false);
  if (engine::Text* reward = txtLoginReward.Get()) reward->SetText(BindRewardCount());
}

void UIUserDetailWindow::RefreshSex() {
  const DataCenterUser* user = records::User();
  // Only the value 1 counts as male; any other value, or no user record, gives the female sign.
  const bool male = user && user->m_iSex == 1;
  profile_screen::SetCommonSprite(
      imgSex.Get(), male ? "player_img_avatar_male_sign" : "player_img_avatar_female_sign", true);
}

void UIUserDetailWindow::RefreshExp() {
  const DataCenterUser* user = records::User();
  if (!user) return;
  if (engine::Text* level = txtLevel.Get()) level->SetText("Lv." + std::to_string(user->m_iLevel));
  // Stays 0 when there are no tables or no row for the level; the text then reads like "50/0".
  int32_t levelExp = 0;
  if (const ConfigTables* tables = ConfigTables::Current())
    if (const auto row = tables->userLevelList.GetConfig(user->m_iLevel)) levelExp = row->exp;
  if (engine::Text* exp = txtExp.Get())
    exp->SetText(std::to_string(user->m_iExp) + "/" + std::to_string(levelExp));
  engine::Image* progress = imgProgress.Get();
  engine::RectTransform* rect = progress ? progress->GetRectTransform() : nullptr;
  if (!rect) return;
  // A level without experience to gain (the top of the table) shows a full bar.
  float width = 0.0f;
  // No experience gives an empty bar, even at such a level. Otherwise the bar takes its share of
  // the measured width: 50 of 200 on a width of 400 gives 0.25 * 400 = 100. The casts matter,
  // since 50 / 200 in integers would be 0.
  if (user->m_iExp != 0)
    width = levelExp > 0 ? static_cast<float>(user->m_iExp) / static_cast<float>(levelExp) * m_fProgressWidth
                         : m_fProgressWidth;
  rect->SetSizeDelta({width, rect->SizeDelta().y});
}

// Moving the slider may enter OnVolumeChange, but that path does not always repaint the icon, and
// an unchanged value does not enter it at all. The icon is therefore refreshed here explicitly.
void UIUserDetailWindow::RefreshVolume() {
  if (engine::Slider* volume = slider.Get()) volume->SetValue(Setting::GetVolumeCount());
  RefreshVolumeImage();
}

void UIUserDetailWindow::RefreshVolumeImage() {
  profile_screen::SetCommonSprite(imgVolume.Get(),
                                  IsVolumeOpen() ? "player_img_sound01" : "player_img_sound02");
}

// Serves drags as well as the value set by RefreshVolume. With the switch on, each value, 0
// included, is stored and applied, and the switch stays on. With it off, a value such as 0.3 turns
// the sound back on first and is then stored and applied.
void UIUserDetailWindow::OnVolumeChange(float value) {
  engine::AudioManager& audio = GetRuntime().Service<engine::AudioManager>();
  if (IsVolumeOpen()) {
    PlayerPrefsUtil::SetFloat(PlayerPrefsUtil::VolumeValue, value);
    audio.SetGlobalVolume(value);
    return;
  }
  // With the switch off, 0 is applied but not stored, so the saved volume is kept.
  if (value == 0.0f) {
    audio.SetGlobalVolume(0.0f);
    return;
  }
  // Stored before RefreshVolumeImage, which reads it to pick the icon. It also sends the following
  // steps of the same drag through the short branch above, so the music is not restarted for each
  // of them.
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::VolumeOpen, true);
  if (audio.IsDisabled()) {
    audio.EnableAll();
    RestartLobbyMusic();
  }
  PlayerPrefsUtil::SetFloat(PlayerPrefsUtil::VolumeValue, value);
  audio.SetGlobalVolume(value);
  RefreshVolumeImage();
}

void UIUserDetailWindow::RestartLobbyMusic() {
  engine::AudioManager& audio = GetRuntime().Service<engine::AudioManager>();
  audio.StopCategory(kMusicCategory);
  audio.PlayMusic(kLobbyMusic);
}

// ---------------------------------------------------------------- buttons

void UIUserDetailWindow::OnClickSettingBtn() {
  UIAlertWindow::Open(kComingSoon);
}

void UIUserDetailWindow::OnClickRenameBtn() {
  // Hidden first, which also drops the bus subscriptions; the callback's Show subscribes again and
  // refreshes. UIRenameWindow runs the callback on cancel only, so a successful rename does not
  // bring this window back.
  Hide();
  const engine::Ref<UIUserDetailWindow> self(this);
  if (UI::instance)
    if (UIRenameWindow* rename = UI::instance->GetWindow<UIRenameWindow>())
      rename->ShowWindow([self] {
        // The callback may outlive this window, so it holds a Ref and looks the window up when it
        // runs instead of capturing a raw pointer.
        if (UIUserDetailWindow* window = self.Get()) window->Show();
      });
}

void UIUserDetailWindow::OnClickSexBtn() {
  Hide();
  const engine::Ref<UIUserDetailWindow> self(this);
  if (UI::instance)
    if (UIChangeSexWindow* sex = UI::instance->GetWindow<UIChangeSexWindow>())
      sex->ShowWindow([self] {
        if (UIUserDetailWindow* window = self.Get()) window->Show();
      });
}

void UIUserDetailWindow::OnClickSignatureBtn() {
  engine::InputField* input = inputSignature.Get();
  if (!input) return;
  // Show and the end of editing both lock the input, so it has to be made interactable before it
  // can take the focus.
  input->SetInteractable(true);
  input->ActivateInputField();
}

void UIUserDetailWindow::OnEndEditSignature(const std::string& text) {
  if (DataCenterUser* user = records::User()) user->SetSignature(text, true);
  if (engine::InputField* input = inputSignature.Get()) input->SetInteractable(false);
}

void UIUserDetailWindow::OnClickVolumeBtn() {
  engine::AudioManager& audio = GetRuntime().Service<engine::AudioManager>();
  const bool wasOpen = IsVolumeOpen();
  // Flipped before RefreshVolume, because the icon and the slider's handler both read the stored
  // switch.
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::VolumeOpen, !wasOpen);
  if (wasOpen)
    audio.DisableAll();
  else
    audio.EnableAll();
  // Holds after switching on; after DisableAll there is no music to restart.
  if (!audio.IsDisabled()) RestartLobbyMusic();
  RefreshVolume();
}

void UIUserDetailWindow::OnClickFBLogin() {
  const engine::Toggle* agree = agreeToggle.Get();
  // A missing toggle counts as not agreed, so binding cannot start without a ticked box.
  if (!agree || !agree->IsOn()) {
    UIAlertWindow::Open(kTickAgreement);
    return;
  }
  FrameworkEntry::GetModule<LoginManager>()->BindFacebook(LoginManager::CurrentLoginType());
}

void UIUserDetailWindow::OnClickGoogleLogin() {
  const engine::Toggle* agree = agreeToggle.Get();
  if (!agree || !agree->IsOn()) {
    UIAlertWindow::Open(kTickAgreement);
    return;
  }
  FrameworkEntry::GetModule<LoginManager>()->BindGoogle(LoginManager::CurrentLoginType());
}

void UIUserDetailWindow::EndUserAgreement() {
  UtilUI::OpenURL(GetRuntime().Service<DeploymentSettings>().END_USER_AGREEMENT_URL, true, GetRuntime());
}

void UIUserDetailWindow::PrivacyPolicy() {
  UtilUI::OpenURL(GetRuntime().Service<DeploymentSettings>().PRIVACY_POLICY_URL, true, GetRuntime());
}

// Nothing is sent until both questions have been confirmed in turn; cancelling either one ends the
// request without a change.
void UIUserDetailWindow::OnClickDel() {
  UIAlertWindow::Open(
      kDeleteFirst,
      [] {
        UIAlertWindow::Open(
            kDeleteSecond, [] { HttpMsgReq::SendDeleteUser(); }, [] {});
      },
      [] {});
}

void UIUserDetailWindow::OnClickChangeLogin() {
  // The type is captured at the click, so the confirmation signs out of the service that was
  // current when the question was asked.
  const ELoginType type = LoginManager::CurrentLoginType();
  if (type == ELoginType::Guest) return;
  UIAlertWindow::Open(
      kSignOut,
      [type] {
        if (!ThirdSDK::instance) return;
        if (type == ELoginType::Facebook) ThirdSDK::instance->FBLoginOut(true);
        if (type == ELoginType::Google) ThirdSDK::instance->GoogleLoginOut(true);
      },
      [] {});
}

void UIUserDetailWindow::OnClickLoginReward() {
  // Only guests get a message; for a bound account the click does nothing.
  if (!IsLogined()) UIAlertWindow::Open(kBindForReward);
}

void UIUserDetailWindow::OnClickLoginPanel() {
  if (UILoginPanel* panel = objLoginPanel.Get()) panel->ShowLoginChangePanel();
}

}  // namespace tv
