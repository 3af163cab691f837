#include "progression/MainStageManager.h"

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/IMainStageManager.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "sailing/SailingManager.h"

namespace tv {

class MainStageManager::RecordForwarder final : public IMainStageManager {
 public:
  explicit RecordForwarder(MainStageManager* module) : owner(module) {}
  int64_t MainStageCount() const override {
    return owner ? static_cast<int64_t>(owner->GetAllMainStages().size()) : 0;
  }
  void UpdateAllState() override {
    if (owner) owner->UpdateAllState();
  }

  MainStageManager* owner;
};

MainStageManager::MainStageManager() : recordForwarder_(std::make_shared<RecordForwarder>(this)) {
  if (engine::Runtime::HasCurrent())
    engine::Runtime::Current().SetService<IMainStageManager>(recordForwarder_);
}

MainStageManager::~MainStageManager() {
  recordForwarder_->owner = nullptr;
}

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
