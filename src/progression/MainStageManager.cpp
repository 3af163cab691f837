#include "progression/MainStageManager.h"

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "framework/FrameworkEntry.h"
#include "sailing/SailingManager.h"

namespace tv {

void MainStageManager::Init() {
  if (const std::shared_ptr<const ConfigMainStage> row = GetCurrentConfig())
    FrameworkEntry::GetModule<SailingManager>()->SetMainStageConfig(*row, false);
}

std::shared_ptr<const ConfigMainStage> MainStageManager::GetCurrentConfig() const {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables || !DataCenter::instance) return nullptr;
  const DataCenterMainStage& progress = *DataCenter::instance->m_dataCenterMainStage;
  const int32_t index = progress.GetCurProgressIndex() != 0 ? progress.GetCompleteIndex() : 0;
  const auto& rows = tables->mainStageList.values();
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return nullptr;
  return rows[static_cast<size_t>(index)];
}

}  // namespace tv
