/*
 * Joins one dungeon's table row with the player's records to answer whether it is finished,
 * whether it is open and what a battle would pay. The cells are parsed once at construction;
 * completion is looked up at each call.
 */
#include "adventure/Dungeon.h"

#include <utility>

#include "adventure/DungeonManager.h"
#include "data/DataCenter.h"
#include "data/DataCenterDungeon.h"
#include "framework/FrameworkEntry.h"
#include "framework/Util.h"

namespace tv {
namespace {

constexpr const char* kGroupOne = "重复奖励1";
constexpr const char* kGroupTwo = "重复奖励2";

}  // namespace

// The draw counts read mConfig, not the moved-from parameter, so mConfig must stay declared before
// them in the class.
Dungeon::Dungeon(int32_t index, std::shared_ptr<const ConfigDungeon> config)
    : mIndex(index),
      mConfig(std::move(config)),
      mRewardsOneNums(mConfig->rewardsOneNums, kGroupOne, mConfig->id),
      mRewardsTwoNums(mConfig->rewardsTwoNums, kGroupTwo, mConfig->id) {
  mCondition.Parse(mConfig->condition, mConfig->id);
  mRewardsOne.Parse(mConfig->rewardsOne, kGroupOne, mConfig->id);
  mRewardsTwo.Parse(mConfig->rewardsTwo, kGroupTwo, mConfig->id);
}

bool Dungeon::GetIsComplete() const {
  const DataCenter* centre = DataCenter::instance;
  return centre && centre->m_dataCenterDungeon && centre->m_dataCenterDungeon->GetIsComplete(GetId());
}

// The dungeon at index 2 first asks whether index 1 of its type is finished; index 0 skips that
// question.
bool Dungeon::GetCanChallenge() const {
  if (mIndex > 0 &&
      !FrameworkEntry::GetModule<DungeonManager>()->GetDungeonIsComplete(GetDungeonType(), mIndex - 1))
    return false;
  return mCondition.GetResult();
}

IntRows Dungeon::GetRewards(engine::Runtime& runtime) const {
  const int32_t countOne = mRewardsOneNums.Random(runtime);
  IntRows rewards = mRewardsOne.Draw(countOne, runtime);
  const int32_t countTwo = mRewardsTwoNums.Random(runtime);
  const IntRows rewardsTwo = mRewardsTwo.Draw(countTwo, runtime);
  rewards = Util::combAwardArray(rewards, rewardsTwo);
  // Must run before a win is recorded, or the first-clear reward is left out.
  if (!GetIsComplete()) rewards = Util::combAwardArray(rewards, mConfig->firstRewards);
  return rewards;
}

}  // namespace tv
