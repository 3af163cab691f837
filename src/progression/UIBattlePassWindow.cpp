/*
 * Builds a scrolling track of level rows from the season's table and repaints it from a shared
 * pass object. Show fetches the pass, rebuilds the rows through InitShow or hands the existing
 * ones the new pass, subscribes, scrolls to a level and refreshes. From then on pass events run
 * RefreshShow again, while Update keeps checking the end time. Claims, purchases and activation
 * are handed to the module, and nothing here changes the pass. The child order under contentParent
 * matters: the placeholder is positioned by using the level as a child index.
 */
#include "progression/UIBattlePassWindow.h"

#include <algorithm>
#include <limits>
#include <string>

#include "crew/CrewUi.h"
#include "crew/UIRoleDetailWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterProp.h"
#include "data/PlayerRecords.h"
#include "data/RewardEntry.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Layout.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "framework/UtilityText.h"
#include "lobby/JumpManager.h"
#include "ui/DynamicEffectManager.h"
#include "ui/TransformEx.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {

namespace {

// The first crew id among the entries; 0 when none names one.
int32_t FirstRoleId(const IntRows& rewards) {
  if (!rewards) return 0;
  // The first number of an entry is tested as the crew id. Null and empty entries are skipped,
  // because front() on an empty one would be undefined.
  for (const IntArray& entry : *rewards)
    if (entry && !entry->empty() && DataCenter::IsRoleId(entry->front())) return entry->front();
  return 0;
}

}  // namespace

engine::FieldList UIBattlePassWindow::Fields() {
  using W = UIBattlePassWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("battlePassItem", &W::battlePassItem)
      .Field("battlePassExtraItem", &W::battlePassExtraItem)
      .Field("takePlace", &W::takePlace)
      .Field("buyLevelPanel", &W::buyLevelPanel)
      .Field("btnActivate", &W::btnActivate)
      .Field("btnClaim", &W::btnClaim)
      .Field("btnDetail", &W::btnDetail)
      .Field("btnBuyLevel", &W::btnBuyLevel)
      .Field("btnExperience", &W::btnExperience)
      .Field("btnClose", &W::btnClose)
      .Field("imgClaimed", &W::imgClaimed)
      .Field("objEffect", &W::objEffect)
      .Field("txtActivate", &W::txtActivate)
      .Field("txtBuyCost", &W::txtBuyCost)
      .Field("txtLevel", &W::txtLevel)
      .Field("txtExperience", &W::txtExperience)
      .Field("txtTitle", &W::txtTitle)
      .Field("txtLeftTime", &W::txtLeftTime)
      .Field("txtClaim", &W::txtClaim)
      .Field("imgClaim", &W::imgClaim)
      .Field("contentParent", &W::contentParent)
      .Field("imgProgressBottom", &W::imgProgressBottom)
      .Field("imgProgress", &W::imgProgress)
      .Field("sgRole", &W::sgRole)
      .Field("scroll", &W::scroll);
}

void UIBattlePassWindow::Awake() {
  UIWindow::Awake();
  // The background's width is measured once and serves as the length of a full bar; RefreshLevel
  // scales it.
  if (imgProgressBottom) m_fWidth = imgProgressBottom->GetRect().width;
  if (btnActivate) btnActivate->onClick.Add(engine::Bind<&UIBattlePassWindow::OnClickActivate>(this));
  if (btnClaim) btnClaim->onClick.Add(engine::Bind<&UIBattlePassWindow::OnClickClaim>(this));
  if (btnDetail) btnDetail->onClick.Add(engine::Bind<&UIBattlePassWindow::OnClickDetail>(this));
  if (btnBuyLevel) btnBuyLevel->onClick.Add(engine::Bind<&UIBattlePassWindow::OnClickBuyLevel>(this));
  if (btnExperience) btnExperience->onClick.Add(engine::Bind<&UIBattlePassWindow::OnClickExperience>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UIBattlePassWindow::OnClickClose>(this));
  if (scroll) scroll->onValueChanged.Add(engine::Bind<&UIBattlePassWindow::OnScrollChanged>(this));
}

