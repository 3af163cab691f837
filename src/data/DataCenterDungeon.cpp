/*
 * Reads and writes the dungeon record as JSON and keeps the per-type counts current by checking
 * their age when they are read. GetChallengedTimes goes through GetIsNeedReset, which compares the
 * stamp of the last change with a freshly computed reset moment. UpdateChallengeTimes makes no
 * such check and stamps the current time, so on a new day the count has to be read before it is
 * raised, or the old counts pass as today's.
 */
#include "data/DataCenterDungeon.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/JsonWriter.h"
#include "data/PlayerDataSupport.h"
#include "data/ProgressRecordSupport.h"
#include "data/WorldParamName.h"
#include "framework/UtilTime.h"

namespace tv {

std::string DataCenterDungeon::ToJson() const {
  JsonWriter out;
  out.StartObject();
  UtilJson::ToJson(out, "completeIds", mCompleteIds);
  UtilJson::ToJson(out, "challengedTimes", mChallengedTimes);
  UtilJson::ToJson(out, "lastUpdateNumTime", mLastUpdateNumTime);
  out.EndObject();
  return out.Take().value_or("{}");
}

void DataCenterDungeon::Save() {
  SaveUnlessEmpty(ToJson());
}

// All three values are read into locals and assigned together at the end, so the members do not
// change while the text is still being read.
void DataCenterDungeon::Load() {
  LoadJson([this](const JsonValue& root) {
    UtilJson::IntSet completeIds;
    UtilJson::IntMap challengedTimes;
    int32_t lastUpdateNumTime = mLastUpdateNumTime;
    UtilJson::FromJson(root, "completeIds", completeIds);
    UtilJson::FromJson(root, "challengedTimes", challengedTimes);
    progress_records::ReadInt(root, "lastUpdateNumTime", lastUpdateNumTime);
    mCompleteIds = std::move(completeIds);
    mChallengedTimes = std::move(challengedTimes);
    mLastUpdateNumTime = lastUpdateNumTime;
  });
}

int32_t DataCenterDungeon::GetChallengedTimes(int32_t dungeonTypeId) {
  if (GetIsNeedReset()) {
    ResetChallengeTimes();
    return 0;
  }
  return player_data::TotalOf(mChallengedTimes, dungeonTypeId);
}

void DataCenterDungeon::UpdateChallengeTimes(int32_t dungeonTypeId) {
  int32_t& count = mChallengedTimes[dungeonTypeId];
  count = player_data::ClampedSum(count, 1);
  mLastUpdateNumTime = UtilTime::GetServerTime();
  Save();
}

void DataCenterDungeon::ResetChallengeTimes() {
  mChallengedTimes.clear();
  mLastUpdateNumTime = UtilTime::GetServerTime();
  Save();
}

bool DataCenterDungeon::GetIsComplete(int32_t dungeonId) const {
  return mCompleteIds.contains(dungeonId);
}

void DataCenterDungeon::CompleteDungeon(int32_t dungeonId) {
  mCompleteIds.insert(dungeonId);
}

int32_t DataCenterDungeon::GetResetTime() {
  mResetTimeStamp =
      progress_records::NextResetStamp(progress_records::WorldParam(WorldParamName::dungeon_times_reset, 0));
  mResetTime = UtilTime::ConvertToUtcDateTime(mResetTimeStamp);
  return mResetTimeStamp;
}

int32_t DataCenterDungeon::GetRemainResetTime() {
  return player_data::ClampedSum(GetResetTime(), -int64_t{UtilTime::GetServerTime()});
}

// Type 3 covers 30000 to 39999: with 30004 and 30011 won the result is 30011, with none 30000. The
// bounds are 64-bit because type 214749 already starts at 2147490000, above the int32_t range; the
// clamp brings that back to 2147483647.
int32_t DataCenterDungeon::GetMaxLevelByType(int32_t type) const {
  const int64_t first = int64_t{type} * 10000;
  const int64_t last = first + 9999;
  int64_t best = first;
  for (const int32_t id : mCompleteIds)
    if (id >= first && id <= last && id > best) best = id;
  return static_cast<int32_t>(
      std::clamp<int64_t>(best, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool DataCenterDungeon::GetIsNeedReset() {
  if (mLastUpdateNumTime <= 0) return false;
  return progress_records::IsStale(mLastUpdateNumTime, GetResetTime());
}

}  // namespace tv
