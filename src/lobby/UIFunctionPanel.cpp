/*
 * Keeps the lobby's activity buttons in step with the player's unlocks, purchases and timers.
 * Three sources drive it: a once-a-second poll in Update, events from EventComponent, and counts
 * pushed by RedDotComponent. They feed small refresh methods that read the managers afresh, so no
 * unlock or gift state is copied into the panel. Tab events switch the whole object on or off and
 * start the slide, which relies on the resting positions stored by Awake. RegistEvent and
 * UnRegisterEvent belong together and must name the same handlers and paths.
 */
#include "lobby/UIFunctionPanel.h"

#include <string>
#include <utility>

#include "data/DataCenterUser.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/LobbyEventArgs.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "lobby/UILobbyWindow.h"
#include "progression/BattlePassManager.h"
#include "progression/FunctionManager.h"
#include "progression/GiftManager.h"
#include "progression/SevenTaskManager.h"
#include "progression/UIBattlePassWindow.h"
#include "progression/UILimitGiftWindow.h"
#include "progression/UIMonthCardWindow.h"
#include "progression/UINewGiftWindow.h"
#include "progression/UIRegularTaskWindow.h"
#include "progression/UISevenCheckInWindow.h"
#include "progression/UISevenTaskWindow.h"
#include "progression/UITriggerBoxGiftWindow.h"
#include "progression/UITriggerEduGiftWindow.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"
#include "ui/UI.h"