// The order matters: the pass is taken first, the rows are built or updated next, and only then
// can JumpTo look for a row and RefreshShow paint.
void UIBattlePassWindow::Show() {
  UIWindow::Show();
  m_battlePass = ModuleRef<BattlePassManager>::Fetch();
  BattlePassManager* module = m_battlePass.Get();
  dataBattlePass = module ? module->dataBattlePass : nullptr;
  if (!dataBattlePass) {
    Log::Warning("UIBattlePassWindow: no battle pass is running");
    Hide();
    return;
  }
  // Rows are kept between shows of the same season. They hold their own pointer to the pass, so
  // without SetPass they would go on painting the one from an earlier login.
  if (m_bFirstInit || m_iSeasonId != dataBattlePass->configBattlePassSeason->seasonId) {
    m_bFirstInit = false;
    InitShow();
  } else {
    for (const auto& row : battlePassItems)
      if (UIBattlePassItem* item = row.Get()) item->SetPass(dataBattlePass);
    if (UIBattlePassExtraItem* extra = uIBattlePassExtraItem.Get()) extra->SetPass(dataBattlePass);
  }
  // Subscribed before the refresh, which hides the window at once when the season is over.
  if (EventComponent* events = EventComponent::instance; events && !m_subscribed) {
    events->Subscribe(BattlePassEventArgs::EventId, engine::Bind<&UIBattlePassWindow::OnBattlePass>(this),
                      true);
    m_subscribed = true;
  }
  JumpTo();
  RefreshShow();
}

void UIBattlePassWindow::Hide() {
  // Hide also runs when Show finds no pass, possibly before any subscription, so the flag decides
  // whether there is something to remove. It is cleared even when the event component is already
  // gone, which lets the next Show subscribe afresh.
  if (EventComponent* events = EventComponent::instance; events && m_subscribed)
    events->Unsubscribe(BattlePassEventArgs::EventId, engine::Bind<&UIBattlePassWindow::OnBattlePass>(this));
  m_subscribed = false;
  UIWindow::Hide();
}

// Polling the time here is what closes an open window when the season ends without any pass event.
void UIBattlePassWindow::Update() {
  RefreshTime();
}

// The event's contents are ignored; everything is read again from the pass.
void UIBattlePassWindow::OnBattlePass(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshShow();
}

std::vector<std::shared_ptr<const ConfigBattlePassReward>> UIBattlePassWindow::TrackRows() const {
  std::vector<std::shared_ptr<const ConfigBattlePassReward>> rows;
  const ConfigTables* tables = ConfigTables::Current();
  if (!dataBattlePass || !tables) return rows;
  const ConfigBattlePassSeason& season = *dataBattlePass->configBattlePassSeason;
  const auto all = tables->battlePassRewardList.GetSeasonReward(season.seasonId);
  if (!all) return rows;
  // The first row is the season's level 0, which has nothing to claim.
  for (size_t i = 1; i < all->size(); ++i)
    if ((*all)[i]->level <= season.maxLevel) rows.push_back((*all)[i]);
  return rows;
}

// This is the row of the level the player stands on, not of the next one. Its exp is the amount
// needed to fill the bar and its diamond the price of buying the next level.
std::shared_ptr<const ConfigBattlePassReward> UIBattlePassWindow::CurrentRow() const {
  const ConfigTables* tables = ConfigTables::Current();
  if (!dataBattlePass || !tables) return nullptr;
  const int32_t seasonId = dataBattlePass->configBattlePassSeason->seasonId;
  auto row = tables->battlePassRewardList.GetBattlePassReward(seasonId, dataBattlePass->level);
  if (!row)
    Log::Error("Battle pass season " + std::to_string(seasonId) + " has no row for level " +
               std::to_string(dataBattlePass->level));
  return row;
}

UIBattlePassItem* UIBattlePassWindow::Row(size_t index) {
  // Without a list parent the rows are created under the window's own object.
  engine::Object& parent = contentParent ? contentParent->GetObject() : GetObject();
  return CrewUi::Pooled(battlePassItems, index, battlePassItem, parent);
}

