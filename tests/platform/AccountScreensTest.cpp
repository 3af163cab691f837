// The account screen, its login panel and the bind tip, from the shipped templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "data/DeploymentSettings.h"
#include "engine/media/AudioManager.h"
#include "engine/platform/Device.h"
#include "lobby/UITopBanner.h"
#include "platform/UIBindAccountTipWindow.h"
#include "platform/UILoginPanel.h"
#include "platform/UIUserDetailWindow.h"

namespace platform_screens {
namespace {

using tv::PlayerPrefsUtil;
using tv::UIUserDetailWindow;

// Fixture for the account screens. It sits on ScreenTest, whose world, link and config_ it fills
// with one known player, so the tests can expect fixed texts such as "ID:4242" and "Captain".
class AccountScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The first row makes level 1 need 100 experience. The experience test relies on it for
    // "0/100" and for a bar at 30/100 = 0.3 of its width.
    world.Fill(config_->userLevelList, ui_window_tests::TableText({"level\texp", "1\t100", "2\t0"}));
    link.user().SetUserId(4242);
    link.user().m_sName = "Captain";
  }

  UIUserDetailWindow* Detail() { return Open<UIUserDetailWindow>(); }
  // Both overloads end in IsActiveSelf; a component answers for the object that holds it.
  static bool Shown(const engine::Component* component) { return component->GetObject().IsActiveSelf(); }
  static bool Shown(const engine::Object* object) { return object->IsActiveSelf(); }
  // The queued events reach their listeners.
  void Deliver() { tv::FrameworkEntry::Update(0.1f, 0.1f); }
  engine::AudioManager& audio() { return runtime().Service<engine::AudioManager>(); }
  // Answers whether the navigation music was started since the records were last cleared. It
  // clears them itself, so asking twice in a row gives false the second time, and a test must ask
  // once per step.
  bool MusicRestarted() {
    bool played = false;
    for (const engine::AudioRecord& record : audio().Records())
      played |= record.call == engine::AudioCall::PlayMusic && record.cue == "bgm_navigation";
    audio().ClearRecords();
    return played;
  }
};

// Opens the window once per login type and checks that the binding offers and the bound-account
// parts are shown as opposites. The login type has to be set before the window opens, because the
// texts are checked with no further refresh.
TEST_F(AccountScreensTest, AGuestSeesTheBindingOffersAndABoundPlayerTheBoundAccount) {
  struct Case {
    int32_t loginType;
    const char* icon;
    const char* text;
  };
  // 5 is the guest; 3 and 7 have an icon and a text of their own. 9 matches none of these: it
  // still counts as bound, so the bound parts show, but with an empty icon and an empty text.
  const Case cases[] = {{5, "", ""},
                        {3, "player_img_facebook", "通过Facebook登录"},
                        {7, "player_img_google", "通过Google登录"},
                        {9, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loginType);
    SetLoginType(c.loginType);
    UIUserDetailWindow* window = Detail();
    ASSERT_NE(window, nullptr);
    const bool guest = c.loginType == 5;
    EXPECT_EQ(window->txtName->GetText(), "Captain");
    EXPECT_EQ(window->txtId->GetText(), "ID:4242");
    // The reward text is the second number of the pair: "2,30" gives "30".
    EXPECT_EQ(window->txtLoginReward->GetText(), "30") << "the default binding reward 2,30";
    const std::vector<const engine::Component*> offers{window->btnFBLogin.Get(), window->btnGoogleLogin.Get(),
                                                       window->agreeToggle.Get(), window->txtLoginTip.Get()};
    for (const engine::Component* offer : offers) EXPECT_EQ(Shown(offer), guest) << offer->GetObject().Name();
    EXPECT_EQ(Shown(window->txtLoginedTip.Get()), !guest);
    EXPECT_EQ(Shown(window->txtChange.Get()), !guest);
    EXPECT_EQ(Shown(window->objGotReward.Get()), !guest);
    EXPECT_EQ(Shown(window->objLogined.Get()), !guest);
    if (!guest) {
      EXPECT_EQ(SpriteName(window->imgLoginedType), c.icon);
      EXPECT_EQ(window->txtLoginedType->GetText(), c.text);
    }
    // The login panel belongs to the window but stays hidden until OnClickLoginPanel is called.
    EXPECT_FALSE(Shown(window->objLoginPanel.Get()));
    // The window is hidden and given frames to finish, so the next case opens it anew under its
    // own login type.
    window->Hide();
    Frames(30);
  }
  EXPECT_FALSE(tv::UITopBanner::isShowHeadRedDot) << "showing clears the banner's head dot";

  // With several pairs only the first one counts: "2,45|1,10" gives "45", not "10".
  WorldParams({"bind_account_award\t2,45|1,10"});
  EXPECT_EQ(Detail()->txtLoginReward->GetText(), "45");
}

