/*
 * Lists the ship's bond skills in sorted order, one entry per skill, and remembers what to run on
 * closing. ShowWindow stores the close action and then shows; a plain Show redraws the list but
 * keeps the earlier action.
 */
#include "crew/UIBindingSkillWindow.h"

#include <utility>

#include "crew/CrewUi.h"
#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/Log.h"
#include "ship/DataCenterBoat.h"

namespace tv {

engine::FieldList UIBindingSkillWindow::Fields() {
  using W = UIBindingSkillWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("content", &W::content)
      .Field("itemPrefab", &W::itemPrefab)
      .Field("btnClose", &W::btnClose);
}

void UIBindingSkillWindow::Awake() {
  UIWindow::Awake();
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UIBindingSkillWindow::OnClickClose>(this));
}

void UIBindingSkillWindow::ShowWindow(BackAction back) {
  backCallBack = std::move(back);
  Show();
}

void UIBindingSkillWindow::Show() {
  UIWindow::Show();
  // Built without seated ids, so each Sort reads the seats the ship has at that moment.
  if (!bindingSkillComparator) bindingSkillComparator.emplace();
  RefreshShow();
}

UIBindingSkillWindow::BackAction UIBindingSkillWindow::ReturnHere() {
  // The callback captures a Ref, not this, so running it after the window is gone does nothing. It
  // calls Show rather than ShowWindow, which leaves backCallBack in place for the later close.
  const engine::Ref<UIBindingSkillWindow> self(this);
  return [self] {
    if (UIBindingSkillWindow* window = self.Get()) window->Show();
  };
}

void UIBindingSkillWindow::RefreshShow() {
  const DataCenter* dataCenter = DataCenter::instance;
  if (!dataCenter || !dataCenter->m_dataCenterBoat) {
    Log::Error("UIBindingSkillWindow: no ship record to list the bond skills of");
    return;
  }
  const auto skills = bindingSkillComparator->Sort(dataCenter->m_dataCenterBoat->GetBindingSKills());
  if (!itemPrefab && !skills.empty())
    Log::Error("UIBindingSkillWindow: no entry template; no bond skills shown");
  engine::Object& parent = content ? content->GetObject() : GetObject();
  for (size_t i = 0; i < skills.size(); ++i)
    if (UIBindingSkillItem* item = CrewUi::Pooled(items, i, itemPrefab, parent))
      item->RefreshItem(skills[i], i + 1 == skills.size(), this);
  // Hides entries left from a longer list: with 3 skills, entries 0 to 2 are drawn, entry 2 as the
  // last, and those from 3 on are hidden.
  CrewUi::HideFrom(items, skills.size());
}

void UIBindingSkillWindow::OnClickClose() {
  // Runs while this window is still shown; the Hide after it has the last word on this window.
  if (backCallBack) backCallBack();
  Hide();
}

}  // namespace tv
