#pragma once
// An image showing an item's icon from the common atlas, or any named sprite of an atlas.
//
// Template fields: image (a path; empty: the image on this object, taken on first use), isNativeSize.
#include <cstdint>
#include <string_view>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"
#include "ui/UIEnums.h"

namespace tv {

class UIPropIcon : public engine::Behaviour {
 public:
  TV_CLASS(UIPropIcon, engine::Behaviour);
  static engine::FieldList Fields();

  // The item's icon (UtilSpritePath::GetPropIconPath) from Common_Normal. No image: the error
  // "UIPropIcon.image is null". No sprite: the error "对应道具icon不存在，propId={0}，path={1}" and the old
  // sprite stays. Otherwise the sprite is set and, with isNativeSize, the image takes its native size.
  void RefreshShow(int32_t propId);
  // The named sprite of the atlas, set as it comes (null included), size unchanged.
  void RefreshShow(std::string_view spriteName, ESpriteAtlasType atlasType);

  engine::Ref<engine::Image> image;
  bool isNativeSize = true;

 private:
  // The image to fill: the field, else the image on this object (kept in the field); null logged.
  engine::Image* ResolveImage();
};

}  // namespace tv
