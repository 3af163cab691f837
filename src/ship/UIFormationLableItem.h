#pragma once
// One tag counter of the formation screens and the team-effect window: the tag's icon, lit while some
// seated crew member carries the tag, and the number of seated crew carrying it.
//
// Template fields: uiRoomTag, txtCount (paths).
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIRoomTag.h"

namespace tv {

class UIFormationLableItem : public engine::Behaviour {
 public:
  TV_CLASS(UIFormationLableItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kCountColor = "ffffff";
  static constexpr const char* kNoneColor = "8B7164";

  void Init(UIRoomTag::TagRow tag) { configRoleTag = std::move(tag); }
  // count = DataCenterBoat::GetLableCount (tag id); the icon lit when count > 0; the count in "ffffff",
  // or "8B7164" at 0. Nothing before Init.
  void RefreshLable();

  engine::Ref<UIRoomTag> uiRoomTag;
  engine::Ref<engine::Text> txtCount;
  UIRoomTag::TagRow configRoleTag;
};

}  // namespace tv
