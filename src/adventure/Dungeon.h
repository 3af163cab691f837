#pragma once
// One dungeon (a row of the dungeon table) within its type: unlock, progress and the reward drawn before
// each battle. State is read afresh from the records on every call. Main loop only.
#include <cstdint>
#include <memory>
#include <string>

#include "adventure/DungeonCondition.h"
#include "adventure/DungeonRepeatRewardGroup.h"
#include "data/ConfigAdventure.h"
#include "engine/core/Runtime.h"
#include "framework/IntArray.h"
#include "framework/WeightsLibrary.h"

namespace tv {

class Dungeon {
 public:
  // Parses the conditions and both reward groups with their draw counts.
  Dungeon(int32_t index, std::shared_ptr<const ConfigDungeon> config);

  int32_t GetId() const { return mConfig->id; }
  const std::string& GetName() const { return mConfig->name; }
  int32_t GetIndex() const { return mIndex; }
  const ConfigDungeon& GetConfig() const { return *mConfig; }
  int32_t GetDungeonType() const { return mConfig->type; }
  int32_t GetEnemyId() const { return mConfig->enemyGroupId; }
  int32_t GetBattleMapId() const { return mConfig->mapId; }
  const IntRows& GetShowIcons() const { return mConfig->rewardIcons; }
  // The id is in the finished set.
  bool GetIsComplete() const;
  // The previous dungeon of the type is finished (none for the first), then every condition holds.
  bool GetCanChallenge() const;
  // Group one's draws merged with group two's, then the first-clear reward until finished.
  IntRows GetRewards(engine::Runtime& runtime = engine::Runtime::Current()) const;

  int32_t mIndex = 0;
  std::shared_ptr<const ConfigDungeon> mConfig;
  DungeonConditionGroup mCondition;
  DungeonRepeatRewardGroup mRewardsOne;
  WeightsLibrary mRewardsOneNums;
  DungeonRepeatRewardGroup mRewardsTwo;
  WeightsLibrary mRewardsTwoNums;
};

}  // namespace tv
