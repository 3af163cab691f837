#pragma once
// The header of a crew member shown in the detail screen and the new-crew reveal: name, "Lv." + level,
// quality badge (native size), card ribbon texture, one tag widget per linked tag (pooled, extra ones
// hidden), the star row and the new badge; the name and level rows' layout is rebuilt after a redraw.
//
// Template fields: txtName, txtLevel, imgQuality, imgRibbon, tagParent, tagPrefab (the inactive tag
// copied for every tag), uiRoleStar, layoutRoot, objNew (paths).
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIRoleStar.h"
#include "ui/UIRoleTag.h"

namespace tv {

class BaseRole;

class UIRoleDetailItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleDetailItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Everything but the stars; a record without a crew row shows its level only (logged).
  void RefreshShow(const BaseRole& role);
  // The star row (UIRoleStar::RefreshDelay).
  void RefreshStar(int32_t star, bool delay);
  void ShowNew(bool shown);

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::RawImage> imgRibbon;
  engine::Ref<engine::Transform> tagParent;
  engine::Ref<UIRoleTag> tagPrefab;
  engine::Ref<UIRoleStar> uiRoleStar;
  engine::Ref<engine::RectTransform> layoutRoot;
  engine::Ref<engine::Object> objNew;
  std::vector<engine::Ref<UIRoleTag>> tags;
};

}  // namespace tv