namespace tv {
namespace {

constexpr const char* kSevenCheckInPath = "Sailing/SevenCheckIn";
constexpr const char* kMonthCardPath = "Sailing/MonthCard";
constexpr const char* kRegularTaskPath = "Regulartask";
constexpr const char* kBattlePassPath = "BattlePass";
// The month-card caption moves up to make room for the countdown under it.
constexpr float kMonthCardCaptionY = -20;
constexpr int32_t kCountdownHourDigits = 2;

// Toggles the object that carries the component; an empty reference is skipped, so a layout may
// lack entries.
template <class C>
void SetShown(const engine::Ref<C>& ref, bool shown) {
  if (C* c = ref.Get()) c->GetObject().SetActive(shown);
}
// For a Ref to Object this non-template overload wins over the template, which matters because the
// Object is itself what gets toggled and needs no GetObject.
void SetShown(const engine::Ref<engine::Object>& ref, bool shown) {
  if (engine::Object* object = ref.Get()) object->SetActive(shown);
}
template <class C>
bool IsShown(const engine::Ref<C>& ref) {
  const C* c = ref.Get();
  return c && c->GetObject().IsActiveSelf();
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
  if (engine::Text* label = ref.Get()) label->SetText(text);
}

bool Unlocked(EFunction function) {
  return FrameworkEntry::GetModule<FunctionManager>()->IsUnlock(function);
}

template <class W>
W* Window() {
  return UI::instance ? UI::instance->GetWindow<W>() : nullptr;
}

template <class W>
void Open() {
  if (UI::instance) UI::instance->ShowWindow<W>();
}

}  // namespace

engine::FieldList UIFunctionPanel::Fields() {
  using P = UIFunctionPanel;
  // The strings are the names the template data is matched by, so an odd spelling such as
  // objTrigeer2 has to stay as the data has it, whatever the member is called.
  return engine::FieldsOf<P>()
      .Field("imgNewGiftRedPoint", &P::imgNewGiftRedPoint)
      .Field("imgLimitGiftRedPoint", &P::imgLimitGiftRedPoint)
      .Field("imgSevenTaskRedPoint", &P::imgSevenTaskRedPoint)
      .Field("imgSevenCheckinRedPoint", &P::imgSevenCheckinRedPoint)
      .Field("imgMonthCardRedPoint", &P::imgMonthCardRedPoint)
      .Field("imgRegularTaskRedPoint", &P::imgRegularTaskRedPoint)
      .Field("imgBattlePassRedPoint", &P::imgBattlePassRedPoint)
      .Field("btnNewGift", &P::btnNewGift)
      .Field("btnLimitGift", &P::btnLimitGift)
      .Field("btnSevenCheckin", &P::btnSevenCheckin)
      .Field("btnSevenTask", &P::btnSevenTask)
      .Field("btnTriggerGift", &P::btnTriggerGift)
      .Field("btnBattlePass", &P::btnBattlePass)
      .Field("btnMonthCard", &P::btnMonthCard)
      .Field("btnRegularTask", &P::btnRegularTask)
      .Field("transMonthCardText", &P::transMonthCardText)
      .Field("txtNewGiftLeftTime", &P::txtNewGiftLeftTime)
      .Field("txtTriggerGiftTime", &P::txtTriggerGiftTime)
      .Field("txtMonthCardCountdown", &P::txtMonthCardCountdown)
      .Field("objTrigger1", &P::objTrigger1)
      .Field("objTrigeer2", &P::objTrigeer2)
      .Field("transLeftPanel1", &P::transLeftPanel1)
      .Field("transLeftPanel2", &P::transLeftPanel2)
      .Field("transRightPanel1", &P::transRightPanel1);
}

void UIFunctionPanel::Awake() {
  const std::pair<engine::RectTransform*, float*> groups[] = {{transLeftPanel1.Get(), &leftPanel1PosX},
                                                              {transLeftPanel2.Get(), &leftPanel2PosX},
                                                              {transRightPanel1.Get(), &rightPanel1PosX}};
  // The positions must be read before PutGroupsHidden moves the groups: a left group resting at x
  // 50 goes to -150, and reading it afterwards would make -150 its resting place. A missing group
  // keeps the default 0, which is never applied because the later loops skip it.
  for (const auto& [group, restX] : groups)
    if (group) *restX = group->AnchoredPosition().x;
  PutGroupsHidden();

  // Templates cannot name click handlers: each entry's button is bound here.
  const std::pair<engine::Button*, engine::Delegate<void()>> entries[] = {
      {btnNewGift.Get(), engine::Bind<&UIFunctionPanel::OnClickNewGift>(this)},
      {btnLimitGift.Get(), engine::Bind<&UIFunctionPanel::OnClickLimitGift>(this)},
      {btnTriggerGift.Get(), engine::Bind<&UIFunctionPanel::OnClickTriggerGift>(this)},
      {btnSevenCheckin.Get(), engine::Bind<&UIFunctionPanel::OnClickSevenCheckin>(this)},
      {btnSevenTask.Get(), engine::Bind<&UIFunctionPanel::OnClickSevenTask>(this)},
      {btnBattlePass.Get(), engine::Bind<&UIFunctionPanel::OnClickBattlePass>(this)},
      {btnMonthCard.Get(), engine::Bind<&UIFunctionPanel::OnClickMonthCard>(this)},
      {btnRegularTask.Get(), engine::Bind<&UIFunctionPanel::OnClickRegularTask>(this)}};
  for (const auto& [button, handler] : entries)
    if (button) button->onClick.Add(handler);
}

void UIFunctionPanel::Update() {
  // The overshoot is dropped, not carried over: with frames of 0.4 s the sum goes 0.4, 0.8, 1.2,
  // the refresh runs at 1.2 and counting restarts from 0.
  m_fDeltaTime += static_cast<float>(GetRuntime().DeltaTime());
  if (m_fDeltaTime < 1) return;
  RefreshButton();
  // Only the dot of the seven-day tasks is polled; whether their button shows is decided in
  // ShowPanel and by the two events bound to OnSevenTaskButtonEvent.
  RefreshSevenTaskRedPoint();
  RefreshTriggerGift();
  RefreshLeftTime();
  RefreshMonthCard();
  m_fDeltaTime = 0;
}

// ---------------------------------------------------------------- called by the lobby

void UIFunctionPanel::ShowPanel() {
  RefreshButton();
  RefreshSevenTaskButton();
  RefreshTriggerGift();
  RefreshLeftTime();
  // These nodes are set once RegistEvent has run with a RedDotComponent present. The handlers are
  // called by hand so that the dots match the present counts without waiting for a change.
  if (redDotNodeSevenCheckin) OnSevenCheckinRedDot(redDotNodeSevenCheckin->GetCount());
  if (redDotNodeMonthCard) OnMonthCardRedDot(redDotNodeMonthCard->GetCount());
  if (redDotRegularTassk) OnRegularTaskRedDot(redDotRegularTassk->GetCount());
  if (redDotBattlePass) OnBattlePassRedDot(redDotBattlePass->GetCount());
}

void UIFunctionPanel::RegistEvent() {
  if (EventComponent* events = EventComponent::instance) {
    events->Subscribe(InfullSuccessEventArgs::EventId, engine::Bind<&UIFunctionPanel::OnInfullSuccess>(this),
                      true);
    events->Subscribe(SevenTaskEventArgs::EventId,
                      engine::Bind<&UIFunctionPanel::OnSevenTaskButtonEvent>(this), true);
    // An unlock may open the seven-day tasks, so it shares their handler; the other entries that
    // depend on an unlock pick it up on the next once-a-second pass.
    events->Subscribe(FunctionUnlockEventArgs::EventId,
                      engine::Bind<&UIFunctionPanel::OnSevenTaskButtonEvent>(this), true);
    events->Subscribe(LobbyBtnEventArgs::EventId, engine::Bind<&UIFunctionPanel::OnLobbyBtn>(this), true);
  }
  if (RedDotComponent* redDots = RedDotComponent::instance) {
    redDotNodeSevenCheckin =
        redDots->AddListen(kSevenCheckInPath, engine::Bind<&UIFunctionPanel::OnSevenCheckinRedDot>(this));
    redDotNodeMonthCard =
        redDots->AddListen(kMonthCardPath, engine::Bind<&UIFunctionPanel::OnMonthCardRedDot>(this));
    redDotRegularTassk =
        redDots->AddListen(kRegularTaskPath, engine::Bind<&UIFunctionPanel::OnRegularTaskRedDot>(this));
    redDotBattlePass =
        redDots->AddListen(kBattlePassPath, engine::Bind<&UIFunctionPanel::OnBattlePassRedDot>(this));
  }
}

// The delegates are built anew from the same methods and object, which lets them match those given
// in RegistEvent. The node pointers stay set, so ShowPanel can still read their counts afterwards.
void UIFunctionPanel::UnRegisterEvent() {
  if (EventComponent* events = EventComponent::instance) {
    events->Unsubscribe(InfullSuccessEventArgs::EventId,
                        engine::Bind<&UIFunctionPanel::OnInfullSuccess>(this));
    events->Unsubscribe(SevenTaskEventArgs::EventId,
                        engine::Bind<&UIFunctionPanel::OnSevenTaskButtonEvent>(this));
    events->Unsubscribe(FunctionUnlockEventArgs::EventId,
                        engine::Bind<&UIFunctionPanel::OnSevenTaskButtonEvent>(this));
    events->Unsubscribe(LobbyBtnEventArgs::EventId, engine::Bind<&UIFunctionPanel::OnLobbyBtn>(this));
  }
  if (RedDotComponent* redDots = RedDotComponent::instance) {
    // The check-in and month-card dots are the panel's alone; the other two paths have listeners elsewhere.
    redDots->RemoveListen(kSevenCheckInPath);
    redDots->RemoveListen(kMonthCardPath);
    redDots->RemoveListen(kRegularTaskPath, engine::Bind<&UIFunctionPanel::OnRegularTaskRedDot>(this));
    redDots->RemoveListen(kBattlePassPath, engine::Bind<&UIFunctionPanel::OnBattlePassRedDot>(this));
  }
}

// The comparison is strict: if today starts at second 172800, a stored 172799 shows the dots and a
// stored 172800 does not.
bool UIFunctionPanel::GiftRedPointShown() {
  return PlayerPrefsUtil::GetInt(PlayerPrefsUtil::NewGiftRedPoint) < UtilTime::GetDayZeroHourSecond(0);
}

// Neither Update nor ShowPanel calls this, so the gift dots change only here and in the two gift
// click handlers.
void UIFunctionPanel::RefreshRedPoint() {
  const bool shown = GiftRedPointShown();
  SetShown(imgNewGiftRedPoint, shown);
  SetShown(imgLimitGiftRedPoint, shown);
}

// ---------------------------------------------------------------- refreshes

void UIFunctionPanel::RefreshButton() {
  SetShown(btnNewGift, false);
  SetShown(btnLimitGift, false);
  SetShown(btnSevenCheckin, false);
  SetShown(btnBattlePass, false);
  const auto gifts = FrameworkEntry::GetModule<GiftManager>();
  if (Unlocked(EFunction::NewPlayerGift)) {
    // The two gifts exclude each other: the limited one can appear only after the new-player gift
    // is bought, and both need the NewPlayerGift unlock.
    if (!gifts->IsNewGiftBought())
      SetShown(btnNewGift, true);
    else if (gifts->IsSowLimitGift())
      SetShown(btnLimitGift, true);
  }
  const DataCenterUser* user = records::User();
  // With 6 check-in days recorded the entry still shows, with 7 it is gone; without a user record
  // it stays hidden.
  if (Unlocked(EFunction::SignIn) && user && user->m_checkinDays <= 6) SetShown(btnSevenCheckin, true);
  if (Unlocked(EFunction::BattlePass) && FrameworkEntry::GetModule<BattlePassManager>()->IsBattlePassOpen())
    SetShown(btnBattlePass, true);
}

void UIFunctionPanel::RefreshSevenTaskButton() {
  SetShown(btnSevenTask,
           Unlocked(EFunction::SevenDayGoals) && !FrameworkEntry::GetModule<SevenTaskManager>()->IsOver());
  RefreshSevenTaskRedPoint();
}

void UIFunctionPanel::RefreshSevenTaskRedPoint() {
  // A hidden button leaves its dot as it was. RefreshSevenTaskButton sets the button before
  // calling this, so an entry that has just appeared gets its dot at once.
  if (!IsShown(btnSevenTask)) return;
  SetShown(imgSevenTaskRedPoint, FrameworkEntry::GetModule<SevenTaskManager>()->HaveRed());
}

void UIFunctionPanel::RefreshTriggerGift() {
  const auto gifts = FrameworkEntry::GetModule<GiftManager>();
  const int32_t now = UtilTime::GetServerTime();
  // One reading of the clock serves both this test and the countdown, so the time shown is at
  // least one second: with an end time of 5000, a now of 4999 leaves 1, and at 5000 the entry
  // goes.
  const bool running = gifts->m_triggerGiftId != 0 && now < gifts->m_triggerGiftEndTime;
  SetShown(btnTriggerGift, Unlocked(EFunction::TriggerGift) && running);
  if (!IsShown(btnTriggerGift)) return;
  SetText(txtTriggerGiftTime,
          UtilString::ConvertSeconds2(gifts->m_triggerGiftEndTime - now, kCountdownHourDigits));
  // One look is on and the other off, chosen by m_triggerRoleId just as OnClickTriggerGift chooses
  // its window; change the two together.
  SetShown(objTrigger1, gifts->m_triggerRoleId != 0);
  SetShown(objTrigeer2, gifts->m_triggerRoleId == 0);
}

void UIFunctionPanel::RefreshLeftTime() {
  const auto gifts = FrameworkEntry::GetModule<GiftManager>();
  if (!gifts->IsSowLimitGift()) return;
  // The cast comes before the subtraction, so the difference is taken in 64 bits.
  SetText(txtNewGiftLeftTime, UtilString::ConvertSeconds2(
                                  static_cast<int64_t>(gifts->GetNewGiftTime()) - UtilTime::GetServerTime(),
                                  kCountdownHourDigits));
}

void UIFunctionPanel::RefreshMonthCard() {
  const DataCenterUser* user = records::User();
  const bool vip = user && user->IsVip();
  SetShown(txtMonthCardCountdown, vip);
  if (vip) SetText(txtMonthCardCountdown, UtilString::GetRemainTimeStr(user->m_monthCardExpireTime, 1));
  // Only y changes; x and z are written back as read. Both cases set y, so the caption returns to
  // 0 when the user is no longer VIP.
  if (engine::RectTransform* caption = transMonthCardText.Get()) {
    engine::Vector3 position = caption->LocalPosition();
    position.y = vip ? kMonthCardCaptionY : 0;
    caption->SetLocalPosition(position);
  }
}

// ---------------------------------------------------------------- entries

void UIFunctionPanel::MarkGiftSeen() {
  // Stores the time only; the calling click handler turns its own dot off.
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::NewGiftRedPoint, UtilTime::GetServerTime());
}

