#pragma once
// Small pieces shared by the progress records and the antique collection: the daily reset moment of the
// challenge counts, integer world parameters, and an integer reader that leaves a field alone when the
// stored value is not a number.
#include <cstdint>
#include <string_view>

#include "data/JsonReader.h"

namespace tv::progress_records {

// The next daily reset in server seconds: 00:00 UTC of the server's day plus `resetHours`, one day later
// once that moment lies before now. The server clock decides, never the device's calendar, so the reset
// lands on the configured hour whatever the device's zone or date.
int32_t NextResetStamp(int32_t resetHours);

// Counts last changed before the day that ends at `resetStamp` (more than one day before it) are stale.
// A `lastUpdateTime` of 0 or below means "never changed" and is never stale.
bool IsStale(int32_t lastUpdateTime, int32_t resetStamp);

// The world parameter as an integer; `defaultValue` when there are no tables or no row of that name.
int32_t WorldParam(std::string_view name, int32_t defaultValue);

// An absent member reads 0. A member that is not a decimal integer logs "FromJson Parse int failed" and
// leaves `value` as it was.
void ReadInt(const JsonValue& json, std::string_view key, int32_t& value);

}  // namespace tv::progress_records
