/*
 * Drives a battle figure through its skeleton. Animation calls check the name against the skeleton
 * data before touching track 0, while tint, sorting and facing go to the renderer or to the
 * skeleton's transform. Awake fills the two references these calls use; while they are empty,
 * playback, tint, sorting and facing do nothing. The movements tween the component's own transform
 * between initPos and points derived from it, so InitBattle has to run before them.
 */
#include "battle/RoleModel.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleUtil.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "framework/Util.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

namespace {
constexpr const char* kResetColorInvoke = "ResetColor";
constexpr float kDisorderMoveSeconds = 0.133f;
constexpr float kScatterMoveSeconds = 0.15f;
constexpr float kScatterBackSeconds = 0.3f;
}  // namespace

void RoleModel::Awake() {
  // Inactive children are searched too, so a figure whose skeleton object is switched off still
  // gets its reference.
  skeletonAnim = engine::Ref<engine::WorldSkeleton>(
      GetObject().FindComponentBelow<engine::WorldSkeleton>(engine::Inactive::Include));
  meshRender = engine::Ref<engine::Renderer>(skeletonAnim.Get());
  colorDodge = engine::Color{1, 1, 1, 1};
  colorHurt = Util::HexToColor("ff202099");
  colorHeal = Util::HexToColor("16b82999");
}

void RoleModel::PlayRoleActAnim(EModelActAnim anim, bool loop) {
  PlayAnim(ModelActAnimName(anim), loop);
}

void RoleModel::AddPlayRoleActAnim(EModelActAnim anim, bool loop, float delay) {
  engine::WorldSkeleton* skeleton = skeletonAnim.Get();
  // A name the figure lacks is skipped silently, so whatever is playing or queued on the track
  // carries on unchanged.
  if (!skeleton || !skeleton->State() || !HasAnim(ModelActAnimName(anim))) return;
  skeleton->State()->Queue(0, ModelActAnimName(anim), loop, delay);
}

// Any missing link (skeleton, data or animation) gives false, so callers cannot tell a missing
// skeleton from a missing animation.
bool RoleModel::HasAnim(std::string_view name) const {
  const engine::WorldSkeleton* skeleton = skeletonAnim.Get();
  return skeleton && skeleton->Data() && skeleton->Data()->FindAnimation(name);
}

// The track entry is for callers that adjust the playback; they must test it for null first.
std::shared_ptr<engine::TrackEntry> RoleModel::PlayAnim(std::string_view name, bool loop) {
  engine::WorldSkeleton* skeleton = skeletonAnim.Get();
  if (!skeleton || !skeleton->State() || !HasAnim(name)) return nullptr;
  return skeleton->State()->Set(0, name, loop);
}

bool RoleModel::ChangeSkin(const std::string& name) {
  engine::WorldSkeleton* skeleton = skeletonAnim.Get();
  if (!skeleton || !skeleton->Data() || !skeleton->Data()->HasSkin(name)) return false;
  // True means the skin exists and the request was passed on; the result of the change itself is
  // not checked.
  DynamicEffectManager::ChanageSkeletonSkin(skeleton, name, "", false);
  return true;
}

void RoleModel::HideWeapon() {
  DynamicEffectManager::HideSlot(skeletonAnim.Get(), "weapon");
  DynamicEffectManager::HideSlot(skeletonAnim.Get(), "L_weapon");
}

void RoleModel::SetSortLayer(const std::string& layerName) {
  if (engine::Renderer* renderer = meshRender.Get()) renderer->SetSortingLayerName(layerName);
}

void RoleModel::SetSortingOrder(int32_t order) {
  if (engine::Renderer* renderer = meshRender.Get()) renderer->SetSortingOrder(order);
}

void RoleModel::TurnLeft() {
  if (engine::WorldSkeleton* skeleton = skeletonAnim.Get()) {
    engine::Transform& transform = skeleton->GetTransform();
    engine::Vector3 scale = transform.LocalScale();
    scale.x = std::fabs(scale.x);
    transform.SetLocalScale(scale);
  }
}

