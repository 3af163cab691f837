#pragma once
// The labels of a crew member (its crew row's listLabel, in order) as pooled tag icons: the i-th label
// reuses the i-th pooled tag, or a new copy of the template tag under tagsPanel; pooled tags beyond
// those shown are hidden, never destroyed.
//
// Template fields: uiRoomTag, tagsPanel (paths).
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "ui/UIRoomTag.h"

namespace tv {

class BaseRole;

class UIRoleTagPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleTagPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // Every label of the member, all lit or all dimmed. A member without a crew row shows none (logged).
  void RefreshTags(const BaseRole& role, bool activate);
  // Every label of the member; needTagId 0 lights them all, otherwise only the label equal to it.
  void RefreshTags(const BaseRole& role, int32_t needTagId);
  // One tag (pool entry 0) with that id; every other pooled tag hidden.
  void RefreshTags(int32_t tagId, bool activate);

  engine::Ref<UIRoomTag> uiRoomTag;
  engine::Ref<engine::Transform> tagsPanel;
  UIRoomTag::Pool roomTags;

 private:
  template <class Lit>
  void ShowLabels(const BaseRole& role, Lit lit);
};

}  // namespace tv
