/*
 * Works from two fields of the user record: the days checked in rule the badge out at 7, and the
 * day difference to server time decides the rest.
 */
#include "progression/RedDotSevenCheckIn.h"

#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "framework/UtilTime.h"

namespace tv {

int32_t RedDotSevenCheckIn::GetCount() {
  const DataCenterUser* user = records::User();
  if (!user || user->m_checkinDays >= 7) return 0;
  return UtilTime::GetAbsDaysDifference(user->m_lastCheckinTime, UtilTime::GetServerTime()) > 0 ? 1 : 0;
}

}  // namespace tv
