#pragma once
// Dungeon progress (save record DataCenter_Dungeon, its own JSON): the dungeon levels won (id = type ×
// 10000 + level) and today's won challenges per dungeon type. The daily counts reset lazily: the first
// GetChallengedTimes after the reset moment ("dungeon_times_reset" hours after 00:00 UTC of the server
// day) clears and saves them; a record never changed is never reset. Main loop only.
#include <cstdint>
#include <string>

#include "data/DataStructBase.h"
#include "data/UtilJson.h"
#include "framework/DateTime.h"

namespace tv {

class DataCenterDungeon final : public DataStructBase {
 public:
  void Save() override;
  // Nothing stored keeps the current values; an unreadable text is logged and changes nothing.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_Dungeon; }

  // Today's count of the type (0 when absent); clears and saves every count first when they are stale.
  int32_t GetChallengedTimes(int32_t dungeonTypeId);
  // Count + 1 (created at 1), stamps the server time, saves.
  void UpdateChallengeTimes(int32_t dungeonTypeId);
  // Clears every count, stamps the server time, saves.
  void ResetChallengeTimes();
  bool GetIsComplete(int32_t dungeonId) const;
  // Not saved: the caller's next UpdateChallengeTimes saves.
  void CompleteDungeon(int32_t dungeonId);
  // The next reset stamp, computed afresh on every call.
  int32_t GetResetTime();
  int32_t GetRemainResetTime();
  int32_t GetLastUpdateTime() const { return mLastUpdateNumTime; }
  // The highest won id from type × 10000 to type × 10000 + 9999, or type × 10000 when none.
  int32_t GetMaxLevelByType(int32_t type) const;

  // "completeIds", "challengedTimes", "lastUpdateNumTime".
  std::string ToJson() const;

 private:
  bool GetIsNeedReset();

  UtilJson::IntSet mCompleteIds;
  // By dungeon type.
  UtilJson::IntMap mChallengedTimes;
  // Server seconds of the last change of the counts; 0 = never.
  int32_t mLastUpdateNumTime = 0;
  // Not saved: the last computed reset moment.
  DateTime mResetTime;
  int32_t mResetTimeStamp = 0;
};

}  // namespace tv
