#pragma once
// The battle's shared switches. Only the test-battle statics are here; the battle's own work fills in
// the rest. A test battle sets them so that its fresh crew members judge their skill conditions against
// their own side; tests reset them. Main loop only.
#include <memory>

#include "battle/Fighter.h"

namespace tv {

class BattleUtil {
 public:
  BattleUtil() = delete;

  static inline bool is_Test = false;
  static inline std::shared_ptr<Fighter> test_fighter_left;
  static inline std::shared_ptr<Fighter> test_fighter_right;
};

}  // namespace tv
