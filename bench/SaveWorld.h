#pragma once
// The set-up the player-data benchmarks share: the framework's types and the save module registered,
// a runtime whose preference store the caller picks, the development cipher settings, and a quiet log.
// The module registry is emptied on the way in and out, so each benchmark starts from no modules.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DeploymentSettings.h"
#include "data/GameSaveManager.h"
#include "data/IConfigList.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/FrameworkEntry.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "ship/DataCenterBoat.h"

namespace bench_support {

class SaveWorld {
 public:
  explicit SaveWorld(std::unique_ptr<engine::PreferenceStore> store) {
    tv::framework::RegisterTypes();
    tv::Register<tv::GameSaveManager>();
    tv::FrameworkEntry::Shutdown();
    runtime_.SetService(std::shared_ptr<engine::PreferenceStore>(std::move(store)));
    auto settings = std::make_shared<tv::DeploymentSettings>();
    settings->PRIVATE_KEY = "0123456789abcdef";
    settings->IV = "fedcba9876543210";
    runtime_.SetService(settings);
  }
  ~SaveWorld() { tv::FrameworkEntry::Shutdown(); }
  SaveWorld(const SaveWorld&) = delete;
  SaveWorld& operator=(const SaveWorld&) = delete;

  engine::Runtime& runtime() { return runtime_; }

 private:
  engine::LogCapture quiet_;
  engine::Runtime runtime_;
};

// A temporary folder made first and removed last, so a preference file can live in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tv-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A table text: the header row, then `count` rows made by row(i).
inline std::string Rows(const std::string& header, int32_t count, const auto& row) {
  std::string text = header + "\n";
  for (int32_t i = 0; i < count; ++i) text += row(i) + "\n";
  return text;
}

// A ship of the largest kind (three seats in every room, 28 in all) seating the owned members of the
// ids in order while it has seats.
inline void SeatOnFullShip(tv::ConfigTables& tables, engine::Runtime& runtime, tv::DataCenter& dataCenter,
                           const std::vector<int32_t>& roleIds) {
  tables.boatList.LoadContent("boatLevel\troomLevel\n1\t3,3,3,3,3,3,3,3,3\n", runtime);
  tables.boatList.LinkInfo();
  tv::DataCenterBoat& boat = *dataCenter.m_dataCenterBoat;
  boat.Load();
  for (const int32_t roleId : roleIds)
    if (tv::BaseRole* role = dataCenter.m_dataCenterRole->GetRoleById(roleId))
      boat.AddRole(*role, tv::ESeatFormation::Inside);
}

// Links the tables once all of them are loaded, as the game does after its load.
inline void LinkAll(std::initializer_list<tv::IConfigList*> tables) {
  for (tv::IConfigList* table : tables) table->LinkInfo();
}

}  // namespace bench_support
