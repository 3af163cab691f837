#pragma once
// The portrait pool of the story window, by crew or monster id, kept across stories: a portrait given
// back waits in the pool for DESTROY_ROLE_NUM story ends and is destroyed at the last of them unless its
// id speaks again first. One portrait per id in the pool; a second one given back is destroyed.
//
// Template fields: roleItemPrefab (an inactive portrait inside the window), transPoolFather.
#include <cstdint>

#include "adventure/UIStoryRoleItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "framework/OrderedMap.h"

namespace tv {

class UIStoryRoleManager : public engine::Behaviour {
 public:
  TV_CLASS(UIStoryRoleManager, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr int32_t DESTROY_ROLE_NUM = 3;

  // The pooled portrait of the id, taken out of the pool, or a new one made from the template and
  // initialised; null without a template.
  UIStoryRoleItem* GetRoleItem(int32_t roleId);
  // Pools the portrait (inactive, under transPoolFather, countdown DESTROY_ROLE_NUM), or destroys it when
  // the pool already holds one of its id.
  void RecycleRoleItem(UIStoryRoleItem* item);
  // Once per story end: every pooled portrait counts down; those reaching 0 are destroyed and dropped.
  void CheckRelease();

  engine::Ref<engine::Object> roleItemPrefab;
  engine::Ref<engine::Transform> transPoolFather;
  OrderedMap<int32_t, engine::Ref<UIStoryRoleItem>> dicRoleItemPool;
};

}  // namespace tv
