#pragma once
// One crew tag icon, lit or dimmed: the tag row's icon on imgTag, tinted activateColor or
// inactivateColor, over the lit or dimmed background. Also the pool the tag panels share: tags copied
// from a template tag, kept and reused, never destroyed.
//
// Template fields: imgBg, imgTag (paths), activateColor, inactivateColor (hex texts).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"

namespace tv {

class ConfigRoleTag;

class UIRoomTag : public engine::Behaviour {
 public:
  TV_CLASS(UIRoomTag, engine::Behaviour);
  static engine::FieldList Fields();

  using TagRow = std::shared_ptr<const ConfigRoleTag>;
  using Pool = std::vector<engine::Ref<UIRoomTag>>;

  static constexpr const char* kActivateBg = "universal_img_role_category_bottom01";
  static constexpr const char* kInactivateBg = "universal_img_role_category_bottom02";

  // No tag: nothing. Otherwise the icon is the row's icon cell, the background and the icon's tint
  // follow `activate`.
  void RefreshShow(const TagRow& tag, bool activate);
  // The row of the tag id (ConfigRoleTagList::GetConfigRoleTag); an id without a row is logged and
  // shows nothing new.
  void RefreshShow(int32_t tagId, bool activate);

  // The index-th tag of the pool, shown: the pooled one when it is still there, else a new copy of
  // `prototype` under `parent` (stored at that index). Null, logged, without a prototype.
  static UIRoomTag* TakePooled(Pool& pool, size_t index, const UIRoomTag* prototype,
                               engine::Transform* parent);
  // Hides every pooled tag from index `shown` on.
  static void HidePooledFrom(Pool& pool, size_t shown);

  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Image> imgTag;
  std::string activateColor = "ffffff";
  std::string inactivateColor = "705353";
};

}  // namespace tv
