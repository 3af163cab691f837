#pragma once
// One game case of the adventure or of the main tasks' guide, built from its row of the case table:
// trigger and complete conditions, the parts it runs in order, its effect and output rows and where the
// map draws it. Only the run state (battle result, result, part states) changes, and Reset sets it back
// each time the case starts; nothing of it is saved. The case manager owns every case for the whole run.
#include <cstdint>
#include <string>

#include "adventure/GameCaseCondition.h"
#include "adventure/GameCaseEffect.h"
#include "adventure/GameCasePart.h"
#include "framework/GameEnums.h"
#include "framework/IntArray.h"

namespace tv {

class ConfigGameCase;

enum class EGameCaseType : int32_t { Undefined = 0, Main = 1, Branch = 2, Ordinary = 3 };

class GameCase {
 public:
  static constexpr std::string_view kTriggerFunctionName = "触发条件";
  static constexpr std::string_view kCompleteFunctionName = "完成条件";

  explicit GameCase(const ConfigGameCase& row);
  GameCase(const GameCase&) = delete;
  GameCase& operator=(const GameCase&) = delete;

  // Battle result 0, result NoResult, every part back to its start.
  void Reset();
  bool CanTrigger() const { return mTriggerCondition.GetResult(); }
  bool CheckComplete() const { return mCompleteCondition.GetResult(); }
  // The first follow-up in row order that is open, exists and can trigger; 0 when none.
  int32_t GetCanTriggerBranchCase() const;
  // Some follow-up is not completed yet.
  bool GetIsHaveUnfinishedBranch() const;
  // Main and branch cases, and cases with a battle, show their rewards in the popup.
  bool GetIsUsePopupRewardsWindow() const;
  void RunPart() { mPartGroup.Run(); }
  bool GetAllPartsDone() const { return mPartGroup.GetAllPartsDone(); }
  EGameCasePartState GetCurrentPartState() const { return mPartGroup.GetCurrentPartState(); }
  bool GetRepeatable() const { return mRepeatable == 1; }
  void ExecuteSettlement() {}
  const IntRows& GetCaseEffects() const { return mEffectGroup.GetAllEffectData(); }
  const IntRows& GetCaseOutputs() const { return mOutputGroup.GetAllOutputs(); }
  int32_t GetQuality() const { return mQuality; }
  int32_t GetRubbleIconType() const { return mRubbleIconType; }
  // A building on the map: mapStyle is neither empty nor "0".
  bool HaveMapStyle() const { return !mMapStyle.empty() && mMapStyle != "0"; }

  int32_t mCaseId = 0;
  std::string mName;
  EGameCaseType mType = EGameCaseType::Undefined;
  int32_t mRepeatable = 0;
  GameCaseConditionGroup mTriggerCondition;
  int32_t mRubbleIconType = 0;
  int32_t mQuality = 0;
  GameCaseConditionGroup mCompleteCondition;
  IntArray mBranchCaseId;
  GameCasePartGroup mPartGroup;
  GameCaseEffectGroup mEffectGroup;
  GameCaseOutputGroup mOutputGroup;
  std::string mMapStyle;
  IntArray mMapPosition;
  IntArray mOutputPosition;
  // Set when the case is first drawn in a chapter, cleared when its appearing animation starts.
  bool mFirstTrigger = false;
  // 0 none, 1 won, 2 lost (the last battle of this run).
  int32_t mBattleResult = 0;
  EGameCaseResultState mState = EGameCaseResultState::NoResult;
};

}  // namespace tv