void UIFunctionPanel::OnClickNewGift() {
  Open<UINewGiftWindow>();
  MarkGiftSeen();
  SetShown(imgNewGiftRedPoint, false);
}

void UIFunctionPanel::OnClickLimitGift() {
  Open<UILimitGiftWindow>();
  MarkGiftSeen();
  SetShown(imgLimitGiftRedPoint, false);
}

void UIFunctionPanel::OnClickTriggerGift() {
  const auto gifts = FrameworkEntry::GetModule<GiftManager>();
  // Checked again because the button is refreshed only about once a second and can outlast the
  // gift's end by that long.
  if (gifts->m_triggerGiftId == 0 || UtilTime::GetServerTime() >= gifts->m_triggerGiftEndTime) return;
  if (gifts->m_triggerRoleId != 0)
    Open<UITriggerEduGiftWindow>();
  else
    Open<UITriggerBoxGiftWindow>();
}

void UIFunctionPanel::OnClickSevenCheckin() {
  Open<UISevenCheckInWindow>();
}

void UIFunctionPanel::OnClickSevenTask() {
  if (auto* window = Window<UISevenTaskWindow>()) window->ShowWindow();
}

void UIFunctionPanel::OnClickBattlePass() {
  Open<UIBattlePassWindow>();
}

void UIFunctionPanel::OnClickMonthCard() {
  if (auto* window = Window<UIMonthCardWindow>()) window->ShowWindow();
}

