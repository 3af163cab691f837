#pragma once
// One crew label: the tag's name and its lit tag icon.
//
// Template fields: txtName, uiRoomTag (paths).
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIRoomTag.h"

namespace tv {

class UIRoleTag : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleTag, engine::Behaviour);
  static engine::FieldList Fields();

  // Name text = the tag's tagName; the icon shows the tag lit. No tag: nothing.
  void RefreshTag(const UIRoomTag::TagRow& tag);

  engine::Ref<engine::Text> txtName;
  engine::Ref<UIRoomTag> uiRoomTag;
};

}  // namespace tv
