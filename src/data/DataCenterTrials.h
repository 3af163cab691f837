#pragma once
// Crew-trial progress (save record DataCenter_Trials, saved whole: "TotalStar" first, then the public
// fields below): stars earned, the highest cleared stage, the star conditions met per stage, the last
// claimed star reward and today's challenge count. The count resets lazily: the first
// GetChallengedTimes after the reset moment ("trials_times_reset" hours after 00:00 UTC of the server
// day) clears and saves it; a record never changed is never reset. The reset moment is kept while it
// lies ahead. Main loop only.
#include <cstdint>
#include <vector>

#include "data/DataStructBase.h"
#include "framework/DateTime.h"

namespace tv {

class DataCenterTrials final : public DataStructAuto<DataCenterTrials> {
 public:
  static RecordFieldList<DataCenterTrials> Fields();

  // The generic load: a readable text replaces the six saved fields (absent members take a new
  // record's values); nothing stored or an unreadable text changes nothing.
  void Load() override { LoadFields(); }
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_Trials; }

  int32_t TotalStar() const { return mTotalStar; }
  void SetTotalStar(int32_t totalStar) { mTotalStar = totalStar; }
  void AddStar(int32_t star);

  // The next stage to play: 0 when none is cleared, else mCompleteIndex + 1.
  int32_t GetCurProgressIndex() const;
  bool GetIsComplete(int32_t index) const { return mCompleteIndex >= index; }
  // Raises mCompleteIndex to index and stores the ids as the entry at index, first padding a shorter list
  // with stages without stars. A negative index stores no ids.
  void Complete(int32_t index, const std::vector<int32_t>& starConditionIds);
  // The number of ids stored for the stage; 0 outside the list.
  int32_t GetStar(int32_t index) const;
  bool HistorySatisfyCondition(int32_t index, int32_t conditionId) const;
  bool GetIsReceivedStarReward(int32_t index) const { return mStarRewardReceivedIndex >= index; }

  // Today's count; clears and saves it first when it is stale.
  int32_t GetChallengedTimes();
  // Count + 1 and the server time stamped; not saved (the trial module saves after judging the stars).
  void UpdateChallengedTimes();
  // Count 0, the server time stamped, saved.
  void ResetChallengeTimes();
  // TrialsManager.mDailyLimit - GetChallengedTimes.
  int32_t GetRemainChallengeTimes();
  int32_t GetResetTime();
  int32_t GetRemainResetTime();

  // -1 = none.
  int32_t mCompleteIndex = -1;
  // Per stage index: the star conditions met at its best result.
  std::vector<std::vector<int32_t>> mStarList;
  // -1 = none; the trial module writes it.
  int32_t mStarRewardReceivedIndex = -1;
  int32_t mChallengeTimes = 0;
  // Server seconds of the last change of the count; 0 = never.
  int32_t mLastUpdateNumTime = 0;

 private:
  bool GetIsNeedReset();

  int32_t mTotalStar = 0;
  // Not saved: the cached reset moment.
  DateTime mResetTime;
  int32_t mResetTimeStamp = 0;
};

}  // namespace tv
