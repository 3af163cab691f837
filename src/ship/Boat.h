#pragma once
// One ship model of the ship scene, an object template per stage: its rooms' crew figures, the hull
// sprite that shows how full the box pile is, the sail and bow-wave skeletons, the zoom node and the
// animator that plays the sailing or formation state. Hears the ship crew requests and the box events
// from its creation to its destruction. Main loop only.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/StateAnimator.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ship/BoatRoomManager.h"
#include "ship/ShipSceneEnums.h"

namespace tv {

class Boat : public engine::Behaviour {
 public:
  TV_CLASS(Boat, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr int32_t BOTTOM_SPRITE_COUNT = 5;

  // Rooms and figures, the hull sprite and the sail's speed events.
  void InitBoat();
  // Hull sprite "bottom" + GetBottomState.
  void RefreshBottom();
  // 1 without boxes, 5 at the capacity or more, else 2, 3 or 4 by thirds of the capacity.
  int32_t GetBottomState() const;
  // The animator's "boatState": 1 Formation, 2 Sailing; other values change nothing.
  void ChangeBoatState(EBoatState state);
  // The zoom node towards target over moveTime (nothing when already there); with resctict both cameras
  // first move sideways back inside the pan limits of the target scale.
  void BoatScale(float target, bool resctict, float moveTime);
  // Pan limits of the ship camera's local position at the ship scale (0: the current one): min x, max x,
  // min y, max y.
  std::array<float, 4> GetMoveRestriction(float target) const;
  // The zoom node's x scale; 1 without one.
  float CurrentScale() const;
  // The wave skins of the day cycle's current period, then the sail's current animation again.
  void ChangeTimePeriod();
  // The appear effect on every figure of these crew ids.
  void PlayRoleAppearAnim(const std::vector<int32_t>& roleIds);

  void OnBoatChangeAI(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnBoatStopCurrentAI(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnBoxCountChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  int32_t Stage = 0;
  engine::Ref<BoatRoomManager> boatRoomManager;
  engine::Ref<engine::Transform> boat;
  engine::Ref<engine::Transform> box;
  engine::Ref<engine::SpriteRenderer> bottom;
  engine::Ref<engine::WorldSkeleton> sailSkeleton;
  engine::Ref<engine::WorldSkeleton> upWaveSkeleton;
  engine::Ref<engine::WorldSkeleton> downWaveSkeleton;
  engine::Ref<engine::Transform> boatScale;
  engine::Ref<engine::StateAnimator> boatContent;
  float maxScale = 2;
  float minScale = 1;
  float m_fMin = 3;
  float m_fScalMin = 0.8f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Subscribe(bool on);
  engine::Tween scaleTween_;
};

}  // namespace tv
