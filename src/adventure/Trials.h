#pragma once
// One trial stage: its table row (index = row position), its attribute bonuses, its star conditions and
// its stars as last judged. Progress is kept in DataCenterTrials; judging a win updates and saves it.
// Main loop only.
#include <cstdint>
#include <memory>
#include <vector>

#include "adventure/TrialsEffect.h"
#include "adventure/TrialsStarCondition.h"
#include "data/ConfigAdventure.h"
#include "framework/IntArray.h"

namespace tv {

class Trials {
 public:
  // Builds the bonuses and the star conditions of the row; mStar = the stored stars of the index.
  void Init(std::shared_ptr<const ConfigTrials> config, int32_t index);

  int32_t GetIndex() const { return mIndex; }
  int32_t GetId() const { return mConfig ? mConfig->id : 0; }
  // The stored result's length (DataCenterTrials::GetStar); 0 without a record.
  int32_t GetStar() const;
  // The stage's conditions in the order the stage gives them.
  const std::vector<std::shared_ptr<TrialsStarCondition>>& GetStarConditions() const {
    return mStarConditionGroup.mStarConditions;
  }
  const std::vector<TrialsEffect>& GetEffectList() const { return mEffectGroup.mEffectList; }
  // Index 0, or the stage before it is won.
  bool GetCanChallenge() const;
  // [effect id, value] of every bonus whose label group holds now; none when no bonus holds.
  IntRows GetAddEffect() const;
  // Judges a won battle: a stage without stars uses an attempt; a better result raises TotalStar by
  // the difference and becomes the stored one (a stage without a stored result stores even an empty
  // one); the stage counts as won; the record is saved once when anything changed. The new count.
  int32_t JudgeStar(const BattleResult& result);

  std::shared_ptr<const ConfigTrials> mConfig;
  TrialsEffectGroup mEffectGroup;
  int32_t mStar = 0;
  TrialsStarConditionGroup mStarConditionGroup;
  int32_t mIndex = 0;
};

}  // namespace tv
