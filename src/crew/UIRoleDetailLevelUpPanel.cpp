/*
 * Adds to the shared level part an attribute block that changes its vertical position at the
 * highest level and keeps its x.
 */
#include "crew/UIRoleDetailLevelUpPanel.h"

namespace tv {

engine::FieldList UIRoleDetailLevelUpPanel::Fields() {
  return engine::FieldsOf<UIRoleDetailLevelUpPanel>()
      .Extend(UIRoleLevelUpPart::Fields())
      .Field("attrBlock", &UIRoleDetailLevelUpPanel::attrBlock);
}

void UIRoleDetailLevelUpPanel::OnLayout(bool max) {
  if (engine::RectTransform* block = attrBlock.Get())
    block->SetAnchoredPosition({block->AnchoredPosition().x, max ? maxOffsetY : normalOffsetY});
}

}  // namespace tv
