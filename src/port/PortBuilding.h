#pragma once
// One building of the home port. Only the current-level row that other subsystems read is here; the
// port's own work fills in production, crew and upgrades.
#include <memory>

#include "data/ConfigPort.h"

namespace tv {

class PortBuilding {
 public:
  // The port building row of the current level (its `level` is the building's level).
  std::shared_ptr<const ConfigPortBuilding> m_config;
};

}  // namespace tv
