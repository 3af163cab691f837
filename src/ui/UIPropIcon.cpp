/*
 * Puts a sprite on an image, chosen by item id or by sprite name and atlas. Both RefreshShow forms
 * get their target from ResolveImage and stop without one.
 */
#include "ui/UIPropIcon.h"

#include <string>

#include "data/UtilSpritePath.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/UtilityText.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UIPropIcon::Fields() {
  return engine::FieldsOf<UIPropIcon>()
      .Field("image", &UIPropIcon::image)
      .Field("isNativeSize", &UIPropIcon::isNativeSize);
}

engine::Image* UIPropIcon::ResolveImage() {
  // The search runs only while the field is empty. A found image is kept for later calls; a failed
  // search is repeated, and logged, on the next call.
  if (!image) image = engine::Ref<engine::Image>(GetObject().GetComponent<engine::Image>());
  if (!image) engine::Log::Error("UIPropIcon.image is null");
  return image.Get();
}

void UIPropIcon::RefreshShow(int32_t propId) {
  engine::Image* target = ResolveImage();
  if (!target) return;
  const std::string path = UtilSpritePath::GetPropIconPath(propId);
  auto sprite = UI::instance ? UI::instance->GetSprite(path, ESpriteAtlasType::Common_Normal) : nullptr;
  if (!sprite) {
    engine::Log::Error(Utility::Text::Format("对应道具icon不存在，propId={0}，path={1}", propId, path));
    return;
  }
  target->SetSprite(std::move(sprite));
  // Fitting comes after SetSprite because the native size is that of the sprite the image now
  // holds.
  if (isNativeSize) target->FitNativeSize();
}

void UIPropIcon::RefreshShow(std::string_view spriteName, ESpriteAtlasType atlasType) {
  engine::Image* target = ResolveImage();
  if (!target) return;
  target->SetSprite(UI::instance ? UI::instance->GetSprite(spriteName, atlasType) : nullptr);
}

}  // namespace tv
