/*
 * Keeps the port's buildings by type, ticks them, and answers for them as a group: battle
 * additions, total level, the red dot and output history. The map view is loaded on the first
 * Into, then only shown and hidden until Shutdown lets it go. Loops over m_buildingDic skip empty
 * entries, so a type may be present without a building. Buildings report each payout back through
 * AddOutputHistoryData.
 */
#include "port/PortManager.h"

#include <algorithm>
#include <limits>

#include "battle/BattleUtil.h"
#include "crew/BaseRole.h"
#include "data/ConfigNeighbours.h"
#include "data/DataCenter.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkEntry.h"
#include "framework/GlobalObject.h"
#include "framework/Log.h"
#include "framework/ResLoader.h"
#include "ship/DataCenterBoat.h"

namespace tv {
namespace {

constexpr std::string_view kMusic = "music";

void PlayMusic(std::string_view cue) {
  if (!engine::Runtime::HasCurrent()) return;
  engine::AudioManager& audio = engine::Runtime::Current().Service<engine::AudioManager>();
  audio.StopCategory(kMusic);
  audio.PlayMusic(cue, 1, 0, true);
}

}  // namespace

PortManager::PortManager() {
  if (!engine::Runtime::HasCurrent()) return;
  m_debugLog = PlayerPrefsUtil::GetBool(PlayerPrefsUtil::PortDebugLog);
  // Asked at call time, so a module made anew on an account change is the one that answers.
  engine::Runtime::Current().Service<ConfigNeighbours>().portBuilding =
      [](EPortBuilding type) -> std::shared_ptr<const ConfigPortBuilding> {
    const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
    if (!port) return nullptr;
    const auto building = port->m_buildingDic.find(static_cast<int32_t>(type));
    // The caller gets null when the module, the building or its level row is absent, so it has one
    // case to test.
    if (building == port->m_buildingDic.end() || !building->second) return nullptr;
    return building->second->m_config;
  };
}

void PortManager::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  // No building is ticked while m_init is false. Output is worked out from stamps, so the first
  // tick afterwards makes up the waiting time.
  if (!m_init) return;
  for (const auto& [type, building] : m_buildingDic)
    if (building) building->Update();
}

void PortManager::Shutdown() {
  if (PortMap* map = m_portMap.Get()) map->ToDestory();
  // Emptying the reference makes a later Into load a new map.
  m_portMap.Reset();
}

void PortManager::Into() {
  // Init runs once per loaded map, Show on each visit. After a failed load the reference stays
  // empty, so the next visit tries again.
  if (!m_portMap) {
    engine::Transform* parent =
        GlobalObject::instance ? &GlobalObject::instance->GetObject().GetTransform() : nullptr;
    if (PortMap* map = ResLoader::LoadPrefab<PortMap>(std::string(PortMap::kTemplatePath), parent)) {
      m_portMap = engine::Ref<PortMap>(map);
      map->Init();
    }
  }
  if (PortMap* map = m_portMap.Get()) map->Show();
  PlayMusic("bgm_port");
}

void PortManager::Leave() {
  if (PortMap* map = m_portMap.Get()) map->Hide();
  PlayMusic("bgm_navigation");
}

OrderedMap<int32_t, int32_t> PortManager::GetBattleAddition() const {
  // Clamped once at the end: clamping after each building would lose the excess when a later
  // negative value brings the sum back into range.
  OrderedMap<int32_t, int64_t> sums;
  for (const auto& [type, building] : m_buildingDic)
    if (building) building->GetBattleAddition(sums);
  OrderedMap<int32_t, int32_t> addition;
  for (const auto& [effect, value] : sums) addition.insert_or_assign(effect, BattleUtil::Saturate(value));
  return addition;
}

