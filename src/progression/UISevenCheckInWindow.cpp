/*
 * Builds the cards from the check-in table and carries out the claim. The button and a tap on a
 * card both end in HandleGetCheckIn, which hands out the reward and calls HandleGetComplete to
 * write the user record and redraw. Cards and button take their state from that record, so it must
 * be changed before they are refreshed. The cards register their pops while the list is drawn,
 * which is why Show draws it before OnShowFinished runs them.
 */
#include "progression/UISevenCheckInWindow.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "crew/UIOldNewRoleWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/ui/RectTransform.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "progression/SevenDayScreens.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotDefine.h"
#include "ui/UI.h"

namespace tv {

namespace {

// Null while no tables are current; the list then counts as empty and the button claims nothing.
const std::vector<std::shared_ptr<ConfigSevenCheckin>>* Rows() {
  const ConfigTables* tables = ConfigTables::Current();
  return tables ? &tables->sevenCheckinList.values() : nullptr;
}

bool SignedInToday() {
  const DataCenterUser* user = records::User();
  // A missing user record counts as signed in, which greys the button and stops its claim.
  return !user || UtilTime::GetAbsDaysDifference(user->m_lastCheckinTime, UtilTime::GetServerTime()) <= 0;
}

}  // namespace

engine::FieldList UISevenCheckInWindow::Fields() {
  using W = UISevenCheckInWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("skeletonTitle", &W::skeletonTitle)
      .Field("sevenParent", &W::sevenParent)
      .Field("trans_cardParent", &W::trans_cardParent)
      .Field("go_btnGrayBg", &W::go_btnGrayBg)
      .Field("txt_checkinBtnText", &W::txt_checkinBtnText)
      .Field("cloneCheckInItem", &W::cloneCheckInItem)
      .Field("btn_checkin", &W::btn_checkin)
      .Field("btn_close", &W::btn_close);
}

void UISevenCheckInWindow::Awake() {
  UIWindow::Awake();
  if (btn_checkin) btn_checkin->onClick.Add(engine::Bind<&UISevenCheckInWindow::OnCheckinBtnClick>(this));
  if (btn_close) btn_close->onClick.Add(engine::Bind<&UISevenCheckInWindow::OnCloseBtnClick>(this));
}

void UISevenCheckInWindow::Show() {
  UIWindow::Show();
  RefreshShow();
  SevenDayScreens::PlayAppearThenIdle(skeletonTitle, "baoxiang_appear", "baoxiang_idle");
}

void UISevenCheckInWindow::OnShowFinished() {
  UIWindow::OnShowFinished();
  SevenDayScreens::RunOnce(m_onShowFinishedAction);
}

void UISevenCheckInWindow::RegisterScaleEffectAction(std::function<void()> action) {
  m_onShowFinishedAction.push_back(std::move(action));
}

std::shared_ptr<engine::Sprite> UISevenCheckInWindow::GetAtlasSprite(std::string_view name) const {
  if (auto sprite = spriteAtlas ? spriteAtlas->GetSprite(name) : nullptr) return sprite;
  return GetSprite(name, ESpriteAtlasType::Common_Normal);
}

void UISevenCheckInWindow::RefreshShow() {
  RefreshList();
  RefreshCheckinBtn();
}

void UISevenCheckInWindow::RefreshList() {
  const auto* rows = Rows();
  const size_t count = rows ? rows->size() : 0;
  for (size_t i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    const engine::Ref<engine::Transform>& parentRef = last ? sevenParent : trans_cardParent;
    // Without the wanted parent in the template the card goes directly under the window's own
    // object.
    engine::Object& parent = parentRef ? parentRef->GetObject() : GetObject();
    UISevenCheckInItem* card = CrewUi::Pooled(cardList, i, cloneCheckInItem, parent);
    if (!card) continue;
    // A card made for a middle row moves under the large card's parent when the table ends with it.
    if (card->GetTransform().Parent() != &parent.GetTransform())
      card->GetTransform().SetParent(&parent.GetTransform(), engine::KeepWorld::No);
    // The large card sits at its parent's anchor, whatever offset it had as a copy or as a middle
    // card.
    if (last)
      if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->GetTransform()))
        rect->SetAnchoredPosition({0, 0});
    const auto& row = (*rows)[i];
    card->GetObject().SetName("checkin_" + std::to_string(row->day));
    card->RefreshShow(row, this);
  }
  // Runs for a count of 0 as well, so cards left from an earlier, longer list do not stay in view.
  CrewUi::HideFrom(cardList, count);
}

