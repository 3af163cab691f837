#pragma once
// One side's figure group in the battle scene: places the side's figures in its formation under
// transModelFather (the right group's object mirrors the left one, since all figures share the local
// scale (−k, k, k)) and plays what the whole side does: attack, dodge, hurt, effect animations, the skill
// owner's enlargement. Field defaults as listed; the scene may set others.
//
// Bad data: a side without a formation row for its size and type logs an error and stands without
// figures; a column or line past the offset tables takes offset 0 and slot 0; a figure that cannot be
// made is skipped with a warning. Timed steps run as invokes in scaled time. Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/RoleModel.h"
#include "data/ConfigBattle.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"

namespace tv {

class FighterController : public engine::Behaviour {
 public:
  TV_CLASS(FighterController, engine::Behaviour);
  static engine::FieldList Fields();

  // The layer the figures are put on.
  static constexpr const char* kBattleLayer = "Battle";

  void Init(const std::vector<int32_t>& ids, bool left, EFighterType type);
  // Column x offsets by the number of columns: 2 → (0.5, −0.5); 3 → (1, 0, −1); 4 → (1.5, 0.5, −0.5,
  // −1.5); else (0).
  static std::vector<float> ColumnOffsets(size_t columns);
  // The formation place of member i under the current row.
  engine::Vector3 FormationPosition(size_t index) const;

  void PlayFightAnim(EFighterAnim kind, bool isCrit);
  void PlaySkillAnim(EFighterSkillAnim kind);
  void PlayModelActAnim(EModelActAnim anim, bool loop);
  void PlayModelColorAnim(EModelColorAnim kind);
  // Remembers the id; a figure with it gets both tips (played "chufa" once) and is enlarged.
  void SetUseSkillRole(int32_t roleId, engine::WorldSkeleton* tip1, engine::WorldSkeleton* tip2);
  void ResetUseSkillRole();
  RoleModel* GetRoleModelById(int32_t roleId) const;

  // --- fields
  bool isLeft = true;
  EFighterType fighterType = EFighterType::None;
  engine::Ref<engine::Transform> transModelFather;
  std::vector<engine::Ref<RoleModel>> listRoleMode;
  bool isReady = false;
  float posYStart = -1;
  float posYDis = 1;
  float posXCenter = -1.5f;
  float posXDis = 1;
  int32_t columnMaxRole = 8;
  float posXDistance = 0;
  std::vector<float> listPosxArr;
  engine::Ref<engine::WorldSkeleton> skillEffectAnim;
  std::vector<int32_t> listRoleId;
  float roleModeScale = 0.68f;
  std::shared_ptr<const ConfigBattlePosition> configPos;
  std::vector<int32_t> arrPosYOrders{0, -1, 1, -2, 2, -3, 3, -4};
  int32_t curUseSkillRoleId = 0;
  engine::Ref<RoleModel> curUseSkillRoleModel;
  engine::Vector3 useSkillRoleModelScale;
  float useSkillRoleScale = 1.2f;

 private:
  engine::Transform& Father() { return transModelFather ? *transModelFather.Get() : GetTransform(); }
  void ForEachFigure(const std::function<void(RoleModel&)>& action) const;
  void Later(const char* name, double seconds, std::function<void(FighterController&)> step);

  engine::Ref<engine::WorldSkeleton> tip1_;
  engine::Ref<engine::WorldSkeleton> tip2_;
};

}  // namespace tv
