#include "crew/UIBindingSkillWindow.h"

#include <utility>

#include "data/DataCenter.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/Log.h"
#include "ship/DataCenterBoat.h"

namespace tv {

engine::FieldList UIBindingSkillWindow::TemplateFields() {
  using W = UIBindingSkillWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::TemplateFields())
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
  if (!bindingSkillComparator) bindingSkillComparator.emplace();
  RefreshShow();
}

UIBindingSkillWindow::BackAction UIBindingSkillWindow::ReturnHere() {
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
  for (size_t i = 0; i < skills.size(); ++i) {
    if (i >= items.size()) items.emplace_back();
    if (!items[i]) {
      UIBindingSkillItem* prototype = itemPrefab.Get();
      if (!prototype) {
        Log::Error("UIBindingSkillWindow: no entry template; bond skills from " + std::to_string(i) +
                   " on are not shown");
        items.resize(i);
        return;
      }
      engine::Object* parent = content ? &content->GetObject() : &GetObject();
      engine::Object* copy = engine::Instantiate(prototype->GetObject(), parent);
      items[i] = engine::Ref<UIBindingSkillItem>(copy ? copy->GetComponent<UIBindingSkillItem>() : nullptr);
      if (!items[i]) continue;
    }
    items[i]->GetObject().SetActive(true);
    items[i]->RefreshItem(skills[i], i + 1 == skills.size(), this);
  }
  for (size_t i = skills.size(); i < items.size(); ++i)
    if (UIBindingSkillItem* item = items[i].Get()) item->GetObject().SetActive(false);
}

void UIBindingSkillWindow::OnClickClose() {
  if (backCallBack) backCallBack();
  Hide();
}

}  // namespace tv
