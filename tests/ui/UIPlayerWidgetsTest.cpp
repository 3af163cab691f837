// The player and function widgets: power panel, head panel, the feature gate and the player bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CrewWidgetTestSupport.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectMath.h"
#include "framework/LobbyEventArgs.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "lobby/UITopBanner.h"
#include "platform/UIUserDetailWindow.h"
#include "progression/FunctionManager.h"
#include "progression/UIFunction.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIPowerPanel.h"
#include "ship/UITeamEffectWindow.h"
#include "ui/UIHeadPanel.h"
#include "ui/UIPropIcon.h"
#include "ui/UtilUI.h"

namespace ui_window_tests {
namespace {

using engine::LogLevel;

// Builds the player widgets from bare objects in a booted world and checks what they display: the
// power panel, the head panel, the gate that locks a button by feature, and the player bar. A test
// writes the player's or the boat's fields directly, triggers a refresh, a click or an event on
// the shared bus, then reads sprites, texts, widths and listener counts. The gate and bar fixtures
// extend the first one and use its world. Gates and bars are built inactive, wired, then
// activated, because their start-up work reads the wired fields.
class PlayerWidgetsTest : public testing_support::WorldTest {
 protected:
  // Members are initialised in the order they are declared and before the constructor body runs,
  // so both helpers exist when the body boots the world through widgets.
  Windows& windows = AddWindows(world);
  CrewWidgets& widgets = AddCrewWidgets(world);

  // Booting here and not in SetUp lets the constructor of a derived fixture write user and boat
  // data straight away, as TopBannerTest does.
  PlayerWidgetsTest() { widgets.BootWorld(); }

  tv::EventComponent& bus() { return *tv::EventComponent::instance; }
  tv::DataCenterBoat& boat() { return *widgets.dataCenter->m_dataCenterBoat; }

  // The frame carries a UIPropIcon beside its Image, while the head is a plain Image, so the panel
  // changes the two through different types. With a null parent the panel stands alone; the player
  // bar passes its user panel instead.
  tv::UIHeadPanel* MakeHeadPanel(engine::Object* parent) {
    engine::Object* object = widgets.MakeUI("HeadPanel", parent);
    auto* head = object->AddComponent<tv::UIHeadPanel>();
    engine::Image* frame = widgets.MakeImage("Frame", object);
    head->imgHeadFrame = engine::Ref<tv::UIPropIcon>(frame->GetObject().AddComponent<tv::UIPropIcon>());
    head->imgHead = engine::Ref<engine::Image>(widgets.MakeImage("Head", object));
    return head;
  }
  // Reads the Image on the frame's object, not the icon's own reference to it, so the check sees
  // the sprite that is really displayed.
  std::string FrameSprite(const tv::UIHeadPanel& head) {
    return SpriteName(head.imgHeadFrame->GetObject().GetComponent<engine::Image>());
  }
};

// ---------------------------------------------------------------- UIPowerPanel

TEST_F(PlayerWidgetsTest, PowerPanelWidensForSixDigitsAndItsClickOpensTheTeamEffects) {
  // The test adds no click action of its own, so the window opened at the end must come from an
  // action the panel put on the button of its own object.
  engine::Object* object = widgets.MakeUI("Power");
  engine::Button* button = object->AddComponent<engine::Button>();
  auto* panel = object->AddComponent<tv::UIPowerPanel>();
  panel->imgBottom = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(*widgets.MakeUI("Bottom", object)));
  panel->txtPower = engine::Ref<engine::Text>(widgets.MakeUI("Text", object)->AddComponent<engine::Text>());
  struct Case {
    int32_t power;
    const char* text;
    float width;
  };
  // 99999 and 100000 sit on either side of the step: five digits keep the width of 335, six take
  // 425. The seven digits of 2345678 stay at 425, and a power of 0 is written as "0", not left
  // blank.
  for (const Case& c : {Case{0, "0", 335}, Case{99999, "99999", 335}, Case{100000, "100000", 425},
                        Case{2345678, "2345678", 425}}) {
    boat().m_iTotalPower = c.power;
    panel->RefreshShow();
    EXPECT_EQ(panel->txtPower->GetText(), c.text);
    EXPECT_FLOAT_EQ(panel->imgBottom->SizeDelta().x, c.width) << c.power;
  }

