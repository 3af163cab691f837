#pragma once
// Event payloads of battles and challenges.
// Fields are public and read by handlers after casting; Create sets them from its arguments in field
// order unless a class says otherwise. A payload made by its constructor alone holds zeros and nones.
#include <cstdint>
#include <memory>

#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"

namespace tv {

class BattleResultEventArgs final : public GameEventArgsWithId<19> {
 public:
  static std::shared_ptr<BattleResultEventArgs> Create(EEnterBattleType enterType, int32_t subType,
                                                       int32_t battleResult) {
    auto e = std::make_shared<BattleResultEventArgs>();
    e->enterType = enterType;
    e->subType = subType;
    e->battleResult = battleResult;
    return e;
  }

  EEnterBattleType enterType{};
  int32_t subType = 0;
  int32_t battleResult = 0;
};

class DungeonCompleteEventArgs final : public GameEventArgsWithId<20> {
 public:
  static std::shared_ptr<DungeonCompleteEventArgs> Create(int32_t dungeonId) {
    auto e = std::make_shared<DungeonCompleteEventArgs>();
    e->mDungeonId = dungeonId;
    return e;
  }

  int32_t mDungeonId = 0;
};

class TrialsCompleteEventArgs final : public GameEventArgsWithId<21> {
 public:
  static std::shared_ptr<TrialsCompleteEventArgs> Create(int32_t stageId) {
    auto e = std::make_shared<TrialsCompleteEventArgs>();
    e->mStageId = stageId;
    return e;
  }

  int32_t mStageId = 0;
};

class MainStageCompleteEventArgs final : public GameEventArgsWithId<22> {
 public:
  static std::shared_ptr<MainStageCompleteEventArgs> Create(int32_t stageId) {
    auto e = std::make_shared<MainStageCompleteEventArgs>();
    e->mStageId = stageId;
    return e;
  }

  int32_t mStageId = 0;
};

}  // namespace tv
