/*
 * Keeps one stage number in step with server time and turns it into sea and sky colours, visible
 * object groups and a notice to the boat. Init borrows the scene's material copies, so
 * BoatSceneManager::InitSceneManager must have run before it. ChangePeriod works out the stage
 * from the time elapsed and ForceChangePeriod sets it outright; both end in ApplyPeriod, which
 * reads nothing but curretnStage to choose what to show.
 */
#include "ship/BoatTimePeriodManager.h"

#include "data/Config.h"
#include "data/WorldParamName.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "framework/Util.h"
#include "framework/UtilTime.h"
#include "ship/Boat.h"
#include "ship/BoatManager.h"
#include "ship/BoatSceneManager.h"

namespace tv {

namespace {

constexpr std::string_view kColorProperty = "_MainColor";

void SetActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
  for (const engine::Ref<engine::Object>& object : objects)
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

// Null is expected here: the materials stay null when Init found no scene manager or the scene had
// no material to copy.
void Paint(const std::shared_ptr<engine::Material>& material, engine::Color color) {
  if (material) material->SetColor(kColorProperty, color);
}

}  // namespace

engine::FieldList BoatTimePeriodManager::Fields() {
  return engine::FieldsOf<BoatTimePeriodManager>()
      .Field("dayObejects", &BoatTimePeriodManager::dayObejects)
      .Field("sunsetObjects", &BoatTimePeriodManager::sunsetObjects)
      .Field("nightObjects", &BoatTimePeriodManager::nightObjects);
}

// Static, so a skin can be asked for without a manager; the views point at string literals and
// stay valid.
std::string_view BoatTimePeriodManager::WaveSkin(int32_t period) {
  switch (period) {
    case 0:
      return "moren";
    case 1:
      return "huanghun";
    case 2:
      return "yewan";
    default:
      return "";
  }
}

void BoatTimePeriodManager::Init() {
  const BoatManager* manager = BoatManager::instance;
  if (const BoatSceneManager* scene = manager ? manager->boatSceneManager.Get() : nullptr) {
    // These share the very materials the scene put on its renderers, so a colour set here shows
    // there. Another copy would leave the picture unchanged.
    sea = scene->seaMatUse;
    sky = scene->skyMatUse;
    seaMask = scene->seaMaskMatUse;
  }
  m_iPeriodCount = 3;
  curretnStage = GetRuntime().GetRandom().Range(0, 3);
  m_iLastUpDateTime = UtilTime::GetServerTime(GetRuntime());
  // The clock has only just been started, so practically no time has elapsed and the stage stays
  // as drawn; passing true is what gets it applied all the same.
  ChangePeriod(true);
}

void BoatTimePeriodManager::ChangePeriod(bool first) {
  const int32_t minutes = Config::instance ? Config::instance->wordParamDic.GetParamValue(
                                                 WorldParamName::time_period_change, kDefaultPeriodMinutes)
                                           : kDefaultPeriodMinutes;
  // Widened to 64 bits before multiplying, so a large minute value cannot overflow.
  const int64_t interval = static_cast<int64_t>(minutes) * 60;
  const int64_t elapsed = static_cast<int64_t>(UtilTime::GetServerTime(GetRuntime())) - m_iLastUpDateTime;
  // Whole periods only. With 3 minutes the interval is 180 s; 400 s elapsed give n = 2, and stage
  // 2 becomes (2 + 2) % 3 = 1. An interval of 0 counts as no time passed instead of dividing by
  // zero.
  const int64_t n = interval == 0 ? 0 : elapsed / interval;
  const int32_t count = m_iPeriodCount == 0 ? 1 : m_iPeriodCount;
  const auto target = static_cast<int32_t>((curretnStage + n) % count);
  if (target == curretnStage && !first) return;
  curretnStage = target;
  // Moves on by whole periods, not to the present time, so the remainder counts towards the next
  // change: in the 400 s example the clock start advances 360 s and 40 s carry over.
  m_iLastUpDateTime = static_cast<int32_t>(m_iLastUpDateTime + interval * n);
  ApplyPeriod();
}

void BoatTimePeriodManager::ForceChangePeriod(int32_t periodType) {
  curretnStage = periodType;
  m_iLastUpDateTime = UtilTime::GetServerTime(GetRuntime());
  ApplyPeriod();
}

void BoatTimePeriodManager::ApplyPeriod() {
  // A stage outside 0 to 2 keeps these zero colours for painting, while ShowObjects leaves the
  // object groups as they were.
  engine::Color seaColor{0, 0, 0, 0};
  engine::Color skyColor{0, 0, 0, 0};
  switch (curretnStage) {
    case 0:
      seaColor = Util::HexToColor(SEA_COLOR1);
      skyColor = Util::HexToColor(SKY_COLOR1);
      break;
    case 1:
      seaColor = Util::HexToColor(SEA_COLOR2);
      skyColor = Util::HexToColor(SKY_COLOR2);
      break;
    case 2:
      seaColor = Util::HexToColor(SEA_COLOR3);
      skyColor = Util::HexToColor(SKY_COLOR3);
      break;
    default:
      break;
  }
  Paint(sea, seaColor);
  Paint(seaMask, seaColor);
  Paint(sky, skyColor);
  ShowObjects();
  const BoatManager* manager = BoatManager::instance;
  // The boat is told last, when the stage, the colours and the objects already belong to the new
  // period.
  if (Boat* boat = manager ? manager->boat.Get() : nullptr) boat->ChangeTimePeriod();
}

// Each known stage sets all three lists, so the result does not depend on the stage before. The
// lists should not overlap: an object in both dayObejects and sunsetObjects would end up hidden by
// day, because the later call wins.
void BoatTimePeriodManager::ShowObjects() {
  switch (curretnStage) {
    case 0:
      SetActive(dayObejects, true);
      SetActive(sunsetObjects, false);
      SetActive(nightObjects, false);
      break;
    case 1:
      SetActive(dayObejects, false);
      SetActive(sunsetObjects, true);
      SetActive(nightObjects, false);
      break;
    case 2:
      SetActive(dayObejects, false);
      SetActive(sunsetObjects, false);
      SetActive(nightObjects, true);
      break;
    default:
      break;
  }
}

}  // namespace tv
