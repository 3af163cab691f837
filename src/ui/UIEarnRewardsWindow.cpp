/*
 * Presents earned rewards as a list of tiles and closes on a click or when a countdown runs out.
 * ShowWindow merges the entries, opens the window, picks a layout by row count and fills tiles
 * that are reused between showings; OnShowFinished then starts the countdown. Both ways of closing
 * meet in Close, which stops the timer, hides the window and hands over the stored action once. A
 * list that is empty after merging goes straight to Close.
 */
#include "ui/UIEarnRewardsWindow.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/Util.h"
#include "framework/UtilityText.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

namespace {

// Starting and cancelling the timer both go by this name, so they have to share it.
constexpr const char* kCountdownInvoke = "Countdown";

// Rectangles take the value as their anchored y; plain transforms as their local y.
void SetPosY(engine::Transform* transform, float y) {
  if (!transform) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    return;
  }
  const engine::Vector3 position = transform->LocalPosition();
  transform->SetLocalPosition({position.x, y, position.z});
}

void SetHeight(engine::RectTransform* rect, float height) {
  if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

// An unset reference gives null, which SetPosY ignores, so a template lacking one of these parts
// still gets the rest of its layout.
template <class C>
engine::Transform* TransformOf(const engine::Ref<C>& component) {
  C* c = component.Get();
  return c ? &c->GetTransform() : nullptr;
}

// MergeSameProp takes and returns rows that may be null, hence the wrapping and unwrapping. A null
// result gives an empty list and null rows are dropped, so the output can be empty even when the
// input was not.
std::vector<RewardEntry> Merged(const std::vector<RewardEntry>& rewards) {
  std::vector<IntArray> rows;
  rows.reserve(rewards.size());
  for (const RewardEntry& reward : rewards) rows.emplace_back(reward);
  const IntRows merged = Util::MergeSameProp(IntRows(std::move(rows)));
  std::vector<RewardEntry> out;
  if (!merged) return out;
  for (const IntArray& row : *merged)
    if (row) out.push_back(*row);
  return out;
}

}  // namespace

engine::FieldList UIEarnRewardsWindow::Fields() {
  using W = UIEarnRewardsWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("bgGlow", &W::bgGlow)
      .Field("winBg", &W::winBg)
      .Field("objTitleSkeleton", &W::objTitleSkeleton)
      .Field("rewardScrollRect", &W::rewardScrollRect)
      .Field("transItemFather", &W::transItemFather)
      .Field("itemPrefab", &W::itemPrefab)
      .Field("itemRewardPrefab", &W::itemRewardPrefab)
      .Field("txt_countdown", &W::txt_countdown)
      .Field("btnClose", &W::btnClose);
}

void UIEarnRewardsWindow::Awake() {
  UIWindow::Awake();
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UIEarnRewardsWindow::OnClickClose>(this));
}

void UIEarnRewardsWindow::ShowWindow(const std::vector<RewardEntry>& rewards, PropSource source,
                                     CloseAction call) {
  std::vector<RewardEntry> merged = Merged(rewards);
  if (merged.empty()) {
    engine::Log::Info("UIEarnRewardsWindow: no rewards to show; closing at once");
    // Stored before Close, because Close takes the action from mCall. The window may still be open
    // from an earlier call; passing true hides it in that case and skips Hide otherwise.
    mCall = std::move(call);
    mSource = source;
    Close(true);
    return;
  }
  Show();
  mCall = std::move(call);
  mSource = source;
  canClose = false;
  m_rewards = std::move(merged);

  if (engine::UiSkeleton* title = objTitleSkeleton.Get()) {
    // The skeleton may be destroyed before "appear_win" ends, so the callback keeps a safe handle
    // and not the raw pointer.
    const engine::Ref<engine::UiSkeleton> titleRef(title);
    DynamicEffectManager::PlaySkeletonAnimationCallBack(title, "appear_win", [titleRef] {
      DynamicEffectManager::Play(titleRef.Get(), "idle_win", true, 0, 0);
    });
  }
  // Stays hidden during the opening; StartCountdown switches it on.
  if (engine::Text* text = txt_countdown.Get()) text->GetObject().SetActive(false);
  RefreshBaseShow();
  RefreshRewardList();
}

