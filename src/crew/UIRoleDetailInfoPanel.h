#pragma once
// The information tab of the crew detail screen: the member's skills (one entry per skill row, the last
// without separator), the unspent skill points (their block only for an owned member) with the reset
// button, and the level part (UIRoleLevelUpPart).
//
// Template fields (besides the level part's): skillParent, skillPrefab (the inactive entry copied for
// each skill), txtSkillPoint, objPointBlock, btnReset (paths).
#include <vector>

#include "crew/UIRoleLevelUpPart.h"
#include "crew/UISkillLevelUpItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIRoleDetailInfoPanel : public UIRoleLevelUpPart {
 public:
  TV_CLASS(UIRoleDetailInfoPanel, engine::Behaviour);
  static engine::FieldList Fields();

  void RefreshShow(const BaseRole& role, bool owned);
  // BaseRole::ReAssignSkillPoint of the owned member, without confirmation.
  void OnClickReset();

  engine::Ref<engine::Transform> skillParent;
  engine::Ref<UISkillLevelUpItem> skillPrefab;
  engine::Ref<engine::Text> txtSkillPoint;
  engine::Ref<engine::Object> objPointBlock;
  engine::Ref<engine::Button> btnReset;
  std::vector<engine::Ref<UISkillLevelUpItem>> skillItems;

 protected:
  void Awake() override;
};

}  // namespace tv
