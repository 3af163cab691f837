/*
 * Shows the triggered gift without crew fragments. Show starts the box and title animations and
 * then the offer, whose reward pops wait in m_pops until OnShowFinished.
 */
#include "progression/UITriggerBoxGiftWindow.h"

#include "progression/GiftWindowParts.h"

namespace tv {

engine::FieldList UITriggerBoxGiftWindow::Fields() {
  using W = UITriggerBoxGiftWindow;
  return engine::FieldsOf<W>()
      .Extend(UITriggerGiftWindow::Fields())
      .Field("sgBox", &W::sgBox)
      .Field("sgTitle", &W::sgTitle);
}

void UITriggerBoxGiftWindow::Show() {
  UIWindow::Show();
  gift_ui::PlayThenLoop(sgBox, "appear_down", "idle_down");
  gift_ui::PlayThenLoop(sgTitle, "appear_up", "idle_up2");
  ShowOffer();
}

bool UITriggerBoxGiftWindow::RefreshShow() {
  return ShowRewards("宝箱礼包", {}) != nullptr;
}

void UITriggerBoxGiftWindow::OnShowFinished() {
  UIWindow::OnShowFinished();
  gift_ui::PlayPops(m_pops);
  // Emptied so the same pops are not played again by a later call.
  m_pops.clear();
}

}  // namespace tv
