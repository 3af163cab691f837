#include "ship/UIFormationWindow.h"

#include <algorithm>

#include "data/Config.h"
#include "data/PlayerRecords.h"
#include "data/WorldParamName.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "progression/BeginnerManager.h"
#include "ship/Boat.h"
#include "ship/BoatManager.h"
#include "ship/DataCenterBoat.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

void UIFormationWindow::OnClickFormate() {
  const int32_t now = UtilTime::GetServerTime();
  if (m_fInterval > static_cast<float>(now - m_fLastClickTime)) {
    if (UI::instance)
      if (UILitAlertWindow* toast = UI::instance->GetWindow<UILitAlertWindow>())
        toast->ShowWindow("操作过于频繁，请稍后再试", "提示");
    return;
  }
  m_fLastClickTime = now;
  DataCenterBoat* ship = records::Boat();
  if (!ship) return;
  const std::vector<int32_t> origin = ship->GetAllRoleIds();
  ship->QuickAddRole(GetGuideRoleIds());
  if (Boat* boat = BoatManager::ShownBoat()) boat->PlayRoleAppearAnim(GetNewRoles(origin));
}

std::vector<int32_t> UIFormationWindow::GetNewRoles(const std::vector<int32_t>& origin) {
  std::vector<int32_t> added;
  if (const DataCenterBoat* ship = records::Boat())
    for (const int32_t roleId : ship->GetAllRoleIds())
      if (std::find(origin.begin(), origin.end(), roleId) == origin.end()) added.push_back(roleId);
  return added;
}

std::vector<int32_t> UIFormationWindow::GetGuideRoleIds() {
  if (!Config::instance) return {};
  const ConfigWorldParamDic& params = Config::instance->wordParamDic;
  // The shipped step parameter is 0, which is also the step while no guide runs: 0 names no step.
  const int32_t stepId = params.GetParamValue(WorldParamName::formation_guide_stepId, 0);
  const auto guide = FrameworkEntry::GetModule<BeginnerManager>();
  if (stepId == 0 || !guide || guide->m_currentStepId != stepId) return {};
  const IntArray ids =
      UtilString::SplitToInt(params.GetParamValue(WorldParamName::formation_guide_roleids, "0"), ",");
  return ids ? *ids : std::vector<int32_t>{};
}

}  // namespace tv
