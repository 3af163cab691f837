/*
 * Works out how often a dungeon type can be played and whether it is open, by combining its table
 * row with live player, boat and clock data. An absent or empty list of days or tags means no
 * restriction. Without the player's records, a row that has tags is refused and the month-card
 * bonus is left out.
 */
#include "adventure/DungeonType.h"

#include <algorithm>
#include <string>

#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "data/ProgressRecordSupport.h"
#include "framework/UtilTime.h"
#include "ship/DataCenterBoat.h"

namespace tv {
namespace {

// Monday 1 … Sunday 7 of the server time's UTC day (1970-01-01 was a Thursday).
int32_t ServerWeekday() {
  const int64_t days = UtilTime::GetServerTime() / UtilTime::DAY_SECOND;
  // Day 0 gives (0 + 4) % 7 = 4, Thursday counted from Sunday as 0. Adding 7 before the second
  // modulo keeps a negative day count in 0 to 6, since % takes the sign of the dividend.
  const int64_t fromSunday = ((days + 4) % 7 + 7) % 7;
  return UtilTime::GetWeekEx(static_cast<int32_t>(fromSunday));
}

}  // namespace

int32_t DungeonType::GetDailyLimit() const {
  int32_t limit = mConfig->times;
  const DataCenter* centre = DataCenter::instance;
  if (centre && centre->m_dataCenterUser && centre->m_dataCenterUser->IsVip())
    limit += progress_records::WorldParam("month_card_dungeon_" + std::to_string(GetId()) + "_times", 1);
  return limit;
}

bool DungeonType::IsOpen() const {
  if (!mConfig->openDays || mConfig->openDays->empty()) return true;
  const std::vector<int32_t>& days = *mConfig->openDays;
  return std::find(days.begin(), days.end(), ServerWeekday()) != days.end();
}

bool DungeonType::LineupIsSatisfy() const {
  if (!mConfig->lineups || mConfig->lineups->empty()) return true;
  const DataCenter* centre = DataCenter::instance;
  if (!centre || !centre->m_dataCenterBoat) return false;
  for (const int32_t tag : *mConfig->lineups)
    if (!centre->m_dataCenterBoat->IsTagInBoat(tag)) return false;
  return true;
}

std::string DungeonType::GetOpenDaysString() const {
  std::string days;
  if (mConfig->openDays)
    for (size_t i = 0; i < mConfig->openDays->size(); ++i) {
      if (i > 0) days += "，";
      days += std::to_string((*mConfig->openDays)[i]);
    }
  return "每周" + days + "日开放";
}

}  // namespace tv
