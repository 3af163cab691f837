/*
 * Dresses the backdrop behind the ship through its own material copies and hands zoom, sea speed
 * and layer scrolling on to the objects it refers to. InitSceneManager has to run first: it fills
 * the seaMatUse, skyMatUse and seaMaskMatUse pointers that BoatTimePeriodManager::Init takes over
 * and paints. A missing reference makes the step that needs it do nothing.
 */
#include "ship/BoatSceneManager.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTween.h"

namespace tv {

namespace {

std::shared_ptr<engine::Material> CopyOnto(const std::shared_ptr<engine::Material>& material,
                                           engine::MeshRenderer* renderer) {
  // Without a material the renderer keeps what it has and the result is null, which the period
  // painting skips.
  if (!material) return nullptr;
  std::shared_ptr<engine::Material> copy = material->Copy();
  if (renderer) renderer->SetSharedMaterial(copy);
  return copy;
}

}  // namespace

engine::FieldList BoatSceneManager::Fields() {
  return engine::FieldsOf<BoatSceneManager>()
      .Field("backgrounds", &BoatSceneManager::backgrounds)
      .Field("sea", &BoatSceneManager::sea)
      .Field("sky", &BoatSceneManager::sky)
      .Field("seaMask", &BoatSceneManager::seaMask)
      .Field("seaMat", &BoatSceneManager::seaMat)
      .Field("skyMat", &BoatSceneManager::skyMat)
      .Field("seaMaskMat", &BoatSceneManager::seaMaskMat)
      .Field("sceneAnim", &BoatSceneManager::sceneAnim)
      .Field("sceneContent", &BoatSceneManager::sceneContent)
      .Field("seaUp", &BoatSceneManager::seaUp)
      .Field("seaDown", &BoatSceneManager::seaDown);
}

void BoatSceneManager::InitSceneManager() {
  seaMatUse = CopyOnto(seaMat, sea.Get());
  skyMatUse = CopyOnto(skyMat, sky.Get());
  seaMaskMatUse = CopyOnto(seaMaskMat, seaMask.Get());
  FixScale();
}

void BoatSceneManager::FixScale() {
  const engine::Vector2Int screen = GetRuntime().ScreenSize();
  if (screen.y <= 0) return;
  const float r = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  // The two branches meet at r = 0.5, where both give 1. At 1080 x 1920 r is 0.5625 and the factor
  // 1.125; at 1080 x 2400 r is 0.45 and the factor stays 1.
  const float factor = r < 0.5f ? 1 : 2 * r;
  for (const engine::Ref<engine::Transform>& background : backgrounds) {
    engine::Transform* transform = background.Get();
    if (!transform) continue;
    engine::Vector3 localScale = transform->LocalScale();
    // Multiplies the present scale, so a second call stretches again: 1.125 applied twice gives
    // about 1.27.
    localScale.x *= factor;
    transform->SetLocalScale(localScale);
  }
}

void BoatSceneManager::SceneScaleChange(float offset, float moveTime) {
  engine::Transform* content = sceneContent.Get();
  if (offset == 0 || !content) return;
  // The target is relative to the scale at the moment of the call: 1.2 with an offset of -0.2 ends
  // at 1.0.
  engine::TransformTween::Scale(*content, content->LocalScale().x + offset, moveTime);
}

void BoatSceneManager::ChangeSeaSkeleton(int32_t type) {
  // An unknown type returns before the loop, so this 0 never reaches a skeleton.
  float timeScale = 0;
  if (type == 1)
    timeScale = 1.5f;
  else if (type == 2)
    timeScale = 1;
  else
    return;
  for (engine::WorldSkeleton* skeleton : {seaUp.Get(), seaDown.Get()})
    if (skeleton) skeleton->SetTimeScale(timeScale);
}

void BoatSceneManager::PlayAnimation(EBoatState state) {
  if (BoatSceneAnim* anim = sceneAnim.Get()) anim->PlayAnimation(state);
}

void BoatSceneManager::StopAllAnim() {
  if (BoatSceneAnim* anim = sceneAnim.Get()) anim->StopAllAnim();
}

}  // namespace tv
