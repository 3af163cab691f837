#pragma once
// The challenge dungeon module (created on first request): the dungeon types and their dungeons built
// from the two dungeon tables at Init, the questions the dungeon screens ask, the battle request and the
// record of its outcome, and the types' red dots. Its lists change only in Init; Dungeon and DungeonType
// handles stay valid until the next Init. Main loop only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "adventure/Dungeon.h"
#include "adventure/DungeonType.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/GameEventArgs.h"
#include "framework/OrderedMap.h"

namespace tv {

class BattleResult;

class DungeonManager final : public FrameworkModule {
 public:
  TV_CLASS(DungeonManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  // Drops the feature-unlock subscription while the event bus still exists.
  void Shutdown() override;

  // Builds the types and dungeons (nothing when either table is missing or empty), subscribes to
  // feature unlocks and registers one red-dot check per type. Type ids outside 1 to 3 are logged and
  // not built.
  void Init();
  // "Adventure/AdventureHallItem_" + id for every type.
  void InitRedDotCheck();

  std::shared_ptr<DungeonType> GetDungeonTypeById(int32_t typeId) const;
  // Empty for a type without dungeons (an empty list is added for it).
  const std::vector<std::shared_ptr<Dungeon>>& GetDungeonListByType(int32_t typeId);
  const std::vector<std::shared_ptr<DungeonType>>& GetDungeonTypeList() const { return mDungeonTypes; }
  // False beyond the list.
  bool GetDungeonIsComplete(int32_t typeId, int32_t index);
  // The first unfinished index; 0 when every one is finished or there is none.
  int32_t GetNotCompleteDungeonIndex(int32_t typeId);
  // The finished dungeon with the highest index; null when none is.
  std::shared_ptr<const ConfigDungeon> GetLatestCompleteDungeonConfig(int32_t typeId);
  // Daily limit minus today's attempts, not below 0; 0 for an unknown type.
  int32_t GetChallengeTimesRemaining(int32_t typeId) const;

  // The refusals (empty captain room, no attempts left) in the confirm window; otherwise the battle with
  // the drawn reward, the ship hidden first. True when the battle was requested.
  bool Challenge(const Dungeon& dungeon, std::function<void(const BattleResult&)> callBack);
  // The record of a finished battle: a win finishes the dungeon, uses an attempt (saved) and fires
  // DungeonCompleteEventArgs; a loss changes nothing. Either is reported to analytics.
  void RecordBattleResult(const Dungeon& dungeon, const BattleResult& result);

  // In type-table order.
  std::vector<std::shared_ptr<DungeonType>> mDungeonTypes;
  OrderedMap<int32_t, std::vector<std::shared_ptr<Dungeon>>> mDungeonOfTypeDic;

 private:
  void OnFunctionUnlock(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  bool mIsSubscribed = false;
};

}  // namespace tv