  widgets.UseWidgetWindows();
  button->onClick.Invoke();
  EXPECT_TRUE(ui().IsWindowVisible<tv::UITeamEffectWindow>());
}

// ---------------------------------------------------------------- UIHeadPanel

TEST_F(PlayerWidgetsTest, HeadPanelResolvesZeroToTheOwnFrameAndHeadThenToTheDefaults) {
  tv::UIHeadPanel* head = MakeHeadPanel(nullptr);
  struct Case {
    const char* name;
    int32_t frameArg, headArg, ownFrame, ownHead, sex;
    int32_t frameId, headId;
    const char* frameSprite;
    const char* headSprite;
  };
  // An argument of 0 falls back to the user's own value, and an own value of 0 falls back to a
  // default sprite while the stored id stays 0. In the third row the arguments are 0 and 0, so the
  // ids become the user's 6001 and 10005. In the last row the given head 1 beats the own head
  // 10005. Sex matters just for the default head: 1 gives the male one, 0 the female one.
  const Case cases[] = {
      {"own, none set, male", 0, 0, 0, 0, 1, 0, 0, "player_img_avatar_frame", "player_img_avatar_male"},
      {"own, none set, female", 0, 0, 0, 0, 0, 0, 0, "player_img_avatar_frame", "player_img_avatar_female"},
      {"own frame item and crew head", 0, 0, 6001, 10005, 0, 6001, 10005, "frame_gold", "icon_cat05_1"},
      {"given ids win, an item head", 6001, 1, 0, 10005, 1, 6001, 1, "frame_gold", "icon_gold"},
  };
  for (const Case& c : cases) {
    widgets.user().m_iHeadFrame = c.ownFrame;
    widgets.user().m_iHead = c.ownHead;
    widgets.user().m_iSex = c.sex;
    // One panel serves all the rows, so each refresh must also replace the ids and sprites the row
    // before it left behind.
    head->RefreshShow(c.frameArg, c.headArg);
    EXPECT_EQ(head->m_iHeadFrameId, c.frameId) << c.name;
    EXPECT_EQ(head->m_iHeadId, c.headId) << c.name;
    EXPECT_EQ(FrameSprite(*head), c.frameSprite) << c.name;
    EXPECT_EQ(SpriteName(head->imgHead.Get()), c.headSprite) << c.name;
  }
  // The text form takes a sprite name and sets the head directly, without the fallbacks of the id
  // form.
  head->RefreshShow("icon_cat01_1");
  EXPECT_EQ(SpriteName(head->imgHead.Get()), "icon_cat01_1");

  // A side without a head path (a battle's monster side) shows no head, and no atlas is asked for it.
  log().Clear();
  head->RefreshShow("");
  EXPECT_EQ(head->imgHead->GetSprite(), nullptr);
  // The streamed message is evaluated just when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(log().Entries().empty()) << log().Entries().front().text;
}

// ---------------------------------------------------------------- UIFunction

class FunctionGateTest : public PlayerWidgetsTest {
 protected:
  // A button (an image with a click action that counts) gated on the feature; created inactive so the
  // settings are in place for the creation hook.
  tv::UIFunction* MakeGate(tv::EFunction function, bool hideSelf) {
    engine::Object* object = widgets.MakeUI("Gate");
    // The size and the image give a tap from TapOn an area to land on.
    engine::RectTransform::Of(*object)->SetSizeDelta({300, 120});
    object->AddComponent<engine::Image>();
    object->SetActive(false);
    button_ = object->AddComponent<engine::Button>();
    // The counting action must be on the button before the gate wakes, because the gate then takes
    // the button's actions over into its own onClick.
    button_->onClick.Add([this] { ++clicks_; });
    auto* gate = object->AddComponent<tv::UIFunction>();
    gate->eFunction = function;
    gate->isLockHideSelf = hideSelf;
    gate->objLock = engine::Ref<engine::Object>(widgets.MakeUI("Lock", object));
    // Activation runs the gate's start-up with the fields above in place. If the feature is locked
    // and hideSelf is set, the object is inactive again when this function returns.
    object->SetActive(true);
    return gate;
  }
  // Asks the bus for the callback of this one gate, matched by method and object. Count gives the
  // number of listeners of every gate together and could not tell two gates apart.
  bool Listening(tv::UIFunction* gate) {
    return bus().Check(tv::FunctionUnlockEventArgs::EventId,
                       engine::Bind<&tv::UIFunction::FunctionUnlockCallback>(gate));
  }
  // The id goes into the manager's list before the event is fired, so a listener that asks
  // IsUnlock from its callback already gets the new answer. FireNow calls the listeners before it
  // returns, which lets tests check the gate on the next line.
  void Unlock(tv::EFunction function) {
    tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.push_back(
        static_cast<int32_t>(function));
    bus().FireNow(nullptr, tv::FunctionUnlockEventArgs::Create(function));
  }
  // Gives "title:tip" for each busy item in pool order. Idle items stay in the pool for reuse and
  // are skipped, whatever text they hold. Without a toast window the list is empty.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (auto* toasts = ui().FindWindow<tv::UILitAlertWindow>())
      for (const auto& item : toasts->listItemPool)
        if (item && item->isUse) out.push_back(item->txtTitle->GetText() + ":" + item->txtTip->GetText());
    return out;
  }

