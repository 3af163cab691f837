/*
 * Ties a tab to one task centre and passes taps on to the window. Init stores both and may be
 * called again on the same tab with another centre; the tap sends only the centre's kind, and the
 * window looks the centre up itself.
 */
#include "progression/UIRegularTaskType.h"

#include <utility>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "progression/UIRegularTaskWindow.h"

namespace tv {

engine::FieldList UIRegularTaskType::Fields() {
  return engine::FieldsOf<UIRegularTaskType>().Field("txtName", &UIRegularTaskType::txtName);
}

void UIRegularTaskType::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIRegularTaskType::OnClickItem>(this));
}

void UIRegularTaskType::Init(UIRegularTaskWindow* window, std::shared_ptr<RegularTaskCenter> center) {
  win = engine::Ref<UIRegularTaskWindow>(window);
  taskCenter = std::move(center);
  // A null centre also gets the weekly name, but its tab does nothing when tapped.
  CrewUi::SetText(txtName, taskCenter && taskCenter->m_iTaskKind == 1 ? "日常任务" : "周常任务");
}

void UIRegularTaskType::OnClickItem() {
  UIRegularTaskWindow* window = win.Get();
  if (window && taskCenter) window->OnSelectType(taskCenter->m_iTaskKind);
}

}  // namespace tv
