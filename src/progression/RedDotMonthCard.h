#pragma once
// The login count of the month card badge ("Sailing/MonthCard"): 1 while the daily month-card diamonds
// can be claimed, else 0 (0 without a user record).
#include <cstdint>
#include <memory>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotMonthCard final : public RedDotCheckBase {
 public:
  static std::shared_ptr<RedDotMonthCard> Create() { return std::make_shared<RedDotMonthCard>(); }

  int32_t GetCount() override;
};

}  // namespace tv
