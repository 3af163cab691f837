/*
 * Helpers without state of their own for the screens of a seven-day feature. They turn a day or a
 * reward list into something a tile, toast or detail window can show, and sequence pop-ups and
 * animations. Windows are looked up through the UI singleton at each call, and a missing one makes
 * the call do nothing.
 */
#include "progression/SevenDayScreens.h"

#include <algorithm>
#include <utility>

#include "crew/UIRoleDetailWindow.h"
#include "data/DataCenter.h"
#include "framework/Log.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UI.h"
#include "ui/UIItemDetailsWindow.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

std::string SevenDayScreens::DayName(int32_t day) {
  if (day < 1 || day > static_cast<int32_t>(kDayNames.size())) {
    Log::Error("第{0}天没有名称（只有第一天到第七天）", day);
    return "";
  }
  return kDayNames[static_cast<size_t>(day - 1)];
}

// The returned pointer refers into the caller's list, so it is valid only while that list lives
// unchanged. For [[2, 100], [5, 1]] it points at [2, 100].
const std::vector<int32_t>* SevenDayScreens::FirstReward(const IntRows& rewards) {
  if (rewards && !rewards->empty() && rewards->front() && rewards->front()->size() >= 2)
    return &*rewards->front();
  Log::Error("七日奖励缺少第一项 [id, count]");
  return nullptr;
}

void SevenDayScreens::ShowFirstReward(const engine::Ref<UIRewardItem_Simple>& tile, const IntRows& rewards) {
  UIRewardItem_Simple* shown = tile.Get();
  const std::vector<int32_t>* first = FirstReward(rewards);
  if (shown && first) shown->Refresh((*first)[0], (*first)[1], 0, 0);
}

void SevenDayScreens::Toast(const std::string& text) {
  if (UI* ui = UI::instance)
    if (auto* toast = ui->GetWindow<UILitAlertWindow>()) toast->ShowWindow(text, "提示");
}

void SevenDayScreens::ShowRewardPreview(int32_t id, int32_t count, Action onGo) {
  UI* ui = UI::instance;
  if (!ui) return;
  if (DataCenter::IsRoleId(id)) {
    if (auto* detail = ui->GetWindow<UIRoleDetailWindow>()) detail->ShowWindow(id, {});
    return;
  }
  if (auto* details = ui->GetWindow<UIItemDetailsWindow>())
    details->ShowWindow(id, count, std::move(onGo), 0);
}

// The list is emptied before the first action runs, so an action may append to the same list
// without disturbing the loop.
void SevenDayScreens::RunOnce(std::vector<Action>& actions) {
  std::vector<Action> pending = std::exchange(actions, {});
  for (const Action& action : pending)
    if (action) action();
}

// 3 of 4 gives 0.75 and 5 of 4 is held to 1. The early return also avoids dividing by zero.
float SevenDayScreens::BarRatio(int64_t value, int64_t total) {
  if (total <= 0) return 1.0f;
  return std::clamp(static_cast<float>(value) / static_cast<float>(total), 0.0f, 1.0f);
}

// The callback runs after this call may have returned, so it holds copies of the reference and the
// idle name.
void SevenDayScreens::PlayAppearThenIdle(const engine::Ref<engine::UiSkeleton>& skeleton,
                                         const std::string& appear, const std::string& idle) {
  DynamicEffectManager::PlaySkeletonAnimationCallBack(
      skeleton.Get(), appear, [skeleton, idle] { DynamicEffectManager::Play(skeleton.Get(), idle, true); });
}

}  // namespace tv