// The record's changes travel as queued events, so each change is followed by Deliver before the
// window is read. After hiding, the same steps must leave the window as it was.
TEST_F(AccountScreensTest, ProfileLinesAndTheExperienceBarFollowTheUserRecordWhileShown) {
  UIUserDetailWindow* window = Detail();
  const float full = window->m_fProgressWidth;
  // Without this check a full width of 0 would let the later comparison with 0.3 * full pass on a
  // bar that never grows.
  ASSERT_GT(full, 0.0f);
  EXPECT_EQ(window->txtLevel->GetText(), "Lv.1");
  EXPECT_EQ(window->txtExp->GetText(), "0/100");
  EXPECT_FLOAT_EQ(window->imgProgress->GetRectTransform()->SizeDelta().x, 0.0f) << "experience 0: empty bar";
  EXPECT_EQ(SpriteName(window->imgSex), "player_img_avatar_female_sign") << "sex 0 shows female";

  link.user().AddExp(30);
  Deliver();
  EXPECT_EQ(window->txtExp->GetText(), "30/100") << "an experience change redraws the bar";
  EXPECT_FLOAT_EQ(window->imgProgress->GetRectTransform()->SizeDelta().x, 0.3f * full);
  link.user().SetSex(1, true);
  link.user().SetName(std::string("Mate"), true);
  Deliver();
  EXPECT_EQ(SpriteName(window->imgSex), "player_img_avatar_male_sign");
  EXPECT_EQ(window->txtName->GetText(), "Mate");

  window->Hide();
  Frames(30);
  // The record does change here, but the label keeps the earlier "Mate", which shows that hiding
  // took the window off the event.
  link.user().SetName(std::string("Hidden"), true);
  Deliver();
  EXPECT_EQ(window->txtName->GetText(), "Mate") << "a hidden window no longer listens";
}

// Follows the stored volume, the open flag, the slider, the audio manager and the icon through
// three steps: off, on again, then off and back on by moving the slider.
TEST_F(AccountScreensTest, TheSoundSwitchKeepsTheVolumeAndTheSliderTurnsTheSoundBackOn) {
  // Stored before the window opens, because the slider and the icon take their first state from
  // the preferences.
  PlayerPrefsUtil::SetFloat(PlayerPrefsUtil::VolumeValue, 0.6f);
  UIUserDetailWindow* window = Detail();
  EXPECT_FLOAT_EQ(window->slider->Value(), 0.6f);
  EXPECT_EQ(SpriteName(window->imgVolume), "player_img_sound01");
  // Drops whatever opening the window recorded, so that MusicRestarted speaks only of the clicks
  // that follow.
  audio().ClearRecords();

  window->OnClickVolumeBtn();
  EXPECT_FALSE(PlayerPrefsUtil::GetBool(PlayerPrefsUtil::VolumeOpen));
  EXPECT_TRUE(audio().IsDisabled());
  // The slider falls to 0 while the stored value stays at 0.6. If moving the slider here also
  // saved its value, the next click would have nothing to restore.
  EXPECT_FLOAT_EQ(window->slider->Value(), 0.0f);
  EXPECT_FLOAT_EQ(audio().GlobalVolume(), 0.0f);
  EXPECT_FLOAT_EQ(PlayerPrefsUtil::GetFloat(PlayerPrefsUtil::VolumeValue), 0.6f) << "off stores nothing";
  EXPECT_EQ(SpriteName(window->imgVolume), "player_img_sound02");
  EXPECT_FALSE(MusicRestarted());

  window->OnClickVolumeBtn();
  EXPECT_FALSE(audio().IsDisabled());
  EXPECT_TRUE(MusicRestarted());
  EXPECT_FLOAT_EQ(window->slider->Value(), 0.6f) << "the stored volume comes back";
  EXPECT_FLOAT_EQ(audio().GlobalVolume(), 0.6f);

  window->OnClickVolumeBtn();
  // The switch is off again at this point; clearing now means a music start found below can come
  // only from the slider.
  audio().ClearRecords();
  // Setting the value runs the same handling as a drag: it opens the sound, restarts the music,
  // stores 0.3 and applies it as the global volume.
  window->slider->SetValue(0.3f);
  EXPECT_TRUE(PlayerPrefsUtil::GetBool(PlayerPrefsUtil::VolumeOpen)) << "a drag above 0 turns the sound on";
  EXPECT_FALSE(audio().IsDisabled());
  EXPECT_TRUE(MusicRestarted());
  EXPECT_FLOAT_EQ(PlayerPrefsUtil::GetFloat(PlayerPrefsUtil::VolumeValue), 0.3f);
  EXPECT_FLOAT_EQ(audio().GlobalVolume(), 0.3f);
  EXPECT_EQ(SpriteName(window->imgVolume), "player_img_sound01");
}