void UIFunctionPanel::OnClickRegularTask() {
  Open<UIRegularTaskWindow>();
}

// ---------------------------------------------------------------- events

void UIFunctionPanel::OnInfullSuccess(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* paid = dynamic_cast<const InfullSuccessEventArgs*>(e.get());
  // Both ends count: 601 and 603 rebuild the entries, 604 does not. An event of another type casts
  // to null and is ignored.
  if (paid && paid->payId >= kGiftPayIdFirst && paid->payId <= kGiftPayIdLast) RefreshButton();
}

void UIFunctionPanel::OnSevenTaskButtonEvent(const std::any& /*sender*/,
                                             const std::shared_ptr<GameEventArgs>&) {
  RefreshSevenTaskButton();
}

void UIFunctionPanel::OnLobbyBtn(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* tab = dynamic_cast<const LobbyBtnEventArgs*>(e.get());
  if (!tab) return;
  // UILobbyWindow decides which tabs show the panel. Switching the object off does not unsubscribe
  // this handler, so a later tab event can switch it on again.
  m_allowShow = UILobbyWindow::PanelsShownOn(tab->eLobbyBtnType);
  ApplyAllowShow();
}

void UIFunctionPanel::OnSevenCheckinRedDot(int32_t count) {
  SetShown(imgSevenCheckinRedPoint, count > 0);
}
void UIFunctionPanel::OnMonthCardRedDot(int32_t count) {
  SetShown(imgMonthCardRedPoint, count > 0);
}
void UIFunctionPanel::OnRegularTaskRedDot(int32_t count) {
  SetShown(imgRegularTaskRedPoint, count > 0);
}
void UIFunctionPanel::OnBattlePassRedDot(int32_t count) {
  SetShown(imgBattlePassRedPoint, count > 0);
}

