#pragma once
// The login count of the trials' attempts badge ("Adventure/AdventureTrials/Times"): 0 while the crew
// trials feature (EFunction::Adventure_CrewTrials) is locked, else today's remaining attempts
// (DataCenterTrials::GetRemainChallengeTimes).
#include <cstdint>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotTrialsTimes final : public RedDotCheckBase {
 public:
  int32_t GetCount() override;
};

}  // namespace tv
