#pragma once
// Event payloads of the home port and the trading post.
// Fields are public and read by handlers after casting; Create sets them from its arguments in field
// order unless a class says otherwise. A payload made by its constructor alone holds zeros and nones.
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"

namespace tv {

// Owned by the port map; a queued event keeps the building alive through an account change.
class PortBuilding;

class PortBuildingOutputEventArgs final : public GameEventArgsWithId<39> {
 public:
  static std::shared_ptr<PortBuildingOutputEventArgs> Create(std::shared_ptr<PortBuilding> portBuilding,
                                                             float incrCount) {
    auto e = std::make_shared<PortBuildingOutputEventArgs>();
    e->portBuilding = std::move(portBuilding);
    e->incrCount = incrCount;
    return e;
  }

  std::shared_ptr<PortBuilding> portBuilding;
  float incrCount = 0;
};

class PortBuildingGetOutputEventArgs final : public GameEventArgsWithId<40> {
 public:
  static std::shared_ptr<PortBuildingGetOutputEventArgs> Create(std::shared_ptr<PortBuilding> portBuilding,
                                                                int32_t getCount, PropSource propSource) {
    auto e = std::make_shared<PortBuildingGetOutputEventArgs>();
    e->portBuilding = std::move(portBuilding);
    e->getCount = getCount;
    e->propSource = propSource;
    return e;
  }

  std::shared_ptr<PortBuilding> portBuilding;
  int32_t getCount = 0;
  PropSource propSource{};
};

class PortBuildingUpgradeEvent final : public GameEventArgsWithId<41> {
 public:
  static std::shared_ptr<PortBuildingUpgradeEvent> Create(std::shared_ptr<PortBuilding> portBuilding) {
    auto e = std::make_shared<PortBuildingUpgradeEvent>();
    e->portBuilding = std::move(portBuilding);
    return e;
  }

  std::shared_ptr<PortBuilding> portBuilding;
};

class PortBuildingRoleDispatchEventArgs final : public GameEventArgsWithId<42> {
 public:
  static std::shared_ptr<PortBuildingRoleDispatchEventArgs> Create() {
    return std::make_shared<PortBuildingRoleDispatchEventArgs>();
  }
};

class TradingBuyEventArgs final : public GameEventArgsWithId<43> {
 public:
  static std::shared_ptr<TradingBuyEventArgs> Create(int32_t propId, int32_t propNum) {
    auto e = std::make_shared<TradingBuyEventArgs>();
    e->propId = propId;
    e->propNum = propNum;
    return e;
  }

  int32_t propId = 0;
  int32_t propNum = 0;
};

}  // namespace tv
