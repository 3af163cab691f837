#pragma once
// The ship scene's day cycle: day, sunset and night in turn, each lasting "time_period_change" minutes
// of server time, starting at a random period at every set-up and brought up to date only when asked
// (the sailing window's opening). An update that lands on the period already shown changes nothing,
// its clock start included, so whole cycles are counted again at the next update. Nothing is saved.
// Main loop only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "ship/ShipSceneEnums.h"

namespace tv {

class BoatTimePeriodManager : public engine::Behaviour {
 public:
  TV_CLASS(BoatTimePeriodManager, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view SEA_COLOR1 = "0995C0";
  static constexpr std::string_view SEA_COLOR2 = "1b9c9f";
  static constexpr std::string_view SEA_COLOR3 = "3064a5";
  static constexpr std::string_view SKY_COLOR1 = "60D3F3";
  static constexpr std::string_view SKY_COLOR2 = "F38288";
  static constexpr std::string_view SKY_COLOR3 = "03004d";
  static constexpr int32_t kDefaultPeriodMinutes = 3;

  // The scenery's material copies, a random period, its clock started now, and that period applied.
  void Init();
  void ChangePeriod(bool first);
  // The debug options' switch: that period, its clock restarted now, applied.
  void ForceChangePeriod(int32_t periodType);
  int32_t GetCurrentPeriod() const { return curretnStage; }
  // The wave skin of a period; empty outside 0 to 2.
  static std::string_view WaveSkin(int32_t period);

  std::vector<engine::Ref<engine::Object>> dayObejects;
  std::vector<engine::Ref<engine::Object>> sunsetObjects;
  std::vector<engine::Ref<engine::Object>> nightObjects;
  int32_t curretnStage = 0;
  int32_t m_iLastUpDateTime = 0;
  int32_t m_iPeriodCount = 3;
  std::shared_ptr<engine::Material> sky;
  std::shared_ptr<engine::Material> sea;
  std::shared_ptr<engine::Material> seaMask;

 private:
  void ApplyPeriod();
  void ShowObjects();
};

}  // namespace tv