// Needs a non-null pass, which Show has checked. The season id is stored first because Show
// compares against it next time and SetFinalRoleId names it in its warning.
void UIBattlePassWindow::InitShow() {
  m_iSeasonId = dataBattlePass->configBattlePassSeason->seasonId;
  const auto rows = TrackRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (UIBattlePassItem* item = Row(i)) item->InitItem(rows[i], dataBattlePass, *this);
  // When the new season has fewer rows than the last, the surplus ones stay in the pool but
  // hidden. They keep their old level, which is why JumpTo and RefreshShow skip inactive rows.
  CrewUi::HideFrom(battlePassItems, rows.size());
  // The repeat row is created once and reused for later seasons. The local vector only satisfies
  // the pool helper; the member reference is what remembers the row.
  if (!uIBattlePassExtraItem && contentParent) {
    std::vector<engine::Ref<UIBattlePassExtraItem>> made;
    uIBattlePassExtraItem = engine::Ref<UIBattlePassExtraItem>(
        CrewUi::Pooled(made, 0, battlePassExtraItem, contentParent->GetObject()));
  }
  if (UIBattlePassExtraItem* extra = uIBattlePassExtraItem.Get()) extra->InitItem(dataBattlePass, *this);
  // Level rows first in level order, the repeat row last: the placeholder's index is the level.
  if (engine::RectTransform* place = takePlace.Get()) place->MoveToLast();
  for (size_t i = 0; i < battlePassItems.size(); ++i)
    if (UIBattlePassItem* item = battlePassItems[i].Get())
      item->GetObject().GetTransform().MoveToChildIndex(static_cast<int>(i));
  if (UIBattlePassExtraItem* extra = uIBattlePassExtraItem.Get())
    extra->GetObject().GetTransform().MoveToLast();
  // Must run before the figure is chosen, since finalRoleId still holds the previous season's crew
  // until then.
  SetFinalRoleId();
  const ConfigTables* tables = ConfigTables::Current();
  // A crew id of 0 or a missing table gives no role, and the figure is hidden.
  const auto role = tables && finalRoleId ? tables->roleList.GetRoleById(finalRoleId) : nullptr;
  CrewUi::SetActive(sgRole, role != nullptr);
  if (role) DynamicEffectManager::ChanageSkeletonSkin(sgRole.Get(), role->modelName, "idle1", true);
  const int32_t payId = dataBattlePass->configBattlePassSeason->infullId;
  const auto product = tables ? tables->infullList.GetInfullConfigById(payId) : nullptr;
  // Without a product row the button shows only the suffix, with no price in front.
  if (!product) Log::Error("UIBattlePassWindow: no product row for pay id " + std::to_string(payId));
  CrewUi::SetText(txtActivate, (product ? product->GetShowPrice() : std::string()) + kActivateSuffix);
}

// Picks the first track row, in table order, that names a crew member on either side, and
// remembers the side so that RefreshRoleReward can ask whether it was claimed. If one row names
// crew on both sides, the free one wins.
void UIBattlePassWindow::SetFinalRoleId() {
  finalRoleId = 0;
  finalRoleReward.reset();
  for (const auto& row : TrackRows()) {
    if (const int32_t free = FirstRoleId(row->freeReward)) {
      finalRoleId = free;
      finalRewardType = DataBattlePass::kFree;
    } else if (const int32_t pay = FirstRoleId(row->payReward)) {
      finalRoleId = pay;
      finalRewardType = DataBattlePass::kPay;
    } else {
      continue;
    }
    finalRoleReward = row;
    return;
  }
  Log::Warning("Battle pass season " + std::to_string(m_iSeasonId) + " offers no crew member");
}

int32_t UIBattlePassWindow::GetClaimableLevel() const {
  if (!dataBattlePass) return -1;
  for (int32_t level = 1; level <= dataBattlePass->configBattlePassSeason->maxLevel; ++level)
    if (dataBattlePass->CanClaimFree(level) || dataBattlePass->CanClaimePay(level)) return level;
  return -1;
}

void UIBattlePassWindow::JumpTo() {
  if (!dataBattlePass) return;
  int32_t target = GetClaimableLevel();
  // With nothing to claim the target is the level before the current one, but at least 1: level 7
  // goes to 6, and levels 0 and 1 both go to 1.
  if (target == -1) target = std::max(dataBattlePass->level - 1, 1);
  for (const auto& row : battlePassItems) {
    UIBattlePassItem* item = row.Get();
    if (!item || !item->GetObject().IsActiveSelf() || item->GetLevel() != target) continue;
    engine::RectTransform* rect = TransformEx::RectTransform(*item);
    if (!rect || !scroll || !contentParent) return;
    // The placeholder goes to its place first, so the rows below it stand where they will stay.
    PlacePlaceholder();
    // The layout is rebuilt at once because the jump needs the row's final position, not the one
    // from before the placeholder moved.
    engine::Layout::RebuildNow(*contentParent);
    TransformEx::JumpToTarget(*scroll, *rect, 0);
    return;
  }
}

