#pragma once
// Small steps the check-in and seven-day task screens share: the day names, the first reward of a list, the
// toast, the preview of a reward not yet claimable, the pops collected while a screen refreshes and run once
// its opening has finished, the fill of a bar and a skeleton's entrance followed by its idle loop. Main loop
// only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/UiSkeleton.h"
#include "engine/core/Ref.h"
#include "framework/IntArray.h"
#include "ui/UIRewardItem_Simple.h"

namespace tv {

struct SevenDayScreens {
  SevenDayScreens() = delete;

  using Action = std::function<void()>;

  // Day one to day seven.
  static constexpr std::array<const char*, 7> kDayNames{"第一天", "第二天", "第三天", "第四天",
                                                        "第五天", "第六天", "第七天"};
  // The day's name; "" with an error for a day outside 1-7.
  static std::string DayName(int32_t day);

  // A crew id opens the crew detail (no back action); anything else the item details, whose go button
  // runs onGo.
  static void ShowRewardPreview(int32_t id, int32_t count, Action onGo);
  // The first entry of the reward list, null (logged) when it has no [id, count] first.
  static const std::vector<int32_t>* FirstReward(const IntRows& rewards);
  // The tile shows the list's first entry, at its scale and font size.
  static void ShowFirstReward(const engine::Ref<UIRewardItem_Simple>& tile, const IntRows& rewards);
  // The toast, titled "提示".
  static void Toast(const std::string& text);
  // Runs every collected action once, in order, and forgets them; one added meanwhile waits for the next.
  static void RunOnce(std::vector<Action>& actions);
  // value ÷ total held to [0, 1]; a total of 0 or less reads as full.
  static float BarRatio(int64_t value, int64_t total);
  // The entrance once from the set-up pose, then the idle loop.
  static void PlayAppearThenIdle(const engine::Ref<engine::UiSkeleton>& skeleton, const std::string& appear,
                                 const std::string& idle);
};

}  // namespace tv
