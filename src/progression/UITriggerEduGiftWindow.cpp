/*
 * Shows the triggered gift of a crew member. RefreshShow looks up the crew row, puts its fragments
 * ahead of the gift's rewards, and draws the figure and name once the offer is known to exist.
 */
#include "progression/UITriggerEduGiftWindow.h"

#include <vector>

#include "data/ConfigRole.h"
#include "framework/FrameworkEntry.h"
#include "progression/GiftManager.h"
#include "progression/GiftWindowParts.h"

namespace tv {

engine::FieldList UITriggerEduGiftWindow::Fields() {
  using W = UITriggerEduGiftWindow;
  return engine::FieldsOf<W>()
      .Extend(UITriggerGiftWindow::Fields())
      .Field("txtName", &W::txtName)
      .Field("sgRole", &W::sgRole)
      .Field("roleAnim", &W::roleAnim);
}

void UITriggerEduGiftWindow::Show() {
  UIWindow::Show();
  ShowOffer();
}

bool UITriggerEduGiftWindow::RefreshShow() {
  const std::shared_ptr<GiftManager> gifts = FrameworkEntry::GetModule<GiftManager>();
  const auto role = gift_ui::CrewRow(gifts->m_triggerRoleId, "培养礼包的船员");
  std::vector<RewardEntry> fragments;
  // Without a crew row the fragment tile is left out, and the gift's own rewards still show.
  if (role) fragments.push_back({role->GetFragmentPropId(), gifts->m_triggerDebrisCount});
  if (!ShowRewards("培养礼包", std::move(fragments))) return false;
  gift_ui::ShowCrew(role, sgRole, txtName);
  if (role) gift_ui::PlayThenIdle(sgRole, roleAnim, "juesehuodeng");
  return true;
}

}  // namespace tv