// The null check here covers the helpers below, several of which dereference the pass unchecked.
// The time comes last because it may hide the window.
void UIBattlePassWindow::RefreshShow() {
  if (!dataBattlePass) return;
  for (const auto& row : battlePassItems)
    if (UIBattlePassItem* item = row.Get(); item && item->GetObject().IsActiveSelf()) item->RefreshItem();
  if (UIBattlePassExtraItem* extra = uIBattlePassExtraItem.Get()) extra->RefreshItem();
  RefreshLevel();
  RefreshBuyLevel();
  RefreshButton();
  RefreshRoleReward();
  RefreshTime();
}

void UIBattlePassWindow::RefreshLevel() {
  const DataBattlePass& pass = *dataBattlePass;
  CrewUi::SetText(txtLevel, std::to_string(pass.level));
  // Past the top level the experience counts towards the next repeat reward.
  const std::shared_ptr<const ConfigBattlePassReward> row =
      pass.IsMax() ? pass.configRepeatReward : CurrentRow();
  // A missing row counts as a need of 0, which skips the division and gives a full bar.
  const int32_t need = row ? row->exp : 0;
  CrewUi::SetText(txtExperience, Utility::Text::Format("{0}/{1}", pass.exp, need));
  // Only the bar is clamped, not the text: 150 of 100 reads "150/100" with a full bar. With 30 of
  // 120 the ratio is 0.25, so a 400 wide background gives a 100 wide bar.
  const float ratio =
      need > 0 ? std::clamp(static_cast<float>(pass.exp) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f;
  if (engine::RectTransform* bar = imgProgress.Get())
    bar->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, ratio * m_fWidth);
}

void UIBattlePassWindow::RefreshBuyLevel() {
  const DataBattlePass& pass = *dataBattlePass;
  // The top level is tested before CurrentRow is called, so reaching it hides the strip without
  // logging a missing row.
  const std::shared_ptr<const ConfigBattlePassReward> row = pass.IsMax() ? nullptr : CurrentRow();
  PlacePlaceholder();
  CrewUi::SetActive(takePlace, row != nullptr);
  CrewUi::SetActive(buyLevelPanel, row != nullptr);
  if (row) CrewUi::SetText(txtBuyCost, std::to_string(row->diamond));
  // The rebuild settles the placeholder's position after it was moved, shown or hidden. OnScroll
  // then copies that position, so swapping the two would leave the strip at the old place.
  if (contentParent) engine::Layout::RebuildNow(*contentParent);
  OnScroll();
}

void UIBattlePassWindow::PlacePlaceholder() {
  // Rows for levels 1, 2 and 3 sit at child indices 0, 1 and 2, so at level 3 index 3 falls just
  // behind the third row. At level 0 the placeholder comes before the first row.
  if (engine::RectTransform* place = takePlace.Get()) place->MoveToChildIndex(dataBattlePass->level);
}

void UIBattlePassWindow::OnScrollChanged(engine::Vector2) {
  OnScroll();
}

// The strip does not move with the list by itself, so it takes the placeholder's position again on
// each scroll change and after each layout rebuild in RefreshBuyLevel.
void UIBattlePassWindow::OnScroll() {
  engine::RectTransform* strip = buyLevelPanel.Get();
  engine::RectTransform* place = takePlace.Get();
  if (strip && place) strip->SetPosition(place->Position());
}

void UIBattlePassWindow::RefreshButton() {
  const bool paid = dataBattlePass->isPay == 1;
  CrewUi::SetActive(btnActivate, !paid);
  CrewUi::SetActive(btnClaim, paid);
  CrewUi::SetText(txtTitle, paid ? kTitlePaid : kTitleFree);
  // The claim button is hidden while the pass is not activated, so its sprite and text colour need
  // no update.
  if (!paid) return;
  const bool any = dataBattlePass->HaveUnclaimedReward();
  if (engine::Image* image = imgClaim.Get())
    image->SetSprite(GetSprite(any ? kClaimOnButton : kClaimOffButton, ESpriteAtlasType::Common_Grid));
  CrewUi::SetColor(txtClaim, any ? kClaimOnText : kClaimOffText);
}

