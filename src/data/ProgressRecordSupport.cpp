/*
 * Works out the daily reset from server time and judges by it whether saved counts are out of
 * date, and reads integers from world parameters and saved JSON with a fallback for each.
 */
#include "data/ProgressRecordSupport.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/Config.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"

namespace tv::progress_records {

int32_t NextResetStamp(int32_t resetHours) {
  const int64_t now = UtilTime::GetServerTime();
  int64_t reset = int64_t{UtilTime::GetDayZeroHourSecond(0)} + int64_t{resetHours} * UtilTime::HOUR_SECOND;
  // With resetHours 5, 04:00 gives 05:00 today and 06:00 gives 05:00 tomorrow; exactly 05:00 still
  // gives today, as the comparison is strict.
  if (reset < now) reset += UtilTime::DAY_SECOND;
  return static_cast<int32_t>(
      std::clamp<int64_t>(reset, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsStale(int32_t lastUpdateTime, int32_t resetStamp) {
  // Widened to 64 bits so that the subtraction cannot overflow; a change exactly one day before
  // the stamp is not stale.
  return lastUpdateTime > 0 && int64_t{lastUpdateTime} < int64_t{resetStamp} - UtilTime::DAY_SECOND;
}

int32_t WorldParam(std::string_view name, int32_t defaultValue) {
  return Config::instance ? Config::instance->wordParamDic.GetParamValue(name, defaultValue) : defaultValue;
}

void ReadInt(const JsonValue& json, std::string_view key, int32_t& value) {
  const std::optional<JsonValue> member = json.Find(key);
  if (!member) {
    value = 0;
    return;
  }
  if (const std::optional<int32_t> parsed = LenientNumber::ParseInt32(member->Text())) {
    value = *parsed;
    return;
  }
  Log::Error("FromJson Parse int failed");
}

}  // namespace tv::progress_records