// Walks one window through binding, signing out and deletion. Each action that is refused or
// cancelled is checked for leaving no plug-in call, reload or request behind.
TEST_F(AccountScreensTest, BindingAsksForTheAgreementTickSigningOutAndDeletionAskFirst) {
  SetLoginType(5);
  UIUserDetailWindow* window = Detail();
  // The agreement is not ticked yet, so the click ends in an alert; even confirming that alert
  // does not go on to the sign-in.
  window->OnClickFBLogin();
  EXPECT_EQ(link.AlertText(), UIUserDetailWindow::kTickAgreement);
  link.ClickAlert(true);
  EXPECT_TRUE(PlugInMethods().empty());
  window->agreeToggle->SetIsOn(true);
  window->OnClickGoogleLogin();
  // The plug-in's work has to be run before its method list is read. The list holds only calls
  // since the last look, which is why AN_SignIn does not turn up again beside AN_Logout below.
  link.RunPlugIn();
  EXPECT_EQ(PlugInMethods(), (Calls{"AN_SignIn"}));

  window->OnClickChangeLogin();
  EXPECT_EQ(link.Alert(), nullptr) << "a guest has nothing to sign out of";
  window->OnClickLoginReward();
  EXPECT_EQ(link.AlertText(), UIUserDetailWindow::kBindForReward);
  link.ClickAlert(true);

  // The login type changes under the open window, and the next click already acts on it without a
  // refresh.
  SetLoginType(3);
  window->OnClickChangeLogin();
  EXPECT_EQ(link.AlertText(), UIUserDetailWindow::kSignOut);
  link.ClickAlert(false);
  EXPECT_FALSE(TakeReload());
  window->OnClickChangeLogin();
  link.ClickAlert(true);
  link.RunPlugIn();
  EXPECT_EQ(PlugInMethods(), (Calls{"AN_Logout"}));
  EXPECT_TRUE(TakeReload());
  // Signing out stores the guest type 5 again, so the window opened next belongs to a guest.
  EXPECT_EQ(PlayerPrefsUtil::GetInt(PlayerPrefsUtil::LoginType), 5);
  EXPECT_EQ(ui().FindWindow<UIUserDetailWindow>(), nullptr) << "the account change destroys the window";

  // The old pointer must not be used any more, since the account change destroyed its window; a
  // new one is opened for the deletion steps.
  window = Detail();
  // Earlier steps may have sent requests, so the checks compare with this count instead of with
  // zero.
  const size_t sent = link.http().Requests().size();
  window->OnClickDel();
  EXPECT_EQ(link.AlertText(), UIUserDetailWindow::kDeleteFirst);
  // Confirming the first question only brings up the second; the request, with message type 7,
  // goes out after both are confirmed.
  link.ClickAlert(true);
  EXPECT_EQ(link.AlertText(), UIUserDetailWindow::kDeleteSecond);
  link.ClickAlert(false);
  EXPECT_EQ(link.http().Requests().size(), sent) << "either cancel sends nothing";
  window->OnClickDel();
  link.ClickAlert(true);
  link.ClickAlert(true);
  ASSERT_EQ(link.http().Requests().size(), sent + 1);
  EXPECT_NE(link.LastForm().json.find("\"msgType\":7"), std::string::npos) << link.LastForm().json;
}

