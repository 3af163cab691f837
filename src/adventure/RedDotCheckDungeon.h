#pragma once
// The login count of a dungeon type's badge ("Adventure/AdventureHallItem_" + type id): the type's
// remaining attempts, 0 while the type's feature is locked.
#include <cstdint>
#include <memory>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotCheckDungeon final : public RedDotCheckBase {
 public:
  static std::shared_ptr<RedDotCheckDungeon> Create(int32_t dungeonType) {
    auto check = std::make_shared<RedDotCheckDungeon>();
    check->mDungeonType = dungeonType;
    return check;
  }

  int32_t GetCount() override;

  int32_t mDungeonType = 0;
};

}  // namespace tv
