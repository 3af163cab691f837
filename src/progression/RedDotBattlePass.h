#pragma once
// The login count of the battle pass badge ("BattlePass"): 1 while a reached reward is unclaimed, else 0.
#include <cstdint>
#include <memory>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotBattlePass final : public RedDotCheckBase {
 public:
  static std::shared_ptr<RedDotBattlePass> Create() { return std::make_shared<RedDotBattlePass>(); }

  int32_t GetCount() override;
};

}  // namespace tv
