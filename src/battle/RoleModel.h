#pragma once
// The animated figure of a crew member or monster: the component on the root of a figure template, whose
// skeleton (a WorldSkeleton, skeleton, animation state and renderer at once) sits on a child. It plays
// the named animations of EModelActAnim on track 0, flashes a tint through the renderer's overrides
// ("_FillColor", "_FillPhase": the figure's material offers a tint colour and its strength), faces left
// or right by the sign of the skeleton's x scale, and moves its own transform for the battle's attack
// and hit effects (start values from InitBattle; offsets from the runtime's random source).
//
// A colour flash ends by itself 0.5 s later (scaled time); a second flash within that time restarts the
// tint and adds its own reset, so the first reset still ends the second flash early. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/BattleEnums.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"

namespace tv {

class RoleModel : public engine::Behaviour {
 public:
  TV_CLASS(RoleModel, engine::Behaviour);

  static constexpr const char* kFillColor = "_FillColor";
  static constexpr const char* kFillPhase = "_FillPhase";
  static constexpr float kFlashPhase = 0.5f;
  static constexpr double kFlashSeconds = 0.5;

  // --- animations (nothing without a skeleton)
  // Plays on track 0 from its start, replacing the current one.
  void PlayRoleActAnim(EModelActAnim anim, bool loop);
  // Queues it on track 0 after the current one.
  void AddPlayRoleActAnim(EModelActAnim anim, bool loop, float delay);
  // Plays any named animation on track 0; null (and nothing changes) when the figure lacks it.
  std::shared_ptr<engine::TrackEntry> PlayAnim(std::string_view name, bool loop);
  // The figure has an animation of that name.
  bool HasAnim(std::string_view name) const;
  // Sets the skin without starting an animation. False (nothing changes) when the figure lacks it.
  bool ChangeSkin(const std::string& name);
  // Hides the slots "weapon" and "L_weapon".
  void HideWeapon();

  // --- drawing
  void SetSortLayer(const std::string& layerName);
  void SetSortingOrder(int32_t order);
  // The skeleton's x scale positive (TurnLeft) or negative (TurnRight), its magnitude kept.
  void TurnLeft();
  void TurnRight();
  void PlayRoleColorAnim(EModelColorAnim kind);
  void ResetColor();

  // --- battle movements (local position of the figure's root)
  void InitBattle(engine::Vector3 position);
  // d = |3 − distance to the battle centre| clamped to 0.2 … 0.45, plus a draw in ±0.15, thrown along the
  // line from the centre (dx ≤ 0 taken as 0.1, so a figure at the centre's x flies right).
  void CalculateScatterEndPos();
  void PlayDisorderMove();
  void PlayDisorderMoveBack();
  void PlayScatterMove();
  void PlayScatterMoveBack();

  void InitModel(int32_t id) { roleId = id; }

  engine::WorldSkeleton* Skeleton() const { return skeletonAnim.Get(); }

  engine::Ref<engine::WorldSkeleton> skeletonAnim;
  engine::Ref<engine::Renderer> meshRender;
  engine::Color colorDodge{1, 1, 1, 1};
  engine::Color colorHurt;
  engine::Color colorHeal;
  engine::Vector3 initPos;
  engine::Vector3 scatter_end_pos;
  int32_t roleId = 0;

 protected:
  // Finds the skeleton and its renderer among the figure's children and sets the flash colours.
  void Awake() override;
};

}  // namespace tv
