/*
 * Runs the power toast as a chain of animation events. ShowWindow stores the two powers and plays
 * "appear"; the named events arrive in SKGHandleEvent, which fades the groups in and starts
 * JumpText with the stored powers. When the count is over, JumpText plays "disappear", and the
 * "disappear_text" event fades the groups out. The count_ handle lets a new toast stop a count
 * that is still running.
 */
#include "ship/UIPowerChangeWindow.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/UiTween.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

namespace {

void Fade(const engine::Ref<engine::CanvasGroup>& group, float alpha, float time) {
  if (engine::CanvasGroup* g = group.Get()) engine::UiTween::Fade(*g, alpha, time);
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
  if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(alpha);
}

}  // namespace

engine::FieldList UIPowerChangeWindow::Fields() {
  return engine::FieldsOf<UIPowerChangeWindow>()
      .Extend(UIWindow::Fields())
      .Field("txtPower", &UIPowerChangeWindow::txtPower)
      .Field("txtAddPower", &UIPowerChangeWindow::txtAddPower)
      .Field("skeletonPower", &UIPowerChangeWindow::skeletonPower)
      .Field("canvasIcon", &UIPowerChangeWindow::canvasIcon)
      .Field("canvasPower", &UIPowerChangeWindow::canvasPower)
      .Field("canvasAddPower", &UIPowerChangeWindow::canvasAddPower);
}

void UIPowerChangeWindow::Start() {
  UIWindow::Start();
  engine::UiSkeleton* effect = skeletonPower.Get();
  // The lambda copies only the pointer in name, which stays valid because it points to a string
  // literal.
  for (const char* name : {"appear_tb20000", "appear_300", "disappear_text"})
    DynamicEffectManager::RegisterRequiredEvent(effect, name, [this, name] { SKGHandleEvent(name); });
}

void UIPowerChangeWindow::ShowWindow(int32_t originPower, int32_t nextPower) {
  Show();
  HideAllImmediately();
  count_.Stop();
  addPower = nextPower - originPower;
  origin = originPower;
  next = nextPower;
  // The old toast is already cleared and its count stopped by this point, so a change from 500 to
  // 480 (a gain of -20) ends here with nothing on display.
  if (addPower <= 0) return;
  engine::Text* number = txtPower.Get();
  engine::Text* gain = txtAddPower.Get();
  // The final number is set early so that PreferredWidth measures the text the toast ends on, and
  // the gain does not have to move while the digits count up. With the number at x 0 and 120 wide,
  // the gain goes to 0 + 60 + 42 = 102.
  if (number) number->SetText(std::to_string(next));
  if (number && gain) {
    engine::Transform& gainTransform = gain->GetObject().GetTransform();
    engine::Vector3 position = gainTransform.LocalPosition();
    position.x = number->GetObject().GetTransform().LocalPosition().x + number->PreferredWidth() * 0.5f + 42;
    gainTransform.SetLocalPosition(position);
  }
  if (gain) gain->SetText("+" + std::to_string(addPower));
  if (engine::UiSkeleton* effect = skeletonPower.Get()) {
    effect->GetObject().SetActive(true);
    DynamicEffectManager::Play(effect, "appear", false);
  }
  GetRuntime().Service<engine::AudioManager>().PlaySound(kCountCue);
}

void UIPowerChangeWindow::HideAllImmediately() {
  if (engine::UiSkeleton* effect = skeletonPower.Get()) effect->GetObject().SetActive(false);
  SetAlpha(canvasIcon, 0);
  SetAlpha(canvasPower, 0);
  SetAlpha(canvasAddPower, 0);
}

void UIPowerChangeWindow::HideAll(float time) {
  Fade(canvasIcon, 0, time);
  Fade(canvasPower, 0, time);
  Fade(canvasAddPower, 0, time);
}

void UIPowerChangeWindow::SKGHandleEvent(std::string_view eventName) {
  if (eventName == "appear_tb20000") {
    Fade(canvasPower, 1, 0.3f);
    Fade(canvasIcon, 1, 0.3f);
    // The handle is kept so that the next ShowWindow can stop this count before it writes over the
    // new number.
    count_ = StartRoutine(JumpText(origin, next));
  } else if (eventName == "appear_300") {
    Fade(canvasAddPower, 1, 0.1f);
    if (engine::Text* gain = txtAddPower.Get()) {
      engine::Transform& transform = gain->GetObject().GetTransform();
      engine::Vector3 position = transform.LocalPosition();
      // The gain is put back to its start height on every toast: with originY at -22 it begins at
      // -72 and rises to -22.
      position.y = originY - 50;
      transform.SetLocalPosition(position);
      engine::TransformTween::LocalMoveY(transform, originY, 0.3f);
    }
  } else if (eventName == "disappear_text") {
    HideAll(0.1f);
  }
}

engine::Routine UIPowerChangeWindow::JumpText(int32_t start, int32_t end) {
  // Integer division drops the remainder, so the steps alone can stop short: 1000 to 1057 gives
  // steps of 5 and reaches 1050, and the write after the loop sets 1057. A gain below jumpCount
  // gives steps of 0, and the number changes only at that last write. jumpCount must not be 0.
  const int32_t delta = (end - start) / jumpCount;
  for (int32_t k = 0; k <= jumpCount; ++k) {
    if (engine::Text* number = txtPower.Get()) number->SetText(std::to_string(start + delta * k));
    co_await engine::NextFrame{};
  }
  if (engine::Text* number = txtPower.Get()) number->SetText(std::to_string(end));
  GetRuntime().Service<engine::AudioManager>().StopSound(kCountCue);
  co_await engine::WaitSeconds{1};
  DynamicEffectManager::Play(skeletonPower.Get(), "disappear", false);
}

}  // namespace tv
