#pragma once
// The login count of the seven-day check-in badge ("Sailing/SevenCheckIn"): 1 while fewer than 7 days
// are checked in and the last check-in lies on an earlier UTC day, else 0 (0 without a user record).
#include <cstdint>
#include <memory>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotSevenCheckIn final : public RedDotCheckBase {
 public:
  static std::shared_ptr<RedDotSevenCheckIn> Create() { return std::make_shared<RedDotSevenCheckIn>(); }

  int32_t GetCount() override;
};

}  // namespace tv
