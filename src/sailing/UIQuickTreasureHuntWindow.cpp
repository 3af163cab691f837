/*
 * Works out what a configured span of production yields in boxes and needs in bread, and offers it
 * on one button for a free use or for diamonds. Show fetches the next midnight and the price, and
 * RefreshShow computes the two amounts that the texts, the button rules and the click rely on. A
 * click checks the conditions again, records the use, takes any diamonds and passes the box amount
 * to SailingManager, whose result DataCenter adds and shows. With no use left, a one-second timer
 * runs Countdown until the day changes.
 */
#include "sailing/UIQuickTreasureHuntWindow.h"

#include <memory>

#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "framework/UtilityText.h"
#include "lobby/JumpManager.h"
#include "sailing/SailingManager.h"
#include "ui/RedDotComponent.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
namespace {

constexpr const char* kCountdownInvoke = "Countdown";
constexpr const char* kQuickGetBoxPath = "Sailing/QuickGetBox";

std::shared_ptr<SailingManager> Sailing() {
  return FrameworkEntry::GetModule<SailingManager>();
}

// Reads as 0 when there is no prop record, so a positive need then counts as short.
int32_t Held(int32_t propId) {
  const DataCenterProp* props = records::Props();
  return props ? props->GetPropCount(propId) : 0;
}

template <class C>
void SetActive(const engine::Ref<C>& ref, bool active) {
  if (C* c = ref.Get()) c->GetObject().SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
  if (engine::Text* t = ref.Get()) t->SetText(text);
}

}  // namespace

engine::FieldList UIQuickTreasureHuntWindow::Fields() {
  using W = UIQuickTreasureHuntWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txt_tips", &W::txt_tips)
      .Field("txt_breadAmount", &W::txt_breadAmount)
      .Field("txt_boxAmount", &W::txt_boxAmount)
      .Field("consumeNode", &W::consumeNode)
      .Field("txt_btnContent", &W::txt_btnContent)
      .Field("txt_consumeAmount", &W::txt_consumeAmount)
      .Field("grayNode", &W::grayNode)
      .Field("txt_countdown", &W::txt_countdown)
      .Field("btnQuickGet", &W::btnQuickGet)
      .Field("btnClose", &W::btnClose);
}

void UIQuickTreasureHuntWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnQuickGet.Get())
    button->onClick.Add(engine::Bind<&UIQuickTreasureHuntWindow::OnQuickGetBtnClick>(this));
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UIQuickTreasureHuntWindow::OnCloseBtnClick>(this));
}

int32_t UIQuickTreasureHuntWindow::Price() const {
  return progress_records::WorldParam("quick_treasure_hunt_consume_diamond", 10);
}

void UIQuickTreasureHuntWindow::Show() {
  UIWindow::Show();
  // Set before RefreshShow, since a countdown started there compares the server time with it.
  mNextDayZeroTime = UtilTime::GetNextDayZeroHourSecond();
  SetText(txt_consumeAmount, std::to_string(Price()));
  RefreshShow();
}

void UIQuickTreasureHuntWindow::Hide() {
  CancelInvokes(kCountdownInvoke);
  UIWindow::Hide();
}

void UIQuickTreasureHuntWindow::RefreshShow() {
  const std::shared_ptr<SailingManager> sailing = Sailing();
  const int32_t hours = progress_records::WorldParam("quick_treasure_hunt_single_time", 2);
  SetText(txt_tips, Utility::Text::Format("快速收取{0}小时内的宝箱", hours));
  const int32_t cycles =
      SailingManager::CyclesInHours(static_cast<float>(hours), sailing->GetSingleOutputTime());
  const IntArray cost = sailing->GetSingleConsume();
  // The product is taken in 64 bits and cut to INT32_MAX, so large table values cannot wrap to a
  // negative need. With 3 cycles and a cost of 20 at index 1, the need is 60. Both amounts must be
  // set before the two refresh calls below, which work from them.
  mConsumeBreadAmount = static_cast<int32_t>(std::min<int64_t>(int64_t{cycles} * (*cost)[1], INT32_MAX));
  mMaxBoxAmount =
      static_cast<int32_t>(std::min<int64_t>(int64_t{sailing->GetSingleBoxAmount()} * cycles, INT32_MAX));
  RefreshAmount();
  RefreshBtnState();
}

bool UIQuickTreasureHuntWindow::BreadShort() const {
  // Holding exactly the need is enough: with a need of 60, 60 held is not short and 59 is.
  return Held(static_cast<int32_t>(EPropId::Bread)) < mConsumeBreadAmount;
}

void UIQuickTreasureHuntWindow::RefreshAmount() {
  const std::string held = std::to_string(Held(static_cast<int32_t>(EPropId::Bread)));
  const std::string need = std::to_string(mConsumeBreadAmount);
  SetText(txt_breadAmount, BreadShort() ? "<color=#FF0505>" + held + "</color>/" + need : held + "/" + need);
  SetText(txt_boxAmount, std::to_string(mMaxBoxAmount));
}

