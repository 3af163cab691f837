#pragma once
// One member card of a crew collection: quality background and badge, square head and name, in colour
// when the member is owned and greyed (grey material, mask) when not. Clicking opens the member's detail
// without a back action.
//
// Template fields: imgQualityBg, imgQuality, imgHead, txtName, objMask, greyImages (list), greyMaterial
// (an asset key), btnItem (paths).
#include <memory>
#include <vector>

#include "data/ConfigRole.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIFolderRoleItem : public engine::Behaviour {
 public:
  TV_CLASS(UIFolderRoleItem, engine::Behaviour);
  static engine::FieldList Fields();

  void Refresh(std::shared_ptr<const ConfigRole> role);
  void OnClickItem();

  engine::Ref<engine::Image> imgQualityBg;
  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Image> imgHead;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Object> objMask;
  std::vector<engine::Ref<engine::Image>> greyImages;
  std::shared_ptr<engine::Material> greyMaterial;
  engine::Ref<engine::Button> btnItem;
  std::shared_ptr<const ConfigRole> configRole;

 protected:
  void Awake() override;
};

}  // namespace tv
