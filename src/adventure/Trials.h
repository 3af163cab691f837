#pragma once
// One trial stage. Only the star conditions that the battle result screen shows are here; the trial
// module's own work adds the stage row, its bonuses and its stars.
#include <memory>
#include <vector>

#include "adventure/TrialsStarCondition.h"

namespace tv {

class Trials {
 public:
  // The stage's conditions in the order the stage gives them.
  const std::vector<std::shared_ptr<TrialsStarCondition>>& GetStarConditions() const {
    return mStarConditions;
  }

  std::vector<std::shared_ptr<TrialsStarCondition>> mStarConditions;
};

}  // namespace tv