void RoleModel::TurnRight() {
  if (engine::WorldSkeleton* skeleton = skeletonAnim.Get()) {
    engine::Transform& transform = skeleton->GetTransform();
    engine::Vector3 scale = transform.LocalScale();
    // Negating the absolute value, not the value itself, makes repeated calls harmless: 1.5
    // becomes -1.5, and -1.5 stays -1.5.
    scale.x = -std::fabs(scale.x);
    transform.SetLocalScale(scale);
  }
}

void RoleModel::PlayRoleColorAnim(EModelColorAnim kind) {
  engine::Renderer* renderer = meshRender.Get();
  if (!renderer) return;
  switch (kind) {
    case EModelColorAnim::Color_Heal:
      renderer->SetColorOverride(kFillColor, colorHeal);
      break;
    case EModelColorAnim::Color_Hurt:
      renderer->SetColorOverride(kFillColor, colorHurt);
      break;
    case EModelColorAnim::Color_Dodge:
      renderer->SetColorOverride(kFillColor, colorDodge);
      break;
    case EModelColorAnim::Color_Normal:
      break;
  }
  renderer->SetFloatOverride(kFillPhase, kFlashPhase);
  // The reset runs later, when the figure may already be destroyed. The Ref then yields null and
  // the reset is dropped, where a captured this would dangle.
  const engine::Ref<RoleModel> self(this);
  Invoke(
      kResetColorInvoke,
      [self] {
        if (RoleModel* model = self.Get()) model->ResetColor();
      },
      kFlashSeconds);
}

// Only the phase returns to 0; the colour override stays on the renderer until another flash
// overwrites it.
void RoleModel::ResetColor() {
  if (engine::Renderer* renderer = meshRender.Get()) renderer->SetFloatOverride(kFillPhase, 0);
}

void RoleModel::InitBattle(engine::Vector3 position) {
  initPos = position;
  // Must follow the assignment, as it reads initPos. The random part is drawn here, so repeated
  // scatter moves share one end point until the next calculation.
  CalculateScatterEndPos();
}

void RoleModel::CalculateScatterEndPos() {
  const engine::Vector3 center = BattleUtil::fighter_center_pos;
  const float dx0 = initPos.x - center.x;
  const float dy = initPos.y - center.y;
  const float dz = initPos.z - center.z;
  const float distance = std::sqrt(dx0 * dx0 + dy * dy + dz * dz);
  const float d = std::fabs(BattleUtil::scatter_distance_check - distance);
  // A figure 2.7 from the centre gets 0.3; one at distance 1 gets 2, cut to 0.45; one at exactly 3
  // gets 0, raised to 0.2.
  const float m = std::clamp(d, BattleUtil::scatter_min_distance, BattleUtil::scatter_max_distance);
  const float r = GetRuntime().GetRandom().Range(BattleUtil::scatter_offset.x, BattleUtil::scatter_offset.y);
  const float dx = dx0 <= 0 ? 0.1f : dx0;
  // With dx above 0 there is no division by zero and the angle stays between -90 and 90 degrees.
  // Offsets of 1 and 1 give 45 degrees, so a throw of 0.4 adds about 0.28 to both x and y.
  const float angle = std::atan(dy / dx);
  scatter_end_pos = {initPos.x + (m + r) * std::cos(angle), initPos.y + (m + r) * std::sin(angle), initPos.z};
}

void RoleModel::PlayDisorderMove() {
  const float offset =
      GetRuntime().GetRandom().Range(BattleUtil::role_move_offset.x, BattleUtil::role_move_offset.y);
  // Measured from initPos, not from the current position, so repeated moves do not drift away.
  engine::TransformTween::LocalMoveX(GetTransform(), initPos.x + offset, kDisorderMoveSeconds);
}

void RoleModel::PlayDisorderMoveBack() {
  engine::TransformTween::LocalMoveX(GetTransform(), initPos.x, kDisorderMoveSeconds);
}

void RoleModel::PlayScatterMove() {
  // OutBack overshoots its target and settles back, so the figure briefly passes scatter_end_pos.
  engine::TransformTween::LocalMove(GetTransform(), scatter_end_pos, kScatterMoveSeconds)
      .SetEase(engine::Ease::OutBack);
}

void RoleModel::PlayScatterMoveBack() {
  // Restores all three coordinates, because the scatter also changed y; the disorder return needs
  // only x.
  engine::TransformTween::LocalMove(GetTransform(), initPos, kScatterBackSeconds);
}

}  // namespace tv
