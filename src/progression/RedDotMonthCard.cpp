/*
 * Asks the user record itself, with no progression module involved, and turns the answer into 1 or
 * 0.
 */
#include "progression/RedDotMonthCard.h"

#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"

namespace tv {

int32_t RedDotMonthCard::GetCount() {
  const DataCenterUser* user = records::User();
  return user && user->MonthCardRewardCanGet() ? 1 : 0;
}

}  // namespace tv
