/*
 * Fills a reward tile and pops it into view. RefreshShow leaves the content invisible, so
 * PlayShowAnim has to follow before the player sees anything. Alpha and scale run on separate
 * handles, fade_ and sequence_, and both must be stopped together whenever the animation restarts
 * or the tile goes away.
 */
#include "ui/UIEarnRewardsItem.h"

#include <string>
#include <utility>

#include "data/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "ui/UIRewardIcon.h"

namespace tv {

engine::FieldList UIEarnRewardsItem::Fields() {
  using T = UIEarnRewardsItem;
  return engine::FieldsOf<T>()
      .Field("content", &T::content)
      .Field("imgQuality", &T::imgQuality)
      .Field("imgIcon", &T::imgIcon)
      .Field("txtAmount", &T::txtAmount);
}

void UIEarnRewardsItem::RefreshShow(const RewardEntry& reward, int32_t /*index*/) {
  // The entry is read as id at 0 and count at 1, so a shorter one is refused before any part of
  // the tile changes.
  if (reward.size() < 2) {
    engine::Log::Error("UIEarnRewardsItem " + GetObject().Name() + ": a reward needs [id, count]");
    return;
  }
  const ConfigProp* row = ConfigTables::PropRow(reward[0]);
  if (!row) {
    engine::Log::Error("从道具配置读取不到该id =" + std::to_string(reward[0]));
    return;
  }
  RewardLook::SetSprite(imgQuality.Get(), row->GetQualityBottom());
  RewardLook::SetSprite(imgIcon.Get(), row->icon);
  if (engine::Text* text = txtAmount.Get()) text->SetText(std::to_string(reward[1]));
  if (engine::CanvasGroup* group = content.Get()) {
    group->SetAlpha(0);
    group->GetTransform().SetLocalScale({0, 0, 0});
  }
}

void UIEarnRewardsItem::PlayShowAnim(std::function<void()> action, int32_t index) {
  engine::CanvasGroup* group = content.Get();
  if (!group) {
    engine::Log::Error("UIEarnRewardsItem " + GetObject().Name() + ": no content to show");
    // The action still runs without content, so a caller waiting for it to continue is not left
    // hanging.
    if (action) action();
    return;
  }
  // A run still in progress would write the same alpha and scale as the new one.
  sequence_.Kill();
  fade_.Kill();
  fade_ = engine::UiTween::Fade(*group, 1.0f, 0.2f);
  engine::Transform& transform = group->GetTransform();
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  // The pause delays the scaling but not the fade: index 0 scales from 0.5 s to 0.7 s, other tiles
  // from 0 s to 0.2 s.
  if (index == 0) sequence.AppendWait(0.5f);
  sequence.Append(engine::TransformTween::Scale(transform, 1.2f, 0.1f))
      .Append(engine::TransformTween::Scale(transform, 0.95f, 0.05f))
      .Append(engine::TransformTween::Scale(transform, 1.0f, 0.05f));
  if (action) sequence.AppendCall(std::move(action));
  sequence_ = sequence;
}

void UIEarnRewardsItem::OnDestroy() {
  sequence_.Kill();
  fade_.Kill();
}

}  // namespace tv
