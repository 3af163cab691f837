/*
 * Turns a dungeon's reward text into weighted entries and draws props from them. Parse replaces
 * the whole list and keeps the function name and dungeon id, which Draw passes to the weighted
 * picker along with the list. Draw leaves the group unchanged, so the same entry can come up
 * again.
 */
#include "adventure/DungeonRepeatRewardGroup.h"

#include <utility>

#include "framework/Log.h"
#include "framework/UtilString.h"

namespace tv {

void DungeonRepeatRewardGroup::Parse(std::string_view data, std::string functionName, int32_t dungeonId) {
  mFunctionName = std::move(functionName);
  mDungeonId = dungeonId;
  mRewards.clear();
  const IntRows rows = UtilString::SplitStrToIntArr2(data, ";", ",");
  if (!rows) {
    Log::Error("[挑战副本] {0}配置格式错误 编号:{1}", mFunctionName, mDungeonId);
    return;
  }
  for (const IntArray& row : *rows) {
    if (!row) continue;
    if (row->size() < 3) {
      Log::Error("[挑战副本] {0}配置格式错误 :[有数据列长度不足] 编号:{1}", mFunctionName, mDungeonId);
      continue;
    }
    mRewards.push_back(std::make_shared<DungeonRepeatReward>((*row)[0], (*row)[1], (*row)[2]));
  }
}

IntRows DungeonRepeatRewardGroup::Draw(int32_t times, engine::Runtime& runtime) const {
  IntRows result;
  for (int32_t draw = 0; draw < times; ++draw) {
    const int32_t index = UtilWeights::GetRandomIndex(mRewards, mFunctionName, mDungeonId, runtime);
    // An empty group, or one whose weights sum to 0, reaches no entry.
    if (index < 0) break;
    // Parse stores DungeonRepeatReward objects, and this downcast relies on nothing else being put
    // into the public list.
    const auto& reward = static_cast<const DungeonRepeatReward&>(*mRewards[static_cast<size_t>(index)]);
    // The result stays null until a draw succeeds, so zero times or an empty group returns null,
    // not an empty list.
    if (!result) result.emplace();
    bool merged = false;
    // Two draws of prop 7 with amount 10 leave the single row [7, 20].
    for (IntArray& entry : *result)
      if (entry && (*entry)[0] == reward.mPropId) {
        // Summed wide and narrowed as a 32-bit sum wraps.
        (*entry)[1] = static_cast<int32_t>(static_cast<int64_t>((*entry)[1]) + reward.mPropAmount);
        merged = true;
        break;
      }
    if (!merged) result->push_back(std::vector<int32_t>{reward.mPropId, reward.mPropAmount});
  }
  return result;
}

}  // namespace tv
