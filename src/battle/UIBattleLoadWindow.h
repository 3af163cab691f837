#pragma once
// The loading window that starts every battle and carries the player back: ShowWindow builds both sides,
// computes the whole battle while the window covers the screen (inside the call, with the runtime's random
// source), loads the scene "Battle" and hands the record to its playback; ShowWindowReturn loads "Lobby",
// calls the caller back with a copy of the outcome and then runs the jump once. A hand swings while the
// window shows. Windows outlive scene loads; the routines run on this window.
//
// Every game battle fights with the ship's main formation (DataCenterBoat::GetAllRoleIds). An enemy group
// without a row answers Fail inside the call and shows nothing. A battle scene without a playback manager
// logs an error and returns to the lobby with a Fail outcome (the callback runs once).
//
// Template fields (besides UIWindow's): txtProgress, imgHand (paths).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/DataBattle.h"
#include "battle/DataBattleParam.h"
#include "battle/Fighter.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBattleLoadWindow : public UIWindow {
 public:
  TV_CLASS(UIBattleLoadWindow, UIWindow);
  static engine::FieldList Fields();

  using BattleCallBack = std::function<void(const BattleResult&)>;
  using JumpCallBack = std::function<void()>;

  static constexpr const char* kBattleScene = "Battle";
  static constexpr const char* kLobbyScene = "Lobby";
  static constexpr float kStepSeconds = 0.25f;
  static constexpr float kSwingSeconds = 0.5f;

  // The entry of every game battle.
  void ShowWindow(const DataBattleParam& param);
  // The entry of test battles, with two ready sides.
  void ShowWindow(EEnterBattleType type, std::shared_ptr<Fighter> left, std::shared_ptr<Fighter> right,
                  BattleCallBack callBack, const std::string& sceneName, IntRows rewardRows,
                  const std::string& note);
  // Called by the result screen: back to the lobby, the callback, then the jump.
  void ShowWindowReturn(const BattleResult& result, JumpCallBack jump);

  // --- template
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Image> imgHand;
  // --- state
  std::shared_ptr<Fighter> fighterOffend;
  std::shared_ptr<Fighter> fighterDefend;
  std::string battleSceneName;
  EEnterBattleType enterType = EEnterBattleType::None;
  IntRows reward;
  std::string effectNote;
  DataBattle dataBattle;
  BattleCallBack battleCallBack;
  bool isPlayHand = false;
  int32_t curDuration = 1;
  float curAngle = 0;
  JumpCallBack m_jumpCallBack;
  DataBattleParam dataBattleParam;
  BattleResult mBattleResult;

 protected:
  void Update() override;

 private:
  void SetProgress(const char* text);
  void StartLoading();
  engine::Routine Loading();
  engine::Routine Returning();
  // No playback manager: the lobby again with a Fail outcome.
  void ReturnFailed();
};

}  // namespace tv
