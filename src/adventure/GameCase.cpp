/*
 * Builds a case from its table row and answers what can follow it. The constructor parses the text
 * columns once, and a later Reset touches just the run state. The follow-up queries go through the
 * case manager, which reads completion from the player's record and hands out the other cases by
 * id.
 */
#include "adventure/GameCase.h"

#include "adventure/GameCaseManager.h"
#include "data/ConfigAdventure.h"
#include "framework/UtilString.h"

namespace tv {

GameCase::GameCase(const ConfigGameCase& row)
    : mCaseId(row.id),
      mName(row.name),
      mType(static_cast<EGameCaseType>(row.type)),
      mRepeatable(row.repeatable),
      mRubbleIconType(row.rudderIconType),
      mQuality(row.quality) {
  mTriggerCondition.Parse(mCaseId, row.triggerCondition, kTriggerFunctionName);
  mCompleteCondition.Parse(mCaseId, row.completeCondition, kCompleteFunctionName);
  mBranchCaseId = UtilString::SplitToInt(row.branchCaseId, ",");
  mPartGroup.Parse(mCaseId, row.parts);
  mEffectGroup.Parse(mCaseId, row.effects);
  mOutputGroup.Parse(mCaseId, row.outputs);
  mMapStyle = row.mapStyle;
  mMapPosition = UtilString::SplitToInt(row.mapPosition, ",");
  mOutputPosition = UtilString::SplitToInt(row.outputPosition, ",");
}

void GameCase::Reset() {
  // A result of 2 makes both condition groups fail, so a lost case could neither trigger nor
  // complete again without this.
  mBattleResult = 0;
  mState = EGameCaseResultState::NoResult;
  mPartGroup.Reset();
}

int32_t GameCase::GetCanTriggerBranchCase() const {
  if (!mBranchCaseId) return 0;
  GameCaseManager* manager = GameCaseManager::instance;
  if (!manager) return 0;
  for (const int32_t id : *mBranchCaseId) {
    if (manager->GetCaseIsComplete(id)) continue;
    // The lookup creates the branch from the table on first use and gives null for an id the table
    // lacks.
    const GameCase* branch = manager->GetGameCase(id);
    if (branch && branch->CanTrigger()) return id;
  }
  return 0;
}

bool GameCase::GetIsHaveUnfinishedBranch() const {
  if (!mBranchCaseId) return false;
  const GameCaseManager* manager = GameCaseManager::instance;
  // Without a manager a listed branch counts as unfinished; an empty list gives false.
  for (const int32_t id : *mBranchCaseId)
    if (!manager || !manager->GetCaseIsComplete(id)) return true;
  return false;
}

bool GameCase::GetIsUsePopupRewardsWindow() const {
  if (mType == EGameCaseType::Main || mType == EGameCaseType::Branch) return true;
  return mPartGroup.IsHaveBattlePart();
}

}  // namespace tv
