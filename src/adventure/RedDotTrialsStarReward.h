#pragma once
// The login count of the trials' star-reward badge ("Adventure/AdventureTrials/StarReward"): star
// rewards reached and not yet claimed (TrialsManager::GetCanGetStarRewardCount).
#include <cstdint>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotTrialsStarReward final : public RedDotCheckBase {
 public:
  int32_t GetCount() override;
};

}  // namespace tv
