/*
 * Drives the ship object in the scene: its hull sprite, sail and wave skeletons, zoom, and the
 * actors' AI changes that arrive as events. Awake and OnDestroy switch the event subscriptions on
 * and off, while InitBoat is a separate entry point that prepares the rooms, draws the hull for
 * the first time and hooks the sail's animation events. Box and level events lead to
 * RefreshBottom, which recomputes the hull state from the sailing module and the ship record
 * rather than keeping a copy. Zooming also shifts the ship and scene cameras so that the view
 * stays inside limits that depend on the scale.
 */
#include "ship/Boat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/PlayerRecords.h"
#include "engine//anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/tween/TransformTween.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/ShipEventArgs.h"
#include "port/AIManager.h"
#include "sailing/SailingManager.h"
#include "ship/BoatCamera.h"
#include "ship/BoatManager.h"
#include "ship/BoatRoleManager.h"
#include "ship/BoatSceneManager.h"
#include "ship/BoatTimePeriodManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/ShipRecordSupport.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

engine::FieldList Boat::Fields() {
  return engine::FieldsOf<Boat>()
      .Field("Stage", &Boat::Stage)
      .Field("boatRoomManager", &Boat::boatRoomManager)
      .Field("boat", &Boat::boat)
      .Field("box", &Boat::box)
      .Field("bottom", &Boat::bottom)
      .Field("sailSkeleton", &Boat::sailSkeleton)
      .Field("upWaveSkeleton", &Boat::upWaveSkeleton)
      .Field("downWaveSkeleton", &Boat::downWaveSkeleton)
      .Field("boatScale", &Boat::boatScale)
      .Field("boatContent", &Boat::boatContent)
      .Field("maxScale", &Boat::maxScale)
      .Field("minScale", &Boat::minScale);
}

void Boat::Awake() {
  Subscribe(true);
}

void Boat::OnDestroy() {
  Subscribe(false);
}

// One table serves both directions, so an event added here is passed to SubscribeAll on
// destruction as well as on Awake.
void Boat::Subscribe(bool on) {
  const std::pair<int32_t, GameEventHandler> handlers[] = {
      {BoatChangeAIEventArgs::EventId, engine::Bind<&Boat::OnBoatChangeAI>(this)},
      {BoatStopCurrentAIEventArgs::EventId, engine::Bind<&Boat::OnBoatStopCurrentAI>(this)},
      {SailOpenBoxEventArgs::EventId, engine::Bind<&Boat::OnBoxCountChange>(this)},
      {SailCreateBoxEventArgs::EventId, engine::Bind<&Boat::OnBoxCountChange>(this)},
      {BoatLevelUpEventArgs::EventId, engine::Bind<&Boat::OnBoxCountChange>(this)}};
  BoatManager::SubscribeAll(handlers, on);
}

// A null event or one of another type makes the cast yield null, and the request is dropped, as it
// is when there is no actor manager.
void Boat::OnBoatChangeAI(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = dynamic_cast<const BoatChangeAIEventArgs*>(e.get());
  AIManager* actors = BoatManager::ShipActors();
  if (change && actors) actors->ChangeAIState(change->t, change->parma);
}

void Boat::OnBoatStopCurrentAI(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* stop = dynamic_cast<const BoatStopCurrentAIEventArgs*>(e.get());
  AIManager* actors = BoatManager::ShipActors();
  if (stop && actors) actors->ForceStopCurrentAIState(stop->moveToNextState);
}

// The arguments are ignored because the hull state is read afresh, which lets one handler serve
// opening, creation and level-up alike.
void Boat::OnBoxCountChange(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& /*e*/) {
  RefreshBottom();
}

void Boat::InitBoat() {
  if (BoatRoomManager* rooms = boatRoomManager.Get()) rooms->InitManager();
  RefreshBottom();
  engine::WorldSkeleton* sail = sailSkeleton.Get();
  // The callbacks capture nothing and look up the scenery when the event fires, so scenery that is
  // absent at that moment is simply skipped.
  DynamicEffectManager::RegisterRequiredEvent(sail, "jiasu", [] {
    if (BoatSceneManager* scenery = BoatManager::Scenery()) scenery->ChangeSeaSkeleton(1);
  });
  DynamicEffectManager::RegisterRequiredEvent(sail, "jiansu", [] {
    if (BoatSceneManager* scenery = BoatManager::Scenery()) scenery->ChangeSeaSkeleton(2);
  });
}

void Boat::RefreshBottom() {
  engine::SpriteRenderer* hull = bottom.Get();
  BoatManager* manager = BoatManager::instance;
  if (!hull || !manager) return;
  // The sprite name is "bottom" plus the state, for example "bottom3"; if no sprite is found, the
  // hull keeps its present one.
  if (auto sprite = manager->GetSprite("bottom" + std::to_string(GetBottomState()))) hull->SetSprite(sprite);
}

