#include "progression/RedDotMonthCard.h"

#include "data/DataCenter.h"
#include "data/DataCenterUser.h"

namespace tv {

int32_t RedDotMonthCard::GetCount() {
  const DataCenterUser* user = DataCenter::instance ? DataCenter::instance->m_dataCenterUser.get() : nullptr;
  return user && user->MonthCardRewardCanGet() ? 1 : 0;
}

}  // namespace tv
