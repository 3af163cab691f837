#pragma once
// The bond skills of the crew seated on the ship, active ones first (BindingSkillCamparator), one entry
// each, with their progress. The list is rebuilt on every show and does not follow changes while open;
// entries are pooled (extra ones hidden). The close button runs the back action first, then hides.
//
// Template fields (besides UIWindow's): content (the entries' parent), itemPrefab (the inactive entry
// copied for every skill), btnClose (paths).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "crew/RoleSortCamparator.h"
#include "crew/UIBindingSkillItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBindingSkillWindow : public UIWindow {
 public:
  TV_CLASS(UIBindingSkillWindow, UIWindow);
  static engine::FieldList Fields();

  using BackAction = std::function<void()>;  // empty: none

  // Keeps the action and shows.
  void ShowWindow(BackAction back);
  // The window shows; the comparer is made on the first show; the list is rebuilt.
  void Show() override;
  // The back action first, then Hide.
  void OnClickClose();
  // What an entry hands the windows it opens: shows this window again (its own back action kept).
  BackAction ReturnHere();

  engine::Ref<engine::Transform> content;
  engine::Ref<UIBindingSkillItem> itemPrefab;
  engine::Ref<engine::Button> btnClose;

  std::optional<BindingSkillCamparator> bindingSkillComparator;
  std::vector<engine::Ref<UIBindingSkillItem>> items;
  BackAction backCallBack;

 protected:
  void Awake() override;

 private:
  void RefreshShow();
};

}  // namespace tv
