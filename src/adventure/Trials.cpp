/*
 * Ties one stage's table row to the player's stored trial record. Init parses the row's bonuses
 * and star conditions; GetStar and GetCanChallenge read the record afresh on each call, while
 * mStar keeps the count from Init or from the last better result.
 */
#include "adventure/Trials.h"

#include <utility>

#include "data/DataCenterTrials.h"
#include "data/PlayerRecords.h"

namespace tv {

void Trials::Init(std::shared_ptr<const ConfigTrials> config, int32_t index) {
  mConfig = std::move(config);
  mIndex = index;
  if (mConfig) {
    mEffectGroup.Parse(mConfig->id, mConfig->effect, mConfig->effectCondition);
    mStarConditionGroup.Parse(mConfig->id, mConfig->starCondition);
  }
  mStar = GetStar();
}

int32_t Trials::GetStar() const {
  const DataCenterTrials* record = records::Trials();
  return record ? record->GetStar(mIndex) : 0;
}

bool Trials::GetCanChallenge() const {
  if (mIndex == 0) return true;
  const DataCenterTrials* record = records::Trials();
  return record && record->GetIsComplete(mIndex - 1);
}

IntRows Trials::GetAddEffect() const {
  std::vector<IntArray> pairs;
  for (const TrialsEffect& bonus : GetEffectList())
    if (bonus.GetIsHave()) pairs.emplace_back(bonus.addEffectArr);
  if (pairs.empty()) return std::nullopt;
  return pairs;
}

int32_t Trials::JudgeStar(const BattleResult& result) {
  DataCenterTrials* record = records::Trials();
  const std::vector<int32_t> satisfied = mStarConditionGroup.GetSatisfiedIds(result);
  const auto count = static_cast<int32_t>(satisfied.size());
  if (!record) return count;
  bool changed = false;
  // Tested before mStar is updated below, so the first win with stars still counts as an attempt,
  // and so does each further win while the stage has none.
  if (mStar <= 0) {
    record->UpdateChallengedTimes();
    changed = true;
  }
  const bool hasStored = mIndex >= 0 && static_cast<size_t>(mIndex) < record->mStarList.size();
  const int32_t stored = record->GetStar(mIndex);
  const bool better = count > stored;
  if (better) {
    // Only the gain is added: going from 1 stored star to 3 adds 2, so stars already in the total
    // are not counted twice.
    record->AddStar(count - stored);
    mStar = count;
    changed = true;
  }
  // Complete replaces the stage's list: a result that is not better passes the stored one back.
  const std::vector<int32_t> kept =
      better || !hasStored ? satisfied : record->mStarList[static_cast<size_t>(mIndex)];
  record->Complete(mIndex, kept);
  if (changed) record->Save();
  return count;
}

}  // namespace tv