  // Points at the button of the latest MakeGate call, while clicks_ adds up over the whole test.
  engine::Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(FunctionGateTest, FeatureTableDecidesWhatIsUnlocked) {
  const auto manager = tv::FrameworkEntry::GetModule<tv::FunctionManager>();
  EXPECT_FALSE(manager->IsUnlock(tv::EFunction::Shop)) << "a condition and not unlocked";
  EXPECT_TRUE(manager->IsUnlock(tv::EFunction::Adventure)) << "the cell \"0\" is no condition";
  EXPECT_TRUE(manager->IsUnlock(tv::EFunction::Port)) << "no row";
  EXPECT_EQ(manager->GetUnlockNote(tv::EFunction::Shop), "船长等级达到3级后解锁");
  // The list holds plain numbers, and 16 is the one for EFunction::Shop. Adding it changes the
  // answer of the next query without any event.
  manager->m_unlockFunctions.push_back(16);
  EXPECT_TRUE(manager->IsUnlock(tv::EFunction::Shop));
}

TEST_F(FunctionGateTest, TheAlertingQueryToastsTheNoticeOnlyWhileTheFeatureIsLocked) {
  widgets.UseShippedAssets();
  const auto manager = tv::FrameworkEntry::GetModule<tv::FunctionManager>();
  EXPECT_TRUE(manager->IsUnlockAlert(tv::EFunction::Port)) << "no row";
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(manager->IsUnlockAlert(tv::EFunction::Shop));
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"提示:船长等级达到3级后解锁"}));
  manager->m_unlockFunctions.push_back(16);
  EXPECT_TRUE(manager->IsUnlockAlert(tv::EFunction::Shop));
  // No frame has run, so the toast of the locked query is still up. A size of 1 therefore means
  // that the unlocked query added none.
  EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(FunctionGateTest, ALockedClickToastsTheNoticeAndRunsNothingUntilItsUnlock) {
  tv::UIFunction* gate = MakeGate(tv::EFunction::Shop, false);
  EXPECT_TRUE(button_->onClick.Empty()) << "the button's actions moved to the gate";
  EXPECT_EQ(gate->onClick.Count(), 1u);
  EXPECT_TRUE(gate->objLock->IsActiveSelf());
  EXPECT_TRUE(Listening(gate));

  widgets.UseShippedAssets();
  windows.TapOn(gate->GetObject());
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"提示:船长等级达到3级后解锁"}));

  // Fired without recording the feature, to show that the gate compares the event's feature with
  // its own before it reacts.
  bus().FireNow(nullptr, tv::FunctionUnlockEventArgs::Create(tv::EFunction::BattlePass));
  EXPECT_TRUE(Listening(gate)) << "another feature's unlock is ignored";
  Unlock(tv::EFunction::Shop);
  EXPECT_FALSE(gate->objLock->IsActiveSelf());
  EXPECT_FALSE(Listening(gate));

  // The same tap now reaches the action that moved to the gate, so clicks_ goes from 0 to 1.
  windows.TapOn(gate->GetObject());
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(Toasts().size(), 1u) << "no further toast";
}

