#pragma once
// The main-stage module: the main stages in table order and their display states. Only what the
// main-stage progress record reads is here (the stage count and UpdateAllState); the module's own work
// fills in the stages and the rest.
#include <functional>
#include <memory>
#include <vector>

#include "data/ConfigAdventure.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

// One main stage; defined by the main-stage module's own work.
class MainStage;

class MainStageManager final : public FrameworkModule {
 public:
  TV_CLASS(MainStageManager, FrameworkModule);

  // Installs the main-stage record's forwarder to this module (IMainStageManager) on the current runtime.
  MainStageManager();
  ~MainStageManager() override;

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded (before the sailing module): hands the
  // current stage's row to the sailing module (SetMainStageConfig, not a new completion). The module's own
  // work adds building the stages.
  void Init();
  // The row that drives sailing: the stage at the completed index once progress was made, else the
  // first; none without tables or when the index has no row.
  std::shared_ptr<const ConfigMainStage> GetCurrentConfig() const;

  const std::vector<std::shared_ptr<MainStage>>& GetAllMainStages() const { return mMainStages; }
  // Recomputes every stage's state from the saved progress: runs updateAllStateHook (empty: nothing).
  void UpdateAllState() {
    if (updateAllStateHook) updateAllStateHook();
  }

  // The stages in table order; the module's Init builds them.
  std::vector<std::shared_ptr<MainStage>> mMainStages;
  std::function<void()> updateAllStateHook;

 private:
  class RecordForwarder;
  std::shared_ptr<RecordForwarder> recordForwarder_;
};

}  // namespace tv
