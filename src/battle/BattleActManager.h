#pragma once
// The playback of a computed battle, one per battle scene (`BattleActManager::instance`): EnterBattle sets
// the scene up (background, both figure groups, the HUD), StartBattle runs the HUD's start banner and then
// the playback, which replays the record half-round by half-round with the HUD's numbers and the figures'
// animations, plays the end animations and opens the result screen. Nothing is computed here: every
// number comes from the record. Every wait is in scaled time, so the HUD's speed setting shortens it.
//
// The result screen opens once per battle: at the end of the playback or on a skip (StopBattleAct stops
// both playback routines), whichever comes first. Without a HUD the playback runs on its own; without a
// result screen the loading window returns at once with the outcome. Main loop only.
#include <cstdint>
#include <string>

#include "battle/BattleEnums.h"
#include "battle/DataBattle.h"
#include "battle/FighterController.h"
#include "battle/UIBattleWindow.h"
#include "data/ConfigEnums.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class BattleActManager : public SingletonGameObject<BattleActManager> {
 public:
  TV_CLASS(BattleActManager, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kSceneFolder = "Battle/Scene/";

  // The background's local scale for a screen: (10 s, 20 s, 0), s = 1 below a width / height of 0.5,
  // else 2 × width / height.
  static engine::Vector3 BackgroundScale(engine::Vector2Int screen);

  void EnterBattle(const DataBattle& record);
  void StartBattle();
  // Started by the HUD when its start banner ends.
  void StartActBattle();
  void StopBattleAct();
  // Opens the result screen with the record, once per battle.
  void ShowResult();
  void QuitBattle() {}

  // Shows a record of an effect or buff for the side; true for effects 10, 11, 14, 15, 16 and 19.
  bool ActBuffTake(bool isLeft, const DataBuffTake& record);
  void ActBuffAdd_2(bool isLeft, const DataBuffTake& record);
  void RemoveDebuffAnim(bool isLeft, ESkillEffect effect);
  void PlayUseSkillTip(bool isLeft, int32_t roleId);

  FighterController* Group(bool isLeft) const { return (isLeft ? leftController : rightController).Get(); }
  bool IsResultShown() const { return resultShown; }

  // --- fields
  DataBattle dataBattle;
  engine::Ref<FighterController> leftController;
  engine::Ref<FighterController> rightController;
  bool isReady = false;
  engine::Ref<engine::Camera> battleCamera;
  engine::Ref<engine::WorldSkeleton> skillTipAnim1;
  engine::Ref<engine::WorldSkeleton> skillTipAnim2;
  int32_t dataRound = -1;  // index of the half-round being shown
  engine::Ref<FighterController> tempAttack;
  engine::Ref<FighterController> tempDefend;
  engine::Ref<UIBattleWindow> winBattle;
  std::string defultSceneName = "battlescene0";

 private:
  engine::Routine PlayBattle();
  engine::Routine PlayRound(size_t index);
  UIBattleWindow* Hud() const { return winBattle.Get(); }
  bool IsLose() const;
  void Sound(const char* cue);
  void ShowSkillName(bool isLeft, int32_t skillId, int32_t roleId);
  // The side the attack aimed at dodged, or took the attack's hit.
  void ShowDodge(bool targetLeft);
  void ShowHit(bool targetLeft, const DataAttack& attack);
  void PlayEndAnimations();

  engine::RoutineHandle actRoutine;
  engine::RoutineHandle roundRoutine;
  bool resultShown = false;
};

}  // namespace tv