// Without a final crew row both the detail button and the claimed mark are hidden; otherwise
// exactly one of them is requested visible.
void UIBattlePassWindow::RefreshRoleReward() {
  const bool claimed = finalRoleReward && dataBattlePass->IsClaim(finalRewardType, *finalRoleReward);
  CrewUi::SetActive(btnDetail, finalRoleReward && !claimed);
  CrewUi::SetActive(imgClaimed, claimed);
}

void UIBattlePassWindow::RefreshTime() {
  const int64_t end = dataBattlePass ? dataBattlePass->GetEndTime() : 0;
  if (!dataBattlePass || UtilTime::GetServerTime() >= end) {
    // Update keeps calling this after the end, so the visibility test avoids hiding an already
    // hidden window again.
    if (IsVisible()) Hide();
    return;
  }
  // The end time is 64 bits wide but the stamp passed on is 32, so a later time is capped at
  // 2147483647 instead of wrapping to a wrong value.
  const auto stamp = static_cast<int32_t>(std::min<int64_t>(end, std::numeric_limits<int32_t>::max()));
  CrewUi::SetText(txtLeftTime, UtilString::GetRemainTimeStr(stamp, 1));
}

void UIBattlePassWindow::OnClickActivate() {
  UIAlertWindow::Open(
      kActivateAsk,
      [self = engine::Ref<UIBattlePassWindow>(this)] {
        if (UIBattlePassWindow* window = self.Get()) window->StartActivation();
      },
      [] {});
}

void UIBattlePassWindow::StartActivation() {
  // Checked again because the pass may have changed between the question and the answer.
  if (!dataBattlePass) return;
  PayManager::StartPay(dataBattlePass->configBattlePassSeason->infullId,
                       [self = engine::Ref<UIBattlePassWindow>(this)](EPayResult result) {
                         if (UIBattlePassWindow* window = self.Get()) window->PayCallBack(result);
                       });
}

void UIBattlePassWindow::PayCallBack(EPayResult result) {
  // Any result other than Success ends here, leaving the pass as it was.
  if (result != EPayResult::Success) return;
  if (BattlePassManager* module = m_battlePass.Resolve()) module->ActivateBattlePass();
}

// Nothing is repainted here; that is left to OnBattlePass when the pass reports a change.
void UIBattlePassWindow::OnClickClaim() {
  if (BattlePassManager* module = m_battlePass.Resolve()) module->ClaimAll();
}

void UIBattlePassWindow::OnClickBuyLevel() {
  if (!dataBattlePass || dataBattlePass->IsMax()) return;
  const std::shared_ptr<const ConfigBattlePassReward> row = CurrentRow();
  if (!row) return;
  const DataCenterProp* props = records::Props();
  // Missing property records count as 0 diamonds, which leads to the shop question for any
  // positive price. Having exactly the price is enough: 50 diamonds for a cost of 50 go on to the
  // purchase question.
  const int32_t diamonds = props ? props->GetPropCount(static_cast<int32_t>(EPropId::Diamond)) : 0;
  if (diamonds < row->diamond) {
    UIAlertWindow::Open(
        kNoDiamonds, [] { JumpManager::Jump_Shop(EShopGoods::diamond); }, [] {});
    return;
  }
  UIAlertWindow* alert = UI::instance ? UI::instance->GetWindow<UIAlertWindow>() : nullptr;
  if (!alert) return;
  alert->ShowWindow(
      kBuyLevelAsk, kBuyLevelTitle,
      [self = engine::Ref<UIBattlePassWindow>(this)] {
        if (UIBattlePassWindow* window = self.Get())
          if (BattlePassManager* module = window->m_battlePass.Resolve()) module->BuyLevel();
      },
      [] {});
}

void UIBattlePassWindow::OnClickDetail() {
  // An id of 0 means SetFinalRoleId found no crew member, so there are no details to open.
  if (!finalRoleId || !UI::instance) return;
  if (auto* detail = UI::instance->GetWindow<UIRoleDetailWindow>()) detail->ShowWindow(finalRoleId, {});
}

void UIBattlePassWindow::OnClickExperience() {
  JumpManager::Jump_RegularTask();
}

void UIBattlePassWindow::OnShowEffectObject() {
  CrewUi::SetActive(objEffect, true);
}

void UIBattlePassWindow::OnHideEffectObject() {
  CrewUi::SetActive(objEffect, false);
}

}  // namespace tv
