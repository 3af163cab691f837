#pragma once
// One side of a battle. Only its members are here; the battle's own work fills in the side's sums,
// skills and buffs. Main loop only.
#include <memory>
#include <vector>

#include "crew/BaseFighter.h"

namespace tv {

class Fighter {
 public:
  // The members in the order of the side's id list.
  std::vector<std::shared_ptr<BaseFighter>> listFighter;
};

}  // namespace tv
