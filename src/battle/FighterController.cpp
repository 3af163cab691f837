/*
 * Runs one side's figures through a battle. Init picks the formation row for the side's size and
 * type, loads a figure per member and places it; it comes first, since the other methods work on
 * the figures, row and column offsets it stores. SetUseSkillRole marks and enlarges a skill owner
 * ahead of PlayFightAnim, whose attack is a chain of delayed steps that ends by resetting that
 * owner. Moves of the whole group act on the father transform, while poses and colours go to each
 * figure still alive.
 */
#include "battle/FighterController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/BattleUtil.h"
#include "battle/RoleLoaderManager.h"
#include "data/ConfigTables.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "ui/DynamicEffectManager.h"
#include "ui/MonoExtension.h"

namespace tv {

namespace {
constexpr float kAttackForwardZ = -10;
constexpr float kDodgePunch = 0.2f;
constexpr float kHurtPunch = 0.4f;
constexpr int32_t kPunchVibrato = 3;
constexpr float kPunchElasticity = 1;
constexpr float kTipZFront = 0.5f;
constexpr float kTipZBack = -0.01f;
constexpr const char* kTipAnimation = "chufa";

// Reads the position and writes it back with only z changed, so the x that a move has reached is
// kept.
void SetLocalZ(engine::Transform& transform, float z) {
  engine::Vector3 position = transform.LocalPosition();
  position.z = z;
  transform.SetLocalPosition(position);
}
}  // namespace

engine::FieldList FighterController::Fields() {
  using C = FighterController;
  return engine::FieldsOf<C>()
      .Field("isLeft", &C::isLeft)
      .Field("transModelFather", &C::transModelFather)
      .Field("posYStart", &C::posYStart)
      .Field("posYDis", &C::posYDis)
      .Field("posXCenter", &C::posXCenter)
      .Field("posXDis", &C::posXDis)
      .Field("columnMaxRole", &C::columnMaxRole)
      .Field("skillEffectAnim", &C::skillEffectAnim)
      .Field("roleModeScale", &C::roleModeScale)
      .Field("useSkillRoleScale", &C::useSkillRoleScale);
}

// The list is never empty, which Init relies on when it reads the first offset. The largest offset
// comes first, so column 0 has the highest local x.
std::vector<float> FighterController::ColumnOffsets(size_t columns) {
  switch (columns) {
    case 2:
      return {0.5f, -0.5f};
    case 3:
      return {1.0f, 0.0f, -1.0f};
    case 4:
      return {1.5f, 0.5f, -0.5f, -1.5f};
    default:
      return {0.0f};
  }
}

// The row is looked up by ids.size(), counting members whose figure later fails to load. isReady
// is set on both exits, so a side without a row also reports ready.
void FighterController::Init(const std::vector<int32_t>& ids, bool left, EFighterType type) {
  isLeft = left;
  fighterType = type;
  listRoleId = ids;
  listRoleMode.clear();
  const ConfigTables* tables = ConfigTables::Current();
  configPos = tables ? tables->battlePositionList.GetBattlePosition(static_cast<int32_t>(ids.size()),
                                                                    static_cast<int32_t>(type))
                     : nullptr;
  if (!configPos) {
    engine::Log::Error("FighterController: no battle_position row for " + std::to_string(ids.size()) +
                       " members of type " + std::to_string(static_cast<int32_t>(type)) +
                       "; the side stands without figures");
    listPosxArr = ColumnOffsets(0);
    posXDistance = -posXCenter;
    isReady = true;
    return;
  }
  const float modelScale = configPos->modelScale;
  listPosxArr = ColumnOffsets(configPos->listColumn.size());
  // Reach from the centre to column 0, at least 0.2 of a column step; a Boss takes one whole step
  // whatever its columns. With the field defaults and a row scale of 1, two columns give -(-1.5 +
  // 0.5) = 1, one column gives 1.3 and a Boss 0.5.
  const float reach = type == EFighterType::Boss ? posXDis * modelScale
                                                 : std::max(listPosxArr[0], 0.2f) * posXDis * modelScale;
  posXDistance = -(posXCenter + reach);

  RoleLoaderManager* loader = RoleLoaderManager::instance;
  const float k = roleModeScale * modelScale;
  for (size_t i = 0; i < ids.size(); ++i) {
    RoleModel* model = loader ? loader->LoadRoleModel(ids[i], &Father()) : nullptr;
    if (!model) {
      engine::Log::Warning("FighterController: no figure for " + std::to_string(ids[i]) + "; it is left out");
      continue;
    }
    model->GetTransform().SetLocalScale({-k, k, k});
    // The index is the member's place in ids, not in listRoleMode, so a member left out leaves a
    // gap and the others keep their places.
    const engine::Vector3 position = FormationPosition(i);
    model->GetTransform().SetLocalPosition(position);
    MonoExtension::SetLayer(model->GetObject(), kBattleLayer);
    model->InitBattle(position);
    listRoleMode.emplace_back(model);
  }
  isReady = true;
}

engine::Vector3 FighterController::FormationPosition(size_t index) const {
  const std::vector<int32_t> none;
  const std::vector<int32_t>& columns = configPos ? configPos->listColumn : none;
  const float modelScale = configPos ? configPos->modelScale : 1.0f;
  // Past all columns (or without a row): column 0, line 0.
  size_t column = 0;
  size_t line = 0;
  size_t sum = 0;
  for (size_t c = 0; c < columns.size(); ++c) {
    // A negative count is taken as an empty column, so it cannot wrap round to a huge size_t.
    const size_t count = static_cast<size_t>(std::max(columns[c], 0));
    if (index < sum + count) {
      column = c;
      line = index - sum;
      break;
    }
    sum += count;
  }
  // A line past the slot table takes slot 0.
  const size_t slot = line < arrPosYOrders.size() ? line : 0;
  const float order = slot < arrPosYOrders.size() ? static_cast<float>(arrPosYOrders[slot]) : 0.0f;
  const int32_t inColumn = column < columns.size() ? columns[column] : 0;
  // The half step down centres odd and even columns on the same height: at scale 1 three members
  // stand at -1.5, -2.5 and -0.5, two at -1 and -2, both averaging -1.5.
  const float y0 = inColumn % 2 != 0 ? posYStart - 0.5f * posYDis : posYStart;
  const float offset = column < listPosxArr.size() ? listPosxArr[column] : 0.0f;
  const float x = posXCenter + offset * posXDis * modelScale;
  const float y = y0 + modelScale * posYDis * order;
  // The slot order weighs ten times the column, so lower figures get a smaller z and the column
  // only separates figures of the same slot.
  const float z = static_cast<float>(column) * 0.01f + order * 0.1f + 1.0f;
  return {x, y, z};
}

void FighterController::ForEachFigure(const std::function<void(RoleModel&)>& action) const {
  for (const auto& figure : listRoleMode)
    if (RoleModel* model = figure.Get()) action(*model);
}

void FighterController::Later(const char* name, double seconds,
                              std::function<void(FighterController&)> step) {
  // The step holds a Ref instead of this, so it does nothing when the controller is gone by the
  // time it runs.
  const engine::Ref<FighterController> self(this);
  Invoke(
      name,
      [self, step = std::move(step)] {
        if (FighterController* controller = self.Get()) step(*controller);
      },
      seconds);
}

void FighterController::PlayFightAnim(EFighterAnim kind, bool isCrit) {
  engine::Transform& father = Father();
  const float side = isLeft ? -1.0f : 1.0f;
  switch (kind) {
    // Delays are all counted from this call, so each later step adds up the durations before it:
    // forward, strike, back, then idle.
    case EFighterAnim::Attack: {
      SetLocalZ(father, kAttackForwardZ);
      // The plain pointer is used only while ForEachFigure runs here; the AttackHit step resolves
      // the Ref again because the figure may be gone by then.
      const RoleModel* owner = curUseSkillRoleModel.Get();
      ForEachFigure([owner](RoleModel& model) {
        if (&model != owner) model.PlayRoleActAnim(EModelActAnim::qianjin, false);
      });
      engine::TransformTween::LocalMoveX(father, BattleUtil::fighter_distance_total,
                                         BattleUtil::t_attack_move);
      ForEachFigure([](RoleModel& model) { model.PlayDisorderMove(); });
      Later("AttackHit", BattleUtil::t_attack_move, [isCrit](FighterController& self) {
        const RoleModel* skillOwner = self.curUseSkillRoleModel.Get();
        self.ForEachFigure([skillOwner](RoleModel& model) {
          model.PlayRoleActAnim(&model == skillOwner ? EModelActAnim::attack2 : EModelActAnim::attack4,
                                false);
        });
        self.GetRuntime().Service<engine::AudioManager>().PlaySound(isCrit ? "battle_attack_crit"
                                                                           : "battle_attack_normal");
      });
      Later("AttackBack", BattleUtil::t_attack_move + BattleUtil::t_attack, [](FighterController& self) {
        self.ForEachFigure([](RoleModel& model) {
          model.PlayRoleActAnim(EModelActAnim::houtui, false);
          model.PlayDisorderMoveBack();
        });
        engine::TransformTween::LocalMoveX(self.Father(), 0, BattleUtil::t_attac_move_back);
      });
      // The father's z returns to 0 only after the way back, and the owner stays enlarged until
      // then too.
      Later("AttackEnd", BattleUtil::t_attack_move + BattleUtil::t_attack + BattleUtil::t_attac_move_back,
            [](FighterController& self) {
              self.PlayModelActAnim(EModelActAnim::idle1, true);
              SetLocalZ(self.Father(), 0);
              self.ResetUseSkillRole();
            });
      break;
    }
    case EFighterAnim::Dodge:
      PlayModelColorAnim(EModelColorAnim::Color_Dodge);
      engine::TransformTween::PunchPosition(father, {side * kDodgePunch, 0, 0}, BattleUtil::t_dodge,
                                            kPunchVibrato, kPunchElasticity);
      Later("DodgeEnd", BattleUtil::t_dodge,
            [](FighterController& self) { self.PlayModelActAnim(EModelActAnim::idle1, true); });
      break;
    case EFighterAnim::HurtNormal:
      engine::TransformTween::PunchPosition(father, {side * kHurtPunch, 0, 0}, BattleUtil::t_hurt_normal,
                                            kPunchVibrato, kPunchElasticity);
      PlayModelColorAnim(EModelColorAnim::Color_Hurt);
      break;
    case EFighterAnim::HurtCrit:
      ForEachFigure([](RoleModel& model) {
        model.PlayRoleColorAnim(EModelColorAnim::Color_Hurt);
        model.PlayScatterMove();
      });
      // The figures start back after one t_hurt_crit_move and go idle after two, leaving the same
      // time for each way.
      Later("CritBack", BattleUtil::t_hurt_crit_move, [](FighterController& self) {
        self.ForEachFigure([](RoleModel& model) { model.PlayScatterMoveBack(); });
      });
      Later("CritEnd", 2 * BattleUtil::t_hurt_crit_move,
            [](FighterController& self) { self.PlayModelActAnim(EModelActAnim::idle1, true); });
      break;
  }
}

void FighterController::PlaySkillAnim(EFighterSkillAnim kind) {
  engine::WorldSkeleton* effect = skillEffectAnim.Get();
  const char* name = FighterSkillAnimName(kind);
  // Checked before the object is switched on, so a missing animation leaves the effect object as
  // it was.
  if (!effect || !effect->Data() || !effect->Data()->FindAnimation(name)) {
    engine::Log::Warning(std::string("FighterController: no effect animation \"") + name + "\" on the side");
    return;
  }
  effect->GetObject().SetActive(true);
  // The finish callback may outlive the effect, so it holds a Ref and hides the object only if it
  // still exists.
  const engine::Ref<engine::WorldSkeleton> shown(effect);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(effect, name, [shown] {
    if (engine::WorldSkeleton* skeleton = shown.Get()) skeleton->GetObject().SetActive(false);
  });
}

void FighterController::PlayModelActAnim(EModelActAnim anim, bool loop) {
  ForEachFigure([anim, loop](RoleModel& model) { model.PlayRoleActAnim(anim, loop); });
}

void FighterController::PlayModelColorAnim(EModelColorAnim kind) {
  ForEachFigure([kind](RoleModel& model) { model.PlayRoleColorAnim(kind); });
}

// The id and tips are stored before the figure is looked up, so ResetUseSkillRole clears them even
// when no figure matches. Reset the previous owner first: a second call on an enlarged figure
// would save the enlarged scale as its normal one.
void FighterController::SetUseSkillRole(int32_t roleId, engine::WorldSkeleton* tip1,
                                        engine::WorldSkeleton* tip2) {
  curUseSkillRoleId = roleId;
  tip1_ = engine::Ref<engine::WorldSkeleton>(tip1);
  tip2_ = engine::Ref<engine::WorldSkeleton>(tip2);
  RoleModel* model = GetRoleModelById(roleId);
  if (!model) return;
  // Tips take the skeleton's scale, so they also grow with a monster whose skeleton the loader
  // doubled.
  const engine::Vector3 skeletonScale =
      model->Skeleton() ? model->Skeleton()->GetTransform().LocalScale() : engine::Vector3::One();
  for (auto [tip, z] : {std::pair{tip1, kTipZFront}, std::pair{tip2, kTipZBack}}) {
    if (!tip) continue;
    engine::Transform& transform = tip->GetTransform();
    transform.SetParent(&model->GetTransform(), engine::KeepWorld::No);
    transform.SetLocalPosition({0, 0, z});
    transform.SetLocalScale(skeletonScale);
    tip->GetObject().SetActive(true);
    DynamicEffectManager::Play(tip, kTipAnimation, false);
  }
  curUseSkillRoleModel = engine::Ref<RoleModel>(model);
  // Saved before enlarging, since the reset restores this exact value; a default scale of 0.68
  // becomes 0.816.
  useSkillRoleModelScale = model->GetTransform().LocalScale();
  model->GetTransform().SetLocalScale(useSkillRoleModelScale * useSkillRoleScale);
}

// Id 0 means no owner, which makes a repeated call do nothing. The tips are only hidden and stay
// parented to the figure.
void FighterController::ResetUseSkillRole() {
  if (curUseSkillRoleId == 0) return;
  if (RoleModel* model = curUseSkillRoleModel.Get())
    model->GetTransform().SetLocalScale(useSkillRoleModelScale);
  curUseSkillRoleId = 0;
  curUseSkillRoleModel = {};
  for (const auto& tip : {tip1_, tip2_})
    if (engine::WorldSkeleton* skeleton = tip.Get()) skeleton->GetObject().SetActive(false);
}

// With duplicate ids the first living figure in member order is returned.
RoleModel* FighterController::GetRoleModelById(int32_t roleId) const {
  for (const auto& figure : listRoleMode)
    if (RoleModel* model = figure.Get(); model && model->roleId == roleId) return model;
  return nullptr;
}

}  // namespace tv