// ---------------------------------------------------------------- slide-in

void UIFunctionPanel::ApplyAllowShow() {
  if (m_allowShow) {
    GetObject().SetActive(true);
    PlayShowAnim();
    return;
  }
  GetObject().SetActive(false);
  // Putting the groups outside now lets the next PlayShowAnim start from there, since it slides
  // each group from wherever it stands.
  PutGroupsHidden();
}

void UIFunctionPanel::PutGroupsHidden() {
  // Left groups wait further left and the right group further right: resting at 60 and -60, they
  // go to -140 and 140. The y position is kept.
  const std::pair<engine::RectTransform*, float> groups[] = {
      {transLeftPanel1.Get(), leftPanel1PosX - kHiddenOffset},
      {transLeftPanel2.Get(), leftPanel2PosX - kHiddenOffset},
      {transRightPanel1.Get(), rightPanel1PosX + kHiddenOffset}};
  for (const auto& [group, hiddenX] : groups) {
    if (!group) continue;
    // A slide still running would carry the group back out of its hidden place.
    engine::TweenManager::Of(GetRuntime()).KillFor(*group);
    group->SetAnchoredPosition({hiddenX, group->AnchoredPosition().y});
  }
  // Cleared by hand, because PlayShowAnim leaves that to a slide's completion and the slides have
  // just been killed.
  isPlayingShowAnim = false;
}

void UIFunctionPanel::PlayShowAnim() {
  isPlayingShowAnim = true;
  const std::pair<engine::RectTransform*, float> groups[] = {{transLeftPanel1.Get(), leftPanel1PosX},
                                                             {transLeftPanel2.Get(), leftPanel2PosX},
                                                             {transRightPanel1.Get(), rightPanel1PosX}};
  for (const auto& [group, restX] : groups) {
    if (!group) continue;
    engine::Tween tween = engine::UiTween::AnchorPosX(*group, restX, UILobbyWindow::SHOWANIM_TIME)
                              .SetDelay(UILobbyWindow::SHOWANIM_DELAY)
                              .SetEase(UILobbyWindow::SHOWANIM_EASE);
    // The slides share one duration and delay, so the right group's completion stands for all of
    // them.
    if (group == transRightPanel1.Get()) {
      // A Ref is captured instead of this, because the panel may be gone by the time the slide
      // ends.
      const engine::Ref<UIFunctionPanel> self(this);
      tween.OnComplete([self] {
        if (UIFunctionPanel* panel = self.Get()) panel->isPlayingShowAnim = false;
      });
    }
  }
  // Without a right group no completion is set, and the flag would stay true.
  if (!transRightPanel1) isPlayingShowAnim = false;
}

}  // namespace tv
