/*
 * Drives a reward tile through its timed appearance. Refresh hides the parts, stores the reward
 * and its grid cell, fills the hidden images and text, then starts the background animation and
 * schedules DelayShowImage, which reveals what was stored. PlayGlowAnim is a separate step that
 * works on the cell Refresh computed, so it has to come after Refresh.
 */
#include "ui/UIRewardItem.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UIRewardIcon.h"

namespace tv {

namespace {

constexpr float kAppearBaseDelay = 0.2f;
constexpr float kShowAfterAppear = 0.25f;

}  // namespace

engine::FieldList UIRewardItem::Fields() {
  using T = UIRewardItem;
  return engine::FieldsOf<T>()
      .Field("imgNormalIcon", &T::imgNormalIcon)
      .Field("objRoleFragment", &T::objRoleFragment)
      .Field("imgRoleFragment", &T::imgRoleFragment)
      .Field("imgRoleFrame", &T::imgRoleFrame)
      .Field("numText", &T::numText)
      .Field("bgSpAnim", &T::bgSpAnim)
      .Field("glowSpAnim", &T::glowSpAnim);
}

int32_t UIRewardItem::CheckedLineNum(int32_t lineNum) const {
  if (lineNum > 0) return lineNum;
  engine::Log::Error("UIRewardItem " + GetObject().Name() + ": lineNum " + std::to_string(lineNum) +
                     " read as 1");
  return 1;
}

void UIRewardItem::Refresh(const RewardEntry& reward) {
  if (reward.size() < 2) {
    engine::Log::Error("UIRewardItem " + GetObject().Name() + ": a reward needs [id, count], got " +
                       std::to_string(reward.size()) + " numbers");
    return;
  }
  Refresh(reward[0], reward[1], 0, kDefaultLineNum);
}

void UIRewardItem::Refresh(int32_t id, int32_t count, int32_t index, int32_t lineNum) {
  // Everything stays hidden until DelayShowImage, so a reused tile does not show its old reward
  // while the new one waits for its turn.
  RewardLook::SetActive(imgNormalIcon, false);
  RewardLook::SetActive(objRoleFragment.Get(), false);
  RewardLook::SetActive(numText, false);
  RewardLook::SetActive(glowSpAnim, false);
  propId = id;
  propNum = count;
  dataIndex = index;
  // Reads dataIndex, so it must follow the assignment above.
  CalculateItemPosByIndex(lineNum);

  if (numText) numText->SetText(std::to_string(count));
  RewardLook::FillIcon(id, imgNormalIcon.Get(), imgRoleFragment.Get(), imgRoleFrame.Get());

  // Later tiles start later: index 0 waits 0.075 + 0.2 = 0.275 s, index 4 waits 0.375 + 0.2 =
  // 0.575 s and shows its icon at 0.825 s.
  animDelayTime = REWARD_ITEM_DELAY * static_cast<float>(index + 1) + kAppearBaseDelay;
  if (engine::UiSkeleton* background = bgSpAnim.Get()) {
    // The clamped quality is 1 to 4 and the table starts at 0, so quality 3 takes entry 2,
    // "purple".
    const std::string& skin = qualitySkinName[static_cast<size_t>(RewardLook::ClampedQuality(id) - 1)];
    const engine::Ref<engine::UiSkeleton> backgroundRef(background);
    DynamicEffectManager::ChanageSkeletonSkin(
        background, skin, "appear_tubiao", false,
        [backgroundRef] { DynamicEffectManager::Play(backgroundRef.Get(), "idle_tubiao", true, 0, 0); },
        animDelayTime);
  } else {
    engine::Log::Error("UIRewardItem " + GetObject().Name() + ": no bgSpAnim, the background stays still");
  }
  const engine::Ref<UIRewardItem> self(this);
  Invoke(
      "DelayShowImage",
      [self] {
        if (UIRewardItem* item = self.Get()) item->DelayShowImage();
      },
      static_cast<double>(animDelayTime + kShowAfterAppear));
}

void UIRewardItem::CalculateItemPosByIndex(int32_t lineNum) {
  const int32_t perLine = CheckedLineNum(lineNum);
  // x is the column and y the row, both from 0: index 7 with 5 per line gives column 2, row 1.
  itemPos = {static_cast<float>(dataIndex % perLine), static_cast<float>(dataIndex / perLine)};
}

void UIRewardItem::DelayShowImage() {
  if (RewardLook::IsFragmentId(propId))
    RewardLook::SetActive(objRoleFragment.Get(), true);
  else
    RewardLook::SetActive(imgNormalIcon, true);
  // A negative count means no label: its text was written in Refresh but is never revealed.
  if (propNum >= 0) RewardLook::SetActive(numText, true);
}

void UIRewardItem::PlayGlowAnim(int32_t itemCount, int32_t screenNum, int32_t lineNum, float extraDelay) {
  const int32_t perLine = CheckedLineNum(lineNum);
  // Counts the rows scrolled off the top. With 23 tiles, 15 on screen and 5 per line, (8 + 4) / 5
  // gives 2: row 4 becomes 2 and glows, row 1 becomes -1 and is skipped. The sum is done in 64
  // bits so that large arguments cannot overflow it. lineNum should match the one given to
  // Refresh, or the rows do not line up.
  const int64_t hidden = itemCount > screenNum
                             ? (int64_t{itemCount} - screenNum + perLine - 1) / perLine  // rounded up
                             : 0;
  itemPos.y -= static_cast<float>(hidden);
  if (itemPos.y < 0) return;
  engine::UiSkeleton* glow = glowSpAnim.Get();
  if (!glow) {
    engine::Log::Error("UIRewardItem " + GetObject().Name() + ": no glowSpAnim, no glow");
    return;
  }
  // Refresh switched the glow object off, so it is switched on before its animation is requested.
  glow->GetObject().SetActive(true);
  const engine::Ref<engine::UiSkeleton> glowRef(glow);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(
      glow, "animation",
      [glowRef] {
        if (engine::UiSkeleton* done = glowRef.Get()) done->GetObject().SetActive(false);
      },
      (itemPos.y + itemPos.x) * REWARD_ITEM_DELAY + extraDelay);
}

}  // namespace tv