TEST_F(FunctionGateTest, HideSelfHidesTheLockedButtonAndShowsItOnItsUnlock) {
  tv::UIFunction* gate = MakeGate(tv::EFunction::Shop, true);
  EXPECT_FALSE(gate->GetObject().IsActiveSelf());
  // The gate's object is inactive at this point and must still hear the event. If listening ended
  // when the object is disabled, the button would stay hidden after its unlock.
  Unlock(tv::EFunction::Shop);
  EXPECT_TRUE(gate->GetObject().IsActiveSelf());
}

TEST_F(FunctionGateTest, AnUnlockedOrUngatedButtonNeverListensAndSetFunctionRegates) {
  tv::UIFunction* gate = MakeGate(tv::EFunction::None, false);
  EXPECT_FALSE(gate->objLock->IsActiveSelf());
  EXPECT_FALSE(Listening(gate));
  windows.TapOn(gate->GetObject());
  EXPECT_EQ(clicks_, 1);

  gate->SetFunction(tv::EFunction::Shop);
  EXPECT_TRUE(gate->objLock->IsActiveSelf());
  EXPECT_TRUE(Listening(gate));
  // Setting the same locked feature again must not add the callback twice, or one unlock would run
  // it twice.
  gate->SetFunction(tv::EFunction::Shop);
  EXPECT_EQ(bus().Count(tv::FunctionUnlockEventArgs::EventId), 1) << "added once";
  // Moving from a locked feature to None has to take the callback off the bus as well as hide the
  // lock.
  gate->SetFunction(tv::EFunction::None);
  EXPECT_FALSE(Listening(gate));
  EXPECT_FALSE(gate->objLock->IsActiveSelf());

  gate->SetFunction(tv::EFunction::Adventure);
  EXPECT_FALSE(Listening(gate)) << "already unlocked";
}

TEST_F(FunctionGateTest, DestroyingALockedButtonEndsItsListening) {
  tv::UIFunction* gate = MakeGate(tv::EFunction::Shop, false);
  runtime().DestroyNow(&gate->GetObject());
  EXPECT_EQ(bus().Count(tv::FunctionUnlockEventArgs::EventId), 0);
  // The callback is bound to the destroyed gate, so one left on the bus would be called on a dead
  // object here.
  Unlock(tv::EFunction::Shop);  // reaches nothing
}

// ---------------------------------------------------------------- UITopBanner

class TopBannerTest : public PlayerWidgetsTest {
 protected:
  // Meets every condition of the red dot, so a test can switch it off by changing a single value.
  // At level 1 the bar's full 250 stands for 100 experience, which makes 50 half a bar.
  TopBannerTest() {
    widgets.user().SetLoginType(tv::UITopBanner::kGuestLogin);
    widgets.user().m_dayFirstLogin = true;
    widgets.user().m_iLevel = 1;
    widgets.user().m_iExp = 50;
    widgets.user().m_sName = "船长";
    boat().m_iTotalPower = 4321;
  }