void UIEarnRewardsWindow::RefreshBaseShow() {
  // Callers pass at least one reward, so there is at least one row.
  const size_t rows = (m_rewards.size() + SCROLL_LINE_COUNT - 1) / SCROLL_LINE_COUNT;
  // Rows are rounded up and capped at the last table entry. With 5 tiles per line, 6 rewards give
  // (6 + 4) / 5 = 2 rows and entry 1. Zero rows would wrap around below zero, which is why an
  // empty list must not get here. The same entry indexes all the tables, so each needs a value for
  // every row count in mBgHeight.
  const size_t entry = std::min<size_t>(rows, mBgHeight.size()) - 1;
  SetPosY(TransformOf(bgGlow), mGlowPosY[entry]);
  SetPosY(winBg.Get(), mBgPosY[entry]);
  SetHeight(winBg.Get(), mBgHeight[entry]);
  SetPosY(TransformOf(objTitleSkeleton), mTitlePosY[entry]);
  SetPosY(rewardScrollRect.Get(), mScrollRectPosY[entry]);
  SetHeight(rewardScrollRect.Get(), mScrollHeight[entry]);
  SetPosY(TransformOf(txt_countdown), mCloseTipsPosY[entry]);
}

void UIEarnRewardsWindow::RefreshRewardList() {
  for (size_t i = 0; i < m_rewards.size(); ++i) {
    if (i >= mItemList.size()) mItemList.emplace_back();
    // Tests the handle and not just the list size, so a tile destroyed since the last showing is
    // created again.
    if (!mItemList[i]) {
      UIRewardItem* prototype = itemRewardPrefab.Get();
      if (!prototype) {
        engine::Log::Error("UIEarnRewardsWindow: no itemRewardPrefab, rewards from " + std::to_string(i) +
                           " on are not shown");
        mItemList.resize(i);
        return;
      }
      engine::Object* father = transItemFather ? &transItemFather->GetObject() : &GetObject();
      engine::Object* copy = engine::Instantiate(prototype->GetObject(), father);
      mItemList[i] = engine::Ref<UIRewardItem>(copy ? copy->GetComponent<UIRewardItem>() : nullptr);
      // A failed copy leaves its slot empty and skips this reward alone; the next refresh tries
      // the slot again.
      if (!mItemList[i]) continue;
    }
    UIRewardItem* tile = mItemList[i].Get();
    // Shown first: a tile's skeletons take their state when they first become active.
    tile->GetObject().SetActive(true);
    tile->Refresh(m_rewards[i]);
  }
  // Tiles left over from a longer list are switched off and kept for reuse: after 5 rewards, a
  // list of 3 turns off tiles 3 and 4.
  for (size_t i = m_rewards.size(); i < mItemList.size(); ++i)
    if (UIRewardItem* tile = mItemList[i].Get()) tile->GetObject().SetActive(false);
}

void UIEarnRewardsWindow::OnShowFinished() {
  UIWindow::OnShowFinished();
  canClose = true;
  StartCountdown();
}

void UIEarnRewardsWindow::ShowCountdownText() {
  if (engine::Text* text = txt_countdown.Get())
    text->SetText(Utility::Text::Format(kCountdownFormat, countdown));
}

void UIEarnRewardsWindow::StartCountdown() {
  // A timer left from an earlier showing would otherwise run beside the new one and count down
  // twice per second.
  CancelInvokes(kCountdownInvoke);
  countdown = maxCount;
  if (engine::Text* text = txt_countdown.Get()) text->GetObject().SetActive(true);
  ShowCountdownText();
  const engine::Ref<UIEarnRewardsWindow> self(this);
  InvokeRepeating(
      kCountdownInvoke,
      [self] {
        if (UIEarnRewardsWindow* window = self.Get()) window->Countdown();
      },
      1.0, 1.0);
}

void UIEarnRewardsWindow::Countdown() {
  // The first tick comes one second after the start. With a maxCount of 3 the text reads 3, 2, 1,
  // 0 and the window closes on the third tick, right after 0 is written.
  --countdown;
  ShowCountdownText();
  if (countdown <= 0) OnClickClose();
}

void UIEarnRewardsWindow::OnClickClose() {
  Close(false);
}

void UIEarnRewardsWindow::Close(bool hideOnlyWhenVisible) {
  CancelInvokes(kCountdownInvoke);
  countdown = maxCount;
  if (!hideOnlyWhenVisible || IsVisible()) Hide();
  // Moved out and cleared before it runs, so the action may call ShowWindow on this window again
  // without its new action being lost, and a second Close finds nothing to repeat.
  CloseAction call = std::move(mCall);
  mCall = nullptr;
  if (call) call();
}

}  // namespace tv