// Maps the box count to a hull sprite by thirds of the capacity. With a capacity of 30, 0 boxes
// give 1, 1 to 9 give 2, 10 to 19 give 3, 20 to 29 give 4, and 30 or more give
// BOTTOM_SPRITE_COUNT.
int32_t Boat::GetBottomState() const {
  const auto sailing = FrameworkEntry::GetModule<SailingManager>();
  const int32_t boxes = sailing ? sailing->GetCurTotalBoxNum() : 0;
  const DataCenterBoat* ship = records::Boat();
  const int32_t max = ship ? ship->GetBoxMax() : 0;
  // Tested before the capacity, so an empty ship gets state 1 even when the capacity is 0.
  if (boxes == 0) return 1;
  if (boxes >= max) return BOTTOM_SPRITE_COUNT;
  // Floats keep the thirds exact enough for capacities not divisible by 3: with 10, the first
  // limit is about 3.33, so 3 boxes give 2 and 4 give 3.
  const auto count = static_cast<float>(boxes);
  const auto capacity = static_cast<float>(max);
  if (count < capacity / 3) return 2;
  if (count < 2 * capacity / 3) return 3;
  return 4;
}

// States other than Formation and Sailing leave the animator's integer as it was.
void Boat::ChangeBoatState(EBoatState state) {
  engine::StateAnimator* animator = boatContent.Get();
  if (!animator) return;
  if (state == EBoatState::Formation)
    animator->SetInteger("boatState", 1);
  else if (state == EBoatState::Sailing)
    animator->SetInteger("boatState", 2);
}

// One axis is enough because BoatScale writes the same value to all three; without a node the
// scale counts as 1.
float Boat::CurrentScale() const {
  const engine::Transform* node = boatScale.Get();
  return node ? node->LocalScale().x : 1;
}

// Returns the lowest and highest camera x, symmetric about 0, followed by two zeros. A target of 0
// means the current scale. Each 0.1 of scale moves the signed value under fabs by 1 unit.
std::array<float, 4> Boat::GetMoveRestriction(float target) const {
  const float scale = target == 0 ? CurrentScale() : target;
  const float a = std::fabs(m_fMin + (scale - m_fScalMin) * 10);
  return {-a, a, 0, 0};
}

void Boat::BoatScale(float target, bool resctict, float moveTime) {
  engine::Transform* node = boatScale.Get();
  if (!node || node->LocalScale().x == target) return;
  const BoatManager* manager = BoatManager::instance;
  const BoatCamera* cameras = manager ? manager->boatCamera.Get() : nullptr;
  engine::Camera* boatCamera = cameras ? cameras->cameraBoat.Get() : nullptr;
  if (resctict && boatCamera) {
    // Limits are taken for the target scale, not the current one, so the camera heads for a place
    // that is valid once the zoom ends.
    const std::array<float, 4> limits = GetMoveRestriction(target);
    engine::Transform& boatTransform = boatCamera->GetObject().GetTransform();
    const float x = boatTransform.LocalPosition().x;
    // Signed distance back into the limits, 0 when already inside. With limits of -2 and 2 and x
    // at 3, it is 2 - 3 = -1.
    const float overhang = std::clamp(x, limits[0], limits[1]) - x;
    if (overhang != 0) {
      engine::TransformTween::LocalMoveX(boatTransform, x + overhang, moveTime);
      if (engine::Camera* sceneCamera = cameras->cameraScene.Get()) {
        engine::Transform& sceneTransform = sceneCamera->GetObject().GetTransform();
        // The scene camera moves by the same distance from its own position, not to the same x, so
        // the offset between the two cameras is kept.
        engine::TransformTween::LocalMoveX(sceneTransform, sceneTransform.LocalPosition().x + overhang,
                                           moveTime);
      }
    }
  }
  // The earlier zoom must stop first, or it would go on writing the scale over the new value.
  scaleTween_.Kill();
  if (moveTime <= 0) {
    node->SetLocalScale({target, target, target});
    return;
  }
  scaleTween_ = engine::TransformTween::Scale(*node, target, moveTime);
}

void Boat::ChangeTimePeriod() {
  const BoatManager* manager = BoatManager::instance;
  // Without a period manager the waves take the skin of period 0.
  const BoatTimePeriodManager* periods = manager ? manager->timePeriodManager.Get() : nullptr;
  const std::string skin(BoatTimePeriodManager::WaveSkin(periods ? periods->GetCurrentPeriod() : 0));
  for (engine::WorldSkeleton* wave : {upWaveSkeleton.Get(), downWaveSkeleton.Get()})
    if (wave) DynamicEffectManager::ChanageSkeletonSkin(wave, skin, "", false);
  engine::WorldSkeleton* sail = sailSkeleton.Get();
  const engine::AnimationState* state = sail ? sail->State() : nullptr;
  const auto current = state ? state->Current(0) : nullptr;
  // Plays the animation already on track 0 again by its name; a sail with nothing on that track is
  // left alone.
  if (current) DynamicEffectManager::Play(sail, current->Name(), true);
}

void Boat::PlayRoleAppearAnim(const std::vector<int32_t>& roleIds) {
  const BoatManager* manager = BoatManager::instance;
  BoatRoleManager* figures = manager ? manager->roleManager.Get() : nullptr;
  if (!figures) return;
  // Ids with no figure on the ship are skipped, and the rest still play.
  for (const int32_t roleId : roleIds)
    if (BoatRole* figure = figures->FindRole(roleId)) figure->PlayAppearAnimation();
}

}  // namespace tv