  tv::UITopBanner* MakeBanner() {
    engine::Object* object = widgets.MakeUI("TopBanner");
    object->SetActive(false);
    auto* banner = object->AddComponent<tv::UITopBanner>();
    banner->panelUserInfo = engine::Ref<engine::Object>(widgets.MakeUI("UserInfo", object));
    banner->UITopcurrency = engine::Ref<engine::Object>(widgets.MakeUI("Currency", object));
    banner->UITopMaterial = engine::Ref<engine::Object>(widgets.MakeUI("Material", object));
    banner->headPanel = engine::Ref<tv::UIHeadPanel>(MakeHeadPanel(banner->panelUserInfo.Get()));
    // The button has to be on the head panel before the bar is activated, so that it is there when
    // the bar does its start-up work.
    banner->headPanel->GetObject().AddComponent<engine::Button>();
    const auto text = [&](const char* name) {
      return engine::Ref<engine::Text>(widgets.MakeUI(name, object)->AddComponent<engine::Text>());
    };
    banner->txtNickname = text("Nickname");
    banner->txtLvNum = text("Level");
    banner->txtPower = text("Power");
    banner->rectProgress =
        engine::Ref<engine::RectTransform>(engine::RectTransform::Of(*widgets.MakeUI("Bar", object)));
    banner->objHeadRedDot = engine::Ref<engine::Object>(widgets.MakeUI("HeadDot", object));
    engine::Object* glow = widgets.MakeUI("Glow", object);
    // The glow starts hidden, so seeing it active later proves that the level-up call showed it.
    glow->SetActive(false);
    auto* skeleton = glow->AddComponent<engine::UiSkeleton>();
    // The smallest skeleton that will do: no slots, one skin and one animation, enough for the
    // playing track to report a name.
    skeleton->SetData(engine::SkeletonData::Parse(
        R"({"kind": "skeleton", "slots": [], "skins": ["default"], "animations": [{"name": "animation", "duration": 1}]})",
        "glow"));
    banner->sanguang = engine::Ref<engine::UiSkeleton>(skeleton);
    object->SetActive(true);
    return banner;
  }
  float BarWidth(const tv::UITopBanner& banner) { return banner.rectProgress->SizeDelta().x; }
  bool DotShown(const tv::UITopBanner& banner) { return banner.objHeadRedDot->IsActiveSelf(); }
};

TEST_F(TopBannerTest, RefreshShowFillsTheBarsPartsAndTheGuestsFirstLoginDot) {
  tv::UITopBanner* banner = MakeBanner();
  banner->RefreshShow(true, false, true);
  EXPECT_TRUE(banner->panelUserInfo->IsActiveSelf());
  EXPECT_FALSE(banner->UITopMaterial->IsActiveSelf());
  EXPECT_TRUE(banner->UITopcurrency->IsActiveSelf());
  EXPECT_EQ(banner->txtNickname->GetText(), "船长");
  EXPECT_EQ(banner->txtLvNum->GetText(), "1");
  EXPECT_EQ(banner->txtPower->GetText(), "4321");
  EXPECT_FLOAT_EQ(BarWidth(*banner), 125.0f) << "250 × 50 / 100";
  EXPECT_EQ(SpriteName(banner->headPanel->imgHead.Get()), "player_img_avatar_female");
  EXPECT_TRUE(DotShown(*banner));

  // The flags stand for the user panel, the material bar and the currency bar, in that order. This
  // call inverts all three, so a part that ignores its flag is caught in one of the two calls.
  banner->RefreshShow(false, true, false);
  EXPECT_FALSE(banner->panelUserInfo->IsActiveSelf());
  EXPECT_TRUE(banner->UITopMaterial->IsActiveSelf());
  EXPECT_FALSE(banner->UITopcurrency->IsActiveSelf());

  struct Case {
    const char* name;
    int32_t loginType;
    bool firstLogin;
  };
  // Each case breaks one of the dot's two conditions and keeps the other. The dot was showing
  // before, so the refresh must hide it and not merely leave it alone.
  for (const Case& c : {Case{"not a guest", 7, true}, Case{"not the day's first login", 5, false}}) {
    widgets.user().SetLoginType(c.loginType);
    widgets.user().m_dayFirstLogin = c.firstLogin;
    banner->RefreshShow(true, true, true);
    EXPECT_FALSE(DotShown(*banner)) << c.name;
  }
}

