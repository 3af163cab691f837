#pragma once
// One star condition of a trial stage: judged on the outcome of the stage's battle and shown with its
// note on the battle result screen. The kinds (victory, rounds, crew tags, remaining HP) derive from it.
#include <cstdint>
#include <string>

#include "battle/DataBattleParam.h"

namespace tv {

class TrialsStarCondition {
 public:
  virtual ~TrialsStarCondition() = default;

  // The condition holds for that outcome.
  virtual bool IsSatisfied(const BattleResult& result) const = 0;
  // The text shown for the condition.
  virtual std::string GetNote() const = 0;

  // The condition's type number (a stage holds at most one of each).
  int32_t mId = 0;
};

}  // namespace tv