// Type 3 makes Facebook the current way: its row gets the "通过" text, the highlighted background
// and the mark. Choosing the current way does nothing, while choosing another one starts the
// switch.
TEST_F(AccountScreensTest, TheLoginPanelMarksTheCurrentWayAndSwitchesToAnother) {
  SetLoginType(3);
  UIUserDetailWindow* window = Detail();
  window->OnClickLoginPanel();
  tv::UILoginPanel* panel = window->objLoginPanel.Get();
  ASSERT_TRUE(panel->GetObject().IsActiveSelf());
  EXPECT_EQ(panel->winUser.Get(), window);
  EXPECT_EQ(panel->txtFB->GetText(), "通过Facebook登录");
  EXPECT_EQ(panel->txtGoogle->GetText(), "使用Google登录");
  EXPECT_EQ(panel->txtGuest->GetText(), "游客登录");
  EXPECT_EQ(SpriteName(panel->imgFBBg), "universal_btn_bottom04");
  EXPECT_EQ(SpriteName(panel->imgGoogleBg), "universal_btn_bottom01");
  // The mark is placed by height: 241 for type 3, 99 for type 7 and -42 for the guest type 5.
  EXPECT_FLOAT_EQ(panel->imgLoginMark->LocalPosition().y, 241.0f);

  panel->OnClickFBLogin();
  link.RunPlugIn();
  EXPECT_TRUE(PlugInMethods().empty()) << "the current way does nothing";

  panel->OnClickGoogleLogin();
  link.RunPlugIn();
  EXPECT_EQ(PlugInMethods(), (Calls{"AN_SignOut", "AN_SignIn"})) << "out of Google, then its binding";
  EXPECT_FALSE(TakeReload()) << "signing out to bind keeps the account";

  SetLoginType(5);
  // The panel does not follow the login type by itself here; this call redraws the mark and the
  // backgrounds after SetLoginType.
  panel->ShowLoginChangePanel();
  EXPECT_FLOAT_EQ(panel->imgLoginMark->LocalPosition().y, -42.0f);
  EXPECT_EQ(SpriteName(panel->imgGuestBg), "universal_btn_bottom04");
  panel->OnClickGuestLogin();
  link.RunPlugIn();
  EXPECT_TRUE(PlugInMethods().empty());
  EXPECT_FALSE(TakeReload());
  panel->OnClickClose();
  EXPECT_FALSE(panel->GetObject().IsActiveSelf());

  // Last: the account change destroys the windows.
  SetLoginType(7);
  panel->ShowLoginChangePanel();
  EXPECT_FLOAT_EQ(panel->imgLoginMark->LocalPosition().y, 99.0f);
  // Leaving Google for a guest login calls AN_SignOut alone and asks for a reload, unlike the
  // switch to Google above, where a sign-in follows and the account stays.
  panel->OnClickGuestLogin();
  link.RunPlugIn();
  EXPECT_EQ(PlugInMethods(), (Calls{"AN_SignOut"}));
  EXPECT_TRUE(TakeReload());
}

TEST_F(AccountScreensTest, TheLegalLinksOpenTheDeploymentsPages) {
  auto& settings = runtime().Service<tv::DeploymentSettings>();
  settings.END_USER_AGREEMENT_URL = "legal.example/eula";
  settings.PRIVACY_POLICY_URL = "https://legal.example/privacy";
  UIUserDetailWindow* window = Detail();
  window->EndUserAgreement();
  window->PrivacyPolicy();
  EXPECT_EQ(runtime().Service<engine::Device>().OpenedUrls(),
            (std::vector<std::string>{"https://legal.example/eula", "https://legal.example/privacy"}));
}

// Cancel and confirm both close the tip, but only confirm opens the account screen. The frames in
// between let the windows finish closing and opening before their visibility is read.
TEST_F(AccountScreensTest, TheBindTipOpensTheAccountScreenOrJustCloses) {
  auto* tip = Open<tv::UIBindAccountTipWindow>();
  ASSERT_NE(tip, nullptr);
  tip->OnClickCancel();
  Frames(30);
  EXPECT_FALSE(Visible<tv::UIBindAccountTipWindow>());
  EXPECT_FALSE(Visible<UIUserDetailWindow>());
  Open<tv::UIBindAccountTipWindow>()->OnClickConfirm();
  Frames(30);
  EXPECT_FALSE(Visible<tv::UIBindAccountTipWindow>());
  EXPECT_TRUE(Visible<UIUserDetailWindow>());
}

}  // namespace
}  // namespace platform_screens
