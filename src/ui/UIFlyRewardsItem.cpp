/*
 * Builds one tween sequence per showing that makes a label wait, fade in, rise, hold, fade out and
 * deactivate itself. PlayShowAnim prepares the graphics and then appends the steps in order, while
 * AppendFade keeps icon and text in step with each other. The sequence is kept in sequence_ so
 * that the next play or the object's destruction can kill it.
 */
#include "ui/UIFlyRewardsItem.h"

#include <string>

#include "data/DataCenter.h"
#include "data/RewardEntry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/Util.h"
#include "ui/UIRewardIcon.h"

namespace tv {

namespace {

const char* CueOf(int32_t id) {
  if (id == static_cast<int32_t>(EPropId::Gold)) return "ui_box_gold";
  if (id == static_cast<int32_t>(EPropId::CaptainExp)) return "ui_box_exp";
  return nullptr;
}

// Fades both graphics present: the first one appended at the sequence's end, the other joined to it.
void AppendFade(engine::Sequence& sequence, engine::Graphic* first, engine::Graphic* second, float alpha,
                float seconds) {
  // Tracks whether a fade was appended, so that with the icon missing the text takes the appended
  // place instead of joining whatever step came before.
  bool appended = false;
  for (engine::Graphic* graphic : {first, second}) {
    if (!graphic) continue;
    const engine::Tween fade = engine::UiTween::Fade(*graphic, alpha, seconds);
    if (appended)
      sequence.Join(fade);
    else
      sequence.Append(fade);
    appended = true;
  }
  // With neither graphic the time still passes, so the later steps keep their timing.
  if (!appended) sequence.AppendWait(seconds);
}

}  // namespace

engine::FieldList UIFlyRewardsItem::Fields() {
  return engine::FieldsOf<UIFlyRewardsItem>()
      .Field("imgProp", &UIFlyRewardsItem::imgProp)
      .Field("txtPropNum", &UIFlyRewardsItem::txtPropNum);
}

void UIFlyRewardsItem::PlayShowAnim(int32_t id, int32_t count, int32_t index, engine::Vector2 startPoint) {
  // A run still in progress would go on moving and fading this label, and its last call would
  // deactivate it in the middle of the new run.
  sequence_.Kill();
  engine::Image* icon = imgProp.Get();
  engine::Text* text = txtPropNum.Get();
  RewardLook::SetSprite(icon, DataCenter::GetRewardIcon(id));
  if (text) text->SetText("+" + std::to_string(count));
  if (icon) Util::SetAlphaZero(*icon);
  if (text) Util::SetAlphaZero(*text);
  GetObject().SetActive(true);

  const engine::Vector2 start = startPoint == engine::Vector2{} ? kDefaultStart : startPoint;
  engine::Transform& transform = GetTransform();
  transform.SetLocalPosition({start.x, start.y, 0});

  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  // The graphics are already at alpha 0, so this fade changes nothing visible and serves as the
  // delay: index 3 waits 0.25 × 3 = 0.75 s.
  AppendFade(sequence, icon, text, 0, kStagger * static_cast<float>(index));
  AppendFade(sequence, icon, text, 1, kFadeInSeconds);
  if (const char* cue = CueOf(id)) {
    engine::Runtime* runtime = &GetRuntime();
    sequence.AppendCall([runtime, cue] { runtime->Service<engine::AudioManager>().PlaySound(cue); });
  }
  sequence.Append(engine::TransformTween::LocalMoveY(transform, kRiseToY, kRiseSeconds));
  sequence.AppendWait(kHoldSeconds);
  AppendFade(sequence, icon, text, 0, kFadeOutSeconds);
  // The call holds a Ref and resolves it when it runs, so a label gone by then is left alone.
  const engine::Ref<UIFlyRewardsItem> self(this);
  sequence.AppendCall([self] {
    if (UIFlyRewardsItem* item = self.Get()) item->OnAnimFinish();
  });
  sequence_ = sequence;
}

void UIFlyRewardsItem::OnAnimFinish() {
  GetObject().SetActive(false);
}

}  // namespace tv