TEST_F(TopBannerTest, ClickingTheHeadClearsTheDotForTheRunAndOpensTheProfile) {
  tv::UITopBanner* first = MakeBanner();
  first->RefreshShow(true, true, true);
  ASSERT_TRUE(DotShown(*first));
  widgets.UseWidgetWindows();
  first->headPanel->GetObject().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(DotShown(*first));
  // The flag is static and shared by all bars, which is why the second bar below starts without a
  // dot although the user's data still ask for one.
  EXPECT_FALSE(tv::UITopBanner::isShowHeadRedDot);
  EXPECT_TRUE(ui().IsWindowVisible<tv::UIUserDetailWindow>());

  tv::UITopBanner* later = MakeBanner();
  later->RefreshShow(true, true, true);
  EXPECT_FALSE(DotShown(*later)) << "also in a bar shown later";
}

TEST_F(TopBannerTest, TheBarFollowsTheExperienceAndPowerEventsUntilDestroyed) {
  tv::UITopBanner* banner = MakeBanner();
  banner->RefreshShow(true, true, true);
  widgets.user().m_iExp = 80;
  widgets.user().m_sName = "大副";
  bus().FireNow(nullptr, tv::UserExpEventArgs::Create(80, 1, 1));
  EXPECT_FLOAT_EQ(BarWidth(*banner), 200.0f);
  widgets.user().m_iExp = 33;
  bus().FireNow(nullptr, tv::UserExpEventArgs::Create(33, 1, 1));
  // 250 × 33 / 100 is 82.5. Whole-number division would give 82, or 0 if 33 / 100 were taken
  // first.
  EXPECT_FLOAT_EQ(BarWidth(*banner), 82.5f) << "divided as floats";
  widgets.user().m_sName = "水手";
  bus().FireNow(nullptr, std::make_shared<tv::UserBaseInfoChangeEventArgs>());
  EXPECT_EQ(banner->txtNickname->GetText(), "水手");
  boat().m_iTotalPower = 100;
  bus().FireNow(nullptr, tv::PowerChangeEventArgs::Create(4321, 100));
  EXPECT_EQ(banner->txtPower->GetText(), "100");

  // The counts cover the whole bus, so 1 means the bar added itself once for each event and
  // nothing else listens. After the bar is destroyed each must be back at 0.
  for (const int32_t id : {tv::UserExpEventArgs::EventId, tv::UserBaseInfoChangeEventArgs::EventId,
                           tv::PowerChangeEventArgs::EventId})
    EXPECT_EQ(bus().Count(id), 1) << id;
  runtime().DestroyNow(&banner->GetObject());
  for (const int32_t id : {tv::UserExpEventArgs::EventId, tv::UserBaseInfoChangeEventArgs::EventId,
                           tv::PowerChangeEventArgs::EventId})
    EXPECT_EQ(bus().Count(id), 0) << id;
}

TEST_F(TopBannerTest, ALevelWithoutExperienceNeededShowsAFullBarAndNamesTheLevel) {
  tv::UITopBanner* banner = MakeBanner();
  // Neither level gives a usable divisor, so the bar takes its full width of 250 instead of
  // dividing, and the error names the level to look up.
  for (const int32_t level : {2, 9}) {  // exp 0; no row
    log().Clear();
    widgets.user().m_iLevel = level;
    banner->RefreshUserInfo();
    EXPECT_FLOAT_EQ(BarWidth(*banner), 250.0f) << level;
    EXPECT_TRUE(world.Logged(LogLevel::Error, "level " + std::to_string(level))) << level;
  }
}

TEST_F(TopBannerTest, TheLevelUpGlowShowsAndPlaysOnce) {
  tv::UITopBanner* banner = MakeBanner();
  banner->PlayLevelUpEffect();
  EXPECT_TRUE(banner->sanguang->GetObject().IsActiveSelf());
  // The effect plays on track 0. An entry that does not loop is what makes it play once.
  const auto entry = banner->sanguang->State()->Current(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Name(), "animation");
  EXPECT_FALSE(entry->Loop());
}

}  // namespace
}  // namespace ui_window_tests
