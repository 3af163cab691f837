#pragma once
// A dungeon's repeat-reward group, written as "propId,amount,weight;…", drawn by weight with replacement.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/IntArray.h"
#include "framework/UtilWeights.h"

namespace tv {

class DungeonRepeatReward final : public IWeights {
 public:
  DungeonRepeatReward(int32_t propId, int32_t propAmount, int32_t weights)
      : mPropId(propId), mPropAmount(propAmount), mWeights(weights) {}
  int32_t GetId() const override { return mPropId; }
  int32_t GetWeights() const override { return mWeights; }

  int32_t mPropId = 0;
  int32_t mPropAmount = 0;
  int32_t mWeights = 0;
};

class DungeonRepeatRewardGroup {
 public:
  // An empty text and entries shorter than three numbers are logged; such entries are skipped.
  void Parse(std::string_view data, std::string functionName, int32_t dungeonId);
  // `times` weighted draws; each adds [prop id, amount] to the result, summing amounts of one prop. An
  // empty group, or one whose weights sum to 0, adds nothing.
  IntRows Draw(int32_t times, engine::Runtime& runtime = engine::Runtime::Current()) const;

  std::vector<std::shared_ptr<IWeights>> mRewards;
  std::string mFunctionName;
  int32_t mDungeonId = 0;
};

}  // namespace tv
