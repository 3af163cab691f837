/*
 * Fills one buff icon with a sprite and a count, keeps the values it shows, and removes itself
 * when told to.
 */
#include "battle/UIBuffIconItem.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UIBuffIconItem::Fields() {
  using C = UIBuffIconItem;
  return engine::FieldsOf<C>().Field("imgBuff", &C::imgBuff).Field("txtDuration", &C::txtDuration);
}

std::string UIBuffIconItem::SpriteName(ESkillEffect effect) {
  const auto number = static_cast<int32_t>(effect);
  return (number < 10 ? "skill0" : "skill") + std::to_string(number);
}

void UIBuffIconItem::InitItem(ESkillEffect effect, int32_t duration) {
  // Without an image or the UI only the sprite is skipped; type, count and activation still
  // follow.
  if (imgBuff && UI::instance)
    imgBuff->SetSprite(UI::instance->GetSprite(SpriteName(effect), ESpriteAtlasType::Common_Normal));
  buffType = effect;
  RefreshDuration(duration);
  // The HUD copies its icons from an inactive template, so each copy has to be switched on.
  GetObject().SetActive(true);
}

void UIBuffIconItem::RefreshDuration(int32_t duration) {
  buffDuration = duration;
  if (txtDuration) txtDuration->SetText(std::to_string(duration));
}

void UIBuffIconItem::DestroyItem() {
  GetRuntime().Destroy(&GetObject());
}

}  // namespace tv
