/*
 * Fills and lays out a pop-up of reward tiles and times its closing. ShowWindow stores the
 * callback and the closing mode, Layout places the parts, and ShowRewards draws the tiles and
 * schedules ShowButtons by a timer or by the end of a scroll tween. ShowButtons then opens the
 * ways to close, and with automatic closing Update counts down to Hide. Confirm button, mask and
 * countdown all end in Hide, which hands control to the caller's callback.
 */
#include "sailing/UIOfflineRewardWindow.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTween.h"
#include "sailing/SailingTilePool.h"

namespace tv {
namespace {

constexpr const char* kShowButtonsInvoke = "ShowButtons";

// Null for a missing component and for one whose transform is not a RectTransform; SetY and
// SetHeight accept that null, so an unset template field is skipped.
engine::RectTransform* RectOf(engine::Component* component) {
  return component ? dynamic_cast<engine::RectTransform*>(&component->GetTransform()) : nullptr;
}

void SetY(engine::RectTransform* rect, float y) {
  if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void SetHeight(engine::RectTransform* rect, float height) {
  if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

}  // namespace

engine::FieldList UIOfflineRewardWindow::Fields() {
  using W = UIOfflineRewardWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtTitle", &W::txtTitle)
      .Field("txtTip", &W::txtTip)
      .Field("rewardItem", &W::rewardItem)
      .Field("itemContent", &W::itemContent)
      .Field("rewardScrollRectTransform", &W::rewardScrollRectTransform)
      .Field("winBg", &W::winBg)
      .Field("scrollbar", &W::scrollbar)
      .Field("btnConfirm", &W::btnConfirm)
      .Field("maskClose", &W::maskClose)
      .Field("txtAutoClose", &W::txtAutoClose)
      .Field("bgGlow", &W::bgGlow)
      .Field("objTitle", &W::objTitle);
}

size_t UIOfflineRewardWindow::LayoutRow(size_t rewardCount) {
  // Rounds up to whole lines, then clamps: 0 rewards give 0 lines, raised to 1, row 0; 6 give (6 +
  // 4) / 5 = 2, row 1; 40 give 8, cut to 3, row 2. The result is thus a valid index into the
  // three-entry layout arrays.
  const size_t lines = (rewardCount + SCROLL_LINE_COUNT - 1) / SCROLL_LINE_COUNT;
  return std::clamp<size_t>(lines, 1, 3) - 1;
}

void UIOfflineRewardWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* confirm = btnConfirm.Get())
    confirm->onClick.Add(engine::Bind<&UIOfflineRewardWindow::OnClickConfirm>(this));
  if (engine::Button* mask = maskClose.Get())
    mask->onClick.Add(engine::Bind<&UIOfflineRewardWindow::OnClickConfirm>(this));
}

void UIOfflineRewardWindow::ShowWindow(const std::string& title,
                                       const OrderedMap<int32_t, int32_t>& dicReward,
                                       HideCallback hideCallback, bool autoClose, const std::string& tips) {
  std::vector<RewardEntry> entries;
  for (const auto& [id, count] : dicReward) entries.push_back({id, count});
  ShowWindow(title, entries, std::move(hideCallback), autoClose, tips);
}

void UIOfflineRewardWindow::ShowWindow(const std::string& title, const std::vector<RewardEntry>& arrReward,
                                       HideCallback hideCallback, bool autoClose, const std::string& tips) {
  Show();
  if (engine::Text* text = txtTitle.Get()) text->SetText(title);
  if (engine::Text* text = txtTip.Get()) text->SetText(tips.empty() ? "获得奖励" : tips);
  m_hideCallback = std::move(hideCallback);
  isAutoClose = autoClose;
  isStartAutoClose = false;
  curCloseTime = static_cast<int32_t>(autoCloseTime);
  i_time = 0;
  // A ShowButtons still pending from an earlier showing would run with that showing's reward
  // count, so it is dropped before the new one is scheduled.
  CancelInvokes(kShowButtonsInvoke);
  Layout(arrReward.size());
  ShowRewards(arrReward);
}

void UIOfflineRewardWindow::Layout(size_t rewardCount) {
  const size_t row = LayoutRow(rewardCount);
  SetY(bgGlow.Get(), glowPosY[row]);
  SetY(objTitle.Get(), titlePosY[row]);
  SetHeight(winBg.Get(), bgHeight[row]);
  SetY(winBg.Get(), bgPosY[row]);
  if (engine::Text* tip = txtTip.Get()) SetY(RectOf(tip), txtTipPosY[row]);
  SetHeight(rewardScrollRectTransform.Get(), scorllHeight[row]);
  SetY(rewardScrollRectTransform.Get(), scorllPosY[row]);
  if (engine::Text* text = txtAutoClose.Get()) SetY(RectOf(text), autoClosePosY[row]);
  SetY(RectOf(btnConfirm.Get()), confirmPosY[row]);
}

void UIOfflineRewardWindow::ShowRewards(const std::vector<RewardEntry>& rewards) {
  if (engine::Text* text = txtAutoClose.Get()) text->SetText("");
  if (engine::Button* confirm = btnConfirm.Get()) confirm->GetObject().SetActive(false);
  // Until ShowButtons enables it again, the mask cannot close the window while the tiles are
  // appearing.
  if (engine::Button* mask = maskClose.Get()) mask->SetEnabled(false);
  GetRuntime().Service<engine::AudioManager>().PlaySound("ui_hero_get_piece");
  engine::Object* parent = itemContent ? &itemContent->GetObject() : &GetObject();
  for (size_t i = 0; i < rewards.size(); ++i) {
    // The tile type is spelled out because it cannot be deduced from a lambda passed for a
    // std::function. The scale is set on new copies only; reused tiles are not scaled again.
    UIRewardItem* tile = sailing_tiles::PooledTile<UIRewardItem>(
        listRewardItem, i, rewardItem.Get(), parent, [](UIRewardItem& made) {
          made.GetTransform().SetLocalScale({0.95f, 0.95f, 0.95f});
        });
    if (!tile) continue;
    tile->GetObject().SetActive(true);
    const RewardEntry& reward = rewards[i];
    // An entry is read as [id, count]: an empty one becomes id 0, count 0, and one with the id
    // alone gets count 0.
    tile->Refresh(reward.empty() ? 0 : reward[0], reward.size() >= 2 ? reward[1] : 0, static_cast<int32_t>(i),
                  SCROLL_LINE_COUNT);
  }
  sailing_tiles::HideSpareTiles(listRewardItem, rewards.size());

  const size_t count = rewards.size();
  const engine::Ref<UIOfflineRewardWindow> self(this);
  const auto buttons = [self, count] {
    if (UIOfflineRewardWindow* window = self.Get()) window->ShowButtons(count);
  };
  if (count > static_cast<size_t>(SCROLL_SCREEN_COUNT)) {
    // With 20 rewards the scroll waits 15 tile delays plus 0.1 s, then runs for 5 more delays, one
    // for each tile beyond the first 15. The subtraction cannot wrap below zero, because count is
    // above 15 in this branch.
    const float wait = UIRewardItem::REWARD_ITEM_DELAY * SCROLL_SCREEN_COUNT + 0.1f;
    const float scroll = UIRewardItem::REWARD_ITEM_DELAY * static_cast<float>(count - SCROLL_SCREEN_COUNT);
    if (engine::Scrollbar* bar = scrollbar.Get()) {
      engine::UiTween::ScrollbarValue(*bar, 0, scroll)
          .SetDelay(wait)
          .SetEase(engine::Ease::Linear)
          .OnComplete(buttons);
    } else {
      // Without a scrollbar the buttons still come at the time the scroll would have ended.
      Invoke(kShowButtonsInvoke, buttons, wait + scroll);
    }
  } else {
    Invoke(kShowButtonsInvoke, buttons, UIRewardItem::REWARD_ITEM_DELAY * static_cast<float>(count) + 0.2f);
  }
}

void UIOfflineRewardWindow::ShowButtons(size_t rewardCount) {
  const float extraDelay = rewardCount > static_cast<size_t>(SCROLL_SCREEN_COUNT)
                               ? 0
                               : UIRewardItem::REWARD_ITEM_DELAY * rewardCount + 0.2f;
  // The pool can be shorter than the reward count when a tile could not be made, hence the second
  // bound.
  for (size_t i = 0; i < rewardCount && i < listRewardItem.size(); ++i)
    if (UIRewardItem* tile = listRewardItem[i].Get())
      tile->PlayGlowAnim(static_cast<int32_t>(rewardCount), SCROLL_SCREEN_COUNT, SCROLL_LINE_COUNT,
                         rewardCount > static_cast<size_t>(SCROLL_SCREEN_COUNT) ? 0 : extraDelay);
  if (isAutoClose) {
    // The confirm button stays hidden under automatic closing, but the mask is enabled below in
    // both modes, so a tap can end the countdown early.
    if (engine::Button* confirm = btnConfirm.Get()) confirm->GetObject().SetActive(false);
    isStartAutoClose = true;
    i_time = 0;
    curCloseTime = static_cast<int32_t>(autoCloseTime);
    WriteAutoCloseText();
  } else {
    if (engine::Text* text = txtAutoClose.Get()) text->SetText("");
    if (engine::Button* confirm = btnConfirm.Get()) confirm->GetObject().SetActive(true);
  }
  if (engine::Button* mask = maskClose.Get()) mask->SetEnabled(true);
}

void UIOfflineRewardWindow::WriteAutoCloseText() {
  if (engine::Text* text = txtAutoClose.Get())
    text->SetText("<color=#FF1E2EFF>" + std::to_string(curCloseTime) + "秒</color>后自动关闭");
}

void UIOfflineRewardWindow::Update() {
  UIWindow::Update();
  if (!isStartAutoClose) return;
  i_time += static_cast<float>(GetRuntime().DeltaTime());
  // A loop, since one frame may last over a second: i_time 2.3 takes two steps and keeps 0.3 for
  // the next frame. From 3 the text goes 2, 1, 0, and the window closes at 0.
  while (i_time >= 1 && isStartAutoClose) {
    i_time -= 1;
    --curCloseTime;
    WriteAutoCloseText();
    if (curCloseTime <= 0) {
      isStartAutoClose = false;
      Hide();
    }
  }
}

void UIOfflineRewardWindow::OnClickConfirm() {
  Hide();
}

void UIOfflineRewardWindow::Hide() {
  isStartAutoClose = false;
  CancelInvokes(kShowButtonsInvoke);
  UIWindow::Hide();
  if (engine::Scrollbar* bar = scrollbar.Get()) bar->SetValue(1);
  // The callback is moved out and the member cleared before the call. A callback that reopens this
  // window can then store a new one without losing it, and a second Hide does not run the old one
  // again.
  HideCallback callback = std::move(m_hideCallback);
  m_hideCallback = nullptr;
  if (callback) callback();
}

}  // namespace tv