UIQuickTreasureHuntWindow::EButtonState UIQuickTreasureHuntWindow::RefreshBtnState() {
  const std::shared_ptr<SailingManager> sailing = Sailing();
  // Stops a running countdown first, so leaving UsedUp also ends its timer; it is started again
  // below only if the new state is UsedUp.
  CancelInvokes(kCountdownInvoke);
  SetActive(txt_countdown, false);
  EButtonState state = EButtonState::Diamond;
  if (sailing->GetRemainingFreeQuickGetBoxTimes() > 0)
    state = EButtonState::Free;
  else if (BreadShort())
    state = EButtonState::GetBread;
  else if (sailing->GetRemainingQuickGetBoxTimes() <= 0)
    state = EButtonState::UsedUp;
  SetText(txt_btnContent, state == EButtonState::Free       ? "免费获取"
                          : state == EButtonState::GetBread ? "获取面包"
                                                            : "");
  SetActive(consumeNode, state == EButtonState::Diamond);
  SetActive(grayNode, state == EButtonState::UsedUp);
  if (state == EButtonState::UsedUp) StartCountdown();
  return state;
}

void UIQuickTreasureHuntWindow::StartCountdown() {
  SetActive(txt_countdown, true);
  // Called directly as well, because the repeating call first fires after a second and the text
  // would be out of date until then.
  Countdown();
  const engine::Ref<UIQuickTreasureHuntWindow> self(this);
  InvokeRepeating(
      kCountdownInvoke,
      [self] {
        if (UIQuickTreasureHuntWindow* window = self.Get()) window->Countdown();
      },
      1.0, 1.0);
}

void UIQuickTreasureHuntWindow::Countdown() {
  if (UtilTime::GetServerTime() >= mNextDayZeroTime) {
    // The new midnight is stored before RefreshBtnState. If the state is still UsedUp, that call
    // comes back here through StartCountdown, and with the old time it would take this branch
    // again without end.
    mNextDayZeroTime = UtilTime::GetNextDayZeroHourSecond();
    RefreshBtnState();
    return;
  }
  SetText(txt_countdown, UtilString::GetRemainTimeStr(mNextDayZeroTime, 2));
}

void UIQuickTreasureHuntWindow::OnQuickGetBtnClick() {
  const std::shared_ptr<SailingManager> sailing = Sailing();
  // Read once, before the counters change: the same value decides the diamond check, which counter
  // grows and whether diamonds are taken.
  const bool free = sailing->GetRemainingFreeQuickGetBoxTimes() > 0;
  if (!free && sailing->GetRemainingQuickGetBoxTimes() <= 0) return;
  if (BreadShort()) {
    Hide();
    JumpManager::Jump_PortBuilding(EPortBuilding::Bakery,
                                   [] { JumpManager::Guide_PortBuilding_CollectRes(EPortBuilding::Bakery); });
    return;
  }
  const int32_t price = Price();
  if (!free && Held(static_cast<int32_t>(EPropId::Diamond)) < price) {
    Hide();
    JumpManager::Jump_Shop(EShopGoods::diamond);
    return;
  }
  if (mMaxBoxAmount <= 0) {
    // Nothing to collect (no usable production cycle): refused before any use or diamond is taken.
    if (UI::instance)
      if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>())
        toast->ShowWindow(txt_tips ? txt_tips->GetText() : std::string(), "提示");
    return;
  }
  const int32_t now = UtilTime::GetServerTime();
  // All refusals have returned by here, so a use is counted only for a hunt that goes on to
  // QuickGetBox.
  if (free) {
    ++sailing->todayFreeQuickGetBoxCount;
    sailing->lastFreeQuickGetBoxTime = now;
  } else {
    ++sailing->todayQuickGetBoxCount;
    sailing->lastQuickGetBoxTime = now;
    DataCenter::instance->m_dataCenterProp->AddProp(static_cast<int32_t>(EPropId::Diamond), -price,
                                                    PropSource::QuickGetBox);
  }
  const SailingManager::RewardList boxes = sailing->QuickGetBox(mMaxBoxAmount);
  std::vector<IntArray> rows(boxes.begin(), boxes.end());
  DataCenter::instance->AddRewardsAndShow(IntRows(std::move(rows)), PropSource::QuickGetBox, 0, false, {});
  // The remaining uses are read after the counter has grown, so the dot gets the free uses left
  // now; paid uses do not enter it.
  if (RedDotComponent* redDots = RedDotComponent::instance)
    redDots->SetRedDotValue(kQuickGetBoxPath, sailing->GetRemainingFreeQuickGetBoxTimes());
  // RefreshShow may start the countdown when this was the last use; Hide must come after it,
  // because it cancels that timer.
  RefreshShow();
  Hide();
}

void UIQuickTreasureHuntWindow::OnCloseBtnClick() {
  Hide();
}

}  // namespace tv
