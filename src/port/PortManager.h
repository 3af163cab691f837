#pragma once
// The home port module: one building per EPortBuilding type (built by PortSave.Load, in the order types
// first appear in the level table), their production each frame once Init has run, the history of output
// gained that the tasks count, the buildings' battle additions, the port's red dot, the port map shown on
// entering the Town tab (it holds the behaviour engine's walk graph), and the port debug log. Main loop
// only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/OrderedMap.h"
#include "port/PortBuilding.h"
#include "port/PortMap.h"

namespace engine {
class Image;
}

namespace tv {

class BaseRole;

class PortManager final : public FrameworkModule {
 public:
  TV_CLASS(PortManager, FrameworkModule);

  static constexpr int32_t kHistoryCap = 2'000'000'000;
  static constexpr std::string_view kBuildingAtlas = "Port/Building.spriteatlas";

  // Reads the debug switch and answers the tables' question about the port's buildings
  // (ConfigNeighbours::portBuilding) on the current runtime.
  PortManager();

  // While Init has run: every building's production, in m_buildingDic order.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  // The port map, when made, is hidden and destroyed.
  void Shutdown() override;

  // Starts production; at the lobby login, after every record has loaded (so the buildings exist).
  void Init() { m_init = true; }

  // The first entry makes the port map under the boot object; every entry shows it and plays the port's
  // music.
  void Into();
  // Hides the port map and plays the sailing music.
  void Leave();
  PortMap* GetPortMap() const { return m_portMap.Get(); }

  // Every building's battle additions summed in 64 bits, narrowed to the int32 range: effect number
  // (ESkillEffect) to value.
  OrderedMap<int32_t, int32_t> GetBattleAddition() const;
  // The truncated single-precision output of an hour; 0 for a speed not above 0 or a cycle not above 0.
  static int32_t GetHourOutput(int32_t cycle, float speed);
  static int32_t GetHourOutput(const ConfigPortBuilding& row);
  // Output gained: the item's total (capped at 2,000,000,000), its count of gains and the count of all
  // gains (key 0). The caller saves.
  void AddOutputHistoryData(int32_t propId, int32_t amount);
  int32_t GetOutputHistoryAmount(int32_t propId) const;
  int32_t GetOutputHistoryTimes(int32_t propId) const;
  // The sum of every building's level.
  int32_t GetBuildingTotalLevel() const;
  // The first building holding the member recalls it, with saving.
  void RemoveRole(BaseRole& role);
  // A building can upgrade, or else the ship can level up.
  bool HaveRedDot() const;
  // The sprite of the building atlas (loaded on first use); none without atlas or sprite.
  std::shared_ptr<engine::Sprite> GetBuildingSprite(const std::string& spriteName);
  // Shows the sprite in the image scaled to fit max_w × max_h; without it the image hides (logged).
  void RefreshBuildingImage(engine::Image& image, const std::string& spriteName, float max_w, float max_h);
  // Stores the switch ("PortDebugLog", shared by every user).
  void SetDebugLog(bool debugLog);
  // An error-level line while the switch is on.
  void DebugLog(const std::string& text) const;

  bool m_init = false;
  bool m_debugLog = false;
  OrderedMap<int32_t, std::shared_ptr<PortBuilding>> m_buildingDic;
  OrderedMap<int32_t, int32_t> m_dicOutputAmount;
  OrderedMap<int32_t, int32_t> m_dicOutputTimes;
  // The port map, once the port has been entered; empty before and after it is destroyed.
  engine::Ref<PortMap> m_portMap;
  std::shared_ptr<engine::SpriteAtlas> m_buildingSpriteAtlas;
};

}  // namespace tv
