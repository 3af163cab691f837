/*
 * Advances trial progress and resets the daily challenge count when it is read.
 * GetRemainChallengeTimes reads the count through GetChallengedTimes, which judges its age from
 * the last stamp and the reset moment cached by GetResetTime, so even a query can change and save
 * the record. Adding stars, completing a stage and counting a challenge change memory only; the
 * caller saves afterwards.
 */
#include "data/DataCenterTrials.h"

#include <algorithm>

#include "data/ITrialsManager.h"
#include "data/PlayerDataSupport.h"
#include "data/ProgressRecordSupport.h"
#include "data/WorldParamName.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilTime.h"

namespace tv {

RecordFieldList<DataCenterTrials> DataCenterTrials::Fields() {
  using T = DataCenterTrials;
  // The strings are the saved keys. After a rename, older saves lack the new key and the field
  // loads with a new record's value.
  return RecordFieldsOf<T>()
      .Field("TotalStar", &T::mTotalStar)
      .Field("mCompleteIndex", &T::mCompleteIndex)
      .Field("mStarList", &T::mStarList)
      .Field("mStarRewardReceivedIndex", &T::mStarRewardReceivedIndex)
      .Field("mChallengeTimes", &T::mChallengeTimes)
      .Field("mLastUpdateNumTime", &T::mLastUpdateNumTime);
}

void DataCenterTrials::AddStar(int32_t star) {
  mTotalStar = player_data::ClampedSum(mTotalStar, star);
}

int32_t DataCenterTrials::GetCurProgressIndex() const {
  return mCompleteIndex < 0 ? 0 : player_data::ClampedSum(mCompleteIndex, 1);
}

void DataCenterTrials::Complete(int32_t index, const std::vector<int32_t>& starConditionIds) {
  // Replaying an earlier stage must not lower the progress.
  mCompleteIndex = std::max(mCompleteIndex, index);
  if (index < 0) return;
  // A list shorter than the index (an older or edited save) gets the stages between without stars, so
  // the ids stay with their own stage.
  const auto at = static_cast<size_t>(index);
  // With 2 entries and index 4 the list grows to 5, leaving entries 2 and 3 empty.
  if (at >= mStarList.size()) mStarList.resize(at + 1);
  // Replaces the stage's ids rather than merging them, so the caller must pass the full set to
  // keep.
  mStarList[at] = starConditionIds;
}

int32_t DataCenterTrials::GetStar(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= mStarList.size()) return 0;
  return static_cast<int32_t>(mStarList[static_cast<size_t>(index)].size());
}

bool DataCenterTrials::HistorySatisfyCondition(int32_t index, int32_t conditionId) const {
  if (index < 0 || static_cast<size_t>(index) >= mStarList.size()) return false;
  const std::vector<int32_t>& ids = mStarList[static_cast<size_t>(index)];
  return std::find(ids.begin(), ids.end(), conditionId) != ids.end();
}

int32_t DataCenterTrials::GetChallengedTimes() {
  if (GetIsNeedReset()) {
    ResetChallengeTimes();
    return 0;
  }
  return mChallengeTimes;
}

// A count from before the reset must first be cleared through GetChallengedTimes, because the new
// stamp hides its age.
void DataCenterTrials::UpdateChallengedTimes() {
  mChallengeTimes = player_data::ClampedSum(mChallengeTimes, 1);
  mLastUpdateNumTime = UtilTime::GetServerTime();
}

void DataCenterTrials::ResetChallengeTimes() {
  mChallengeTimes = 0;
  mLastUpdateNumTime = UtilTime::GetServerTime();
  Save();
}

int32_t DataCenterTrials::GetRemainChallengeTimes() {
  const ITrialsManager* trials =
      engine::Runtime::HasCurrent() ? engine::Runtime::Current().FindService<ITrialsManager>() : nullptr;
  // Without a running engine or a trials manager the limit counts as 0.
  const int32_t limit = trials ? trials->DailyLimit() : 0;
  return player_data::ClampedSum(limit, -int64_t{GetChallengedTimes()});
}

int32_t DataCenterTrials::GetResetTime() {
  // A changed reset hour takes effect only once the cached moment has been reached.
  if (mResetTimeStamp > UtilTime::GetServerTime()) return mResetTimeStamp;
  mResetTimeStamp =
      progress_records::NextResetStamp(progress_records::WorldParam(WorldParamName::trials_times_reset, 0));
  mResetTime = UtilTime::ConvertToUtcDateTime(mResetTimeStamp);
  return mResetTimeStamp;
}

int32_t DataCenterTrials::GetRemainResetTime() {
  return player_data::ClampedSum(GetResetTime(), -int64_t{UtilTime::GetServerTime()});
}

bool DataCenterTrials::GetIsNeedReset() {
  if (mLastUpdateNumTime <= 0) return false;
  return progress_records::IsStale(mLastUpdateNumTime, GetResetTime());
}

}  // namespace tv
