#pragma once
// The seated crew's bond skills on the formation screen: active first, at most MAXSHOWCOUNT cells, at
// least two (one skill gets an empty neighbour), five to a row above five; hidden when nobody seated has
// one. The panel's size follows its grid. A tap opens the bond-skill list.
//
// Template fields: content (the grid), uiFormationBindingSkill (the inactive cell copied per entry),
// rectPanel, btnPanel (the panel's control) (paths).
#include <memory>
#include <optional>
#include <vector>

#include "crew/RoleSortCamparator.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"
#include "ship/UIFormationBindingSkill.h"

namespace tv {

class UIFormationWindow;

class UIFormationBindingSkillsPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIFormationBindingSkillsPanel, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr size_t MAXSHOWCOUNT = 10;
  static constexpr size_t kColumns = 5;
  static constexpr float kExtraWidth = 31.72f;
  static constexpr float kExtraHeight = 90.0f;

  // Binds the window and makes the comparer.
  void InitPanel(UIFormationWindow* window);
  void RefreshPanel();
  // The panel's size: the grid's plus kExtraWidth and kExtraHeight.
  void RefreshRectTransformSize();
  void OnClickItem();

  engine::Ref<engine::RectTransform> content;
  engine::Ref<UIFormationBindingSkill> uiFormationBindingSkill;
  engine::Ref<engine::RectTransform> rectPanel;
  engine::Ref<engine::Button> btnPanel;

  std::vector<engine::Ref<UIFormationBindingSkill>> skills;
  std::optional<BindingSkillCamparator> camparator;
  engine::Ref<engine::GridLayoutGroup> gridContent;
  engine::Ref<UIFormationWindow> uiformationWindow;

 protected:
  void Awake() override;
};

}  // namespace tv