int32_t PortManager::GetHourOutput(int32_t cycle, float speed) {
  // Written as a negated comparison so that a NaN speed is turned away too; the cycle test
  // prevents a division by zero.
  if (!(speed > 0) || cycle <= 0) return 0;
  // The cycle is in milliseconds: 10,000 ms at speed 2.5 make 360 cycles an hour, so 900 units.
  const float hourly = 3600.0f / (static_cast<float>(cycle) / 1000.0f) * speed;
  // Casting a float beyond the int32 range is undefined, so it is tested first. The limit rounds
  // up to 2^31 as a float, and a smaller float fits.
  if (!(hourly < static_cast<float>(std::numeric_limits<int32_t>::max())))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(hourly);
}

int32_t PortManager::GetHourOutput(const ConfigPortBuilding& row) {
  return GetHourOutput(row.outputCycle, row.outputCount);
}

void PortManager::AddOutputHistoryData(int32_t propId, int32_t amount) {
  player_data::AddHistory(m_dicOutputAmount, m_dicOutputTimes, propId, amount);
}

int32_t PortManager::GetOutputHistoryAmount(int32_t propId) const {
  return player_data::TotalOf(m_dicOutputAmount, propId);
}

int32_t PortManager::GetOutputHistoryTimes(int32_t propId) const {
  return player_data::TotalOf(m_dicOutputTimes, propId);
}

int32_t PortManager::GetBuildingTotalLevel() const {
  int64_t total = 0;
  for (const auto& [type, building] : m_buildingDic)
    if (building && building->m_config) total += building->m_config->level;
  return player_data::ClampedSum(total, 0);
}

void PortManager::RemoveRole(BaseRole& role) {
  for (const auto& [type, building] : m_buildingDic) {
    // Stops at the first match; FromJson already drops an id listed in a second building.
    if (building && building->HaveRole(role)) {
      building->RemoveRole(role, true);
      return;
    }
  }
}

bool PortManager::HaveRedDot() const {
  for (const auto& [type, building] : m_buildingDic) {
    if (building && building->CanUpgrade()) {
      DebugLog("城镇红点：" + building->m_config->name + "可升级");
      return true;
    }
  }
  const DataCenterBoat* boat = DataCenter::instance ? DataCenter::instance->m_dataCenterBoat.get() : nullptr;
  const bool ship = boat && boat->CanBoatLevelUpEx();
  if (ship) DebugLog("城镇红点：船只可升级");
  return ship;
}

std::shared_ptr<engine::Sprite> PortManager::GetBuildingSprite(const std::string& spriteName) {
  // Loaded on first use and kept; after a failed load the next call tries again.
  if (!m_buildingSpriteAtlas) m_buildingSpriteAtlas = ResLoader::LoadSpriteAtlas(std::string(kBuildingAtlas));
  return m_buildingSpriteAtlas ? m_buildingSpriteAtlas->GetSprite(spriteName) : nullptr;
}

void PortManager::RefreshBuildingImage(engine::Image& image, const std::string& spriteName, float max_w,
                                       float max_h) {
  image.SetSprite(GetBuildingSprite(spriteName));
  // A missing sprite hides the image; a later call that finds one shows it again.
  if (!image.GetSprite()) {
    image.GetObject().SetActive(false);
    Log::Error("建筑图片未找到，name = " + spriteName);
    return;
  }
  image.FitNativeSize();
  const engine::Vector2 size = image.NativeSize();
  // The smaller ratio fits both sides: 200 by 100 in a box of 100 by 80 takes 0.5 and shows as 100
  // by 50. Small sprites are enlarged the same way, and an empty size keeps scale 1.
  const float scale = size.x > 0 && size.y > 0 ? std::min(max_w / size.x, max_h / size.y) : 1.0f;
  image.GetTransform().SetLocalScale({scale, scale, 1});
  image.GetObject().SetActive(true);
}

void PortManager::SetDebugLog(bool debugLog) {
  m_debugLog = debugLog;
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::PortDebugLog, debugLog);
}

void PortManager::DebugLog(const std::string& text) const {
  if (m_debugLog) Log::Error(text);
}

}  // namespace tv
