#pragma once
// What the tables ask of the game above them: the player's level, the main-line and main-stage progress
// and the port's buildings. Each owner sets its own function on the runtime's instance
// (runtime.Service<ConfigNeighbours>()); until then the starting values answer: level 1, nothing
// completed (-1), no building. Main loop only.
#include <cstdint>
#include <functional>
#include <memory>

#include "data/ConfigEnums.h"

namespace tv {

class ConfigPortBuilding;

class ConfigNeighbours {
 public:
  // DataCenterUser.m_iLevel.
  std::function<int32_t()> userLevel;
  // MainTaskManager.mainTask.GetCompleteIndex: the index of the last completed main task.
  std::function<int32_t()> mainTaskCompleteIndex;
  // DataCenter.m_dataCenterMainStage.mCompleteIndex: the index of the last cleared main stage.
  std::function<int32_t()> mainStageCompleteIndex;
  // PortManager.m_buildingDic: the current-level row (PortBuilding.m_config) of the port's building of
  // that type; null when the port has none.
  std::function<std::shared_ptr<const ConfigPortBuilding>(EPortBuilding)> portBuilding;

  int32_t UserLevel() const { return userLevel ? userLevel() : 1; }
  int32_t MainTaskCompleteIndex() const { return mainTaskCompleteIndex ? mainTaskCompleteIndex() : -1; }
  int32_t MainStageCompleteIndex() const { return mainStageCompleteIndex ? mainStageCompleteIndex() : -1; }
  std::shared_ptr<const ConfigPortBuilding> PortBuilding(EPortBuilding type) const {
    return portBuilding ? portBuilding(type) : nullptr;
  }
};

}  // namespace tv
