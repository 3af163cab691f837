#pragma once
// A stand-alone level-up panel: the level part of the information tab (UIRoleLevelUpPart) with its
// attribute block at y 224.8 normally and 175 at the highest level. No screen shows it.
//
// Template fields (besides the level part's): attrBlock (path).
#include "crew/UIRoleLevelUpPart.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"

namespace tv {

class UIRoleDetailLevelUpPanel : public UIRoleLevelUpPart {
 public:
  TV_CLASS(UIRoleDetailLevelUpPanel, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float normalOffsetY = 224.8f;
  static constexpr float maxOffsetY = 175;

  void RefreshShow(const BaseRole& role, bool owned) { RefreshLevel(role, owned); }

  engine::Ref<engine::RectTransform> attrBlock;

 protected:
  void OnLayout(bool max) override;
};

}  // namespace tv
