/*
 * Draws one reward tile of a task row and opens the item's details on a tap. RefreshShow keeps the
 * id and count in prop, and OnClickItem later reads them from there, so a tile always opens the
 * item it was last given.
 */
#include "progression/UIRegularTaskRewardItem.h"

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "progression/TaskScreenUi.h"
#include "progression/UIRegularTaskWindow.h"
#include "ui/UI.h"
#include "ui/UIItemDetailsWindow.h"

namespace tv {

engine::FieldList UIRegularTaskRewardItem::Fields() {
  using C = UIRegularTaskRewardItem;
  return engine::FieldsOf<C>()
      .Field("imgBottom", &C::imgBottom)
      .Field("uiPropIcon", &C::uiPropIcon)
      .Field("txtPropCount", &C::txtPropCount);
}

void UIRegularTaskRewardItem::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIRegularTaskRewardItem::OnClickItem>(this));
}

void UIRegularTaskRewardItem::RefreshShow(int32_t propId, int32_t count) {
  prop = {propId, count};
  TaskScreenUi::SetRewardLook(imgBottom, txtPropCount, propId, count);
  if (UIPropIcon* icon = uiPropIcon.Get()) icon->RefreshShow(propId);
}

void UIRegularTaskRewardItem::OnClickItem() {
  UI* ui = UI::instance;
  // prop is empty until RefreshShow fills it with two values, so the size check also covers a tap
  // on a tile not yet filled.
  if (prop.size() < 2 || !ui) return;
  auto* details = ui->GetWindow<UIItemDetailsWindow>();
  if (!details) return;
  // The callback captures nothing and looks the task window up when it runs, so it does not rely
  // on this tile still existing.
  details->ShowWindow(
      prop[0], prop[1],
      [] {
        if (UI* manager = UI::instance)
          if (auto* tasks = manager->FindWindow<UIRegularTaskWindow>()) tasks->Hide();
      },
      0);
}

}  // namespace tv