void UISevenCheckInWindow::RefreshCheckinBtn() {
  const bool signedIn = SignedInToday();
  CrewUi::SetActive(go_btnGrayBg, signedIn);
  if (engine::Text* label = txt_checkinBtnText.Get()) {
    label->SetColor(signedIn ? btnGrayTextColor : btnNormalTextColor);
    label->SetText(signedIn ? kSignedText : kCheckinText);
  }
}

void UISevenCheckInWindow::OnCheckinBtnClick() {
  const DataCenterUser* user = records::User();
  const auto* rows = Rows();
  // HandleGetCheckIn compares only day numbers, not dates, so its callers must make sure that
  // today is still open: SignedInToday does it here, IsClaimable does it before a card calls
  // OnClickCard.
  if (!user || !rows || SignedInToday()) return;
  // The count of signed-in days is also the index of the next row: at 2 it points to rows[2],
  // which is day 3 when the table runs in order from day 1. In a table ordered otherwise, the day
  // test in HandleGetCheckIn turns the row away.
  const int32_t index = user->m_checkinDays;
  if (index < 0 || index >= static_cast<int32_t>(rows->size())) return;
  const size_t at = static_cast<size_t>(index);
  // The row the card shows is preferred, and the table's own row serves when there is no card or
  // it has no row yet.
  const UISevenCheckInItem* card = at < cardList.size() ? cardList[at].Get() : nullptr;
  const std::shared_ptr<const ConfigSevenCheckin> row = card && card->mConfig ? card->mConfig : (*rows)[at];
  HandleGetCheckIn(*row);
}

void UISevenCheckInWindow::OnClickCard(UISevenCheckInItem& card) {
  // The local pointer keeps the row alive: the claim redraws the cards, and each redraw assigns
  // mConfig anew while HandleGetCheckIn still holds a reference to the row.
  if (const std::shared_ptr<const ConfigSevenCheckin> row = card.mConfig) HandleGetCheckIn(*row);
}

void UISevenCheckInWindow::HandleGetCheckIn(const ConfigSevenCheckin& row) {
  const DataCenterUser* user = records::User();
  DataCenter* center = DataCenter::instance;
  // Also stops a repeated call with the same row: day 3 passes at a count of 2, but the claim
  // raises the count to 3 and the next day in line is then 4.
  if (!user || !center || row.day != user->m_checkinDays + 1) return;
  // An absent reward becomes an empty list and so takes the same path as one that is too short.
  const std::vector<int32_t> reward = row.reward.value_or(std::vector<int32_t>{});
  if (reward.size() < 2) {
    // A broken row must not hold the later days back: the day passes without a reward.
    Log::Error("[签到] 第{0}天的奖励不足两个数", row.day);
    return HandleGetComplete();
  }
  const int32_t id = reward[0];
  if (DataCenter::IsRoleId(id)) {
    // Crew is added before the check-in is recorded, while the items below are recorded first and
    // granted after. The reveal opens last, over cards already redrawn, so it needs no callback.
    center->AddEntity(reward, PropSource::SevenCheckin);
    HandleGetComplete();
    if (UI* ui = UI::instance)
      if (auto* reveal = ui->GetWindow<UIOldNewRoleWindow>()) reveal->ShowWindow(id, [] {});
    return;
  }
  IntRows rewards;
  // A box is replaced by its contents here. If its item row is not found, rewards stays empty, yet
  // the day is still recorded and the call below gets the empty list.
  if (DataCenter::IsBoxId(id)) {
    if (const ConfigProp* box = ConfigTables::PropRow(id))
      rewards = box->useReward;
    else
      Log::Error("[签到] 宝箱道具配置不存在 itemId = {0}", id);
  } else {
    // A plain item is wrapped as a list of one [id, count] row, the same shape as a box's
    // contents.
    rewards = std::vector<IntArray>{reward};
  }
  HandleGetComplete();
  // The callback may run after this window is gone, hence the Ref in place of this.
  const engine::Ref<UISevenCheckInWindow> self(this);
  center->AddRewardsAndShow(rewards, PropSource::SevenCheckin, 0, true, [self] {
    if (UISevenCheckInWindow* window = self.Get()) window->RefreshShow();
  });
}

void UISevenCheckInWindow::HandleGetComplete() {
  DataCenterUser* user = records::User();
  if (!user) return;
  // Count and time belong together and are both set before the save. Without the new count the
  // same day would stay in line; without the new time the following day could be claimed at once.
  ++user->m_checkinDays;
  user->m_lastCheckinTime = UtilTime::GetServerTime();
  user->Save();
  if (RedDotComponent* dots = RedDotComponent::instance)
    dots->SetRedDotValue(RedDotDefine::SailingSevenCheckIn, 0);
  RefreshShow();
}

}  // namespace tv
