/*
 * Sets text, colour, sprite and material on parts held by engine references, resolving each
 * reference first and leaving a null one alone. SetButtonLook builds a whole look from SetSprite
 * and SetColor, and Copy is the untemplated step beneath the header's Pooled, which keeps the
 * copies for reuse.
 */
#include "crew/CrewUi.h"

#include "engine/assets/Instantiate.h"
#include "framework/Util.h"
#include "ui/UI.h"

namespace tv {

void CrewUi::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* label = text.Get()) label->SetText(value);
}

void CrewUi::SetColor(const engine::Ref<engine::Text>& text, std::string_view hex) {
  if (engine::Text* label = text.Get()) label->SetColor(Util::HexToColor(hex));
}

void CrewUi::SetSprite(const engine::Ref<engine::Image>& image, std::string_view spriteName,
                       bool nativeSize) {
  engine::Image* target = image.Get();
  if (!target) return;
  // Without the UI singleton there is no atlas to ask, so the old sprite is cleared rather than
  // left showing.
  if (spriteName.empty() || !UI::instance) {
    target->SetSprite(nullptr);
    return;
  }
  target->SetSprite(UI::instance->GetSprite(spriteName, ESpriteAtlasType::Common_Normal));
  // Fitted only when the lookup gave a sprite; otherwise the image keeps its size.
  if (nativeSize && target->GetSprite()) target->FitNativeSize();
}

void CrewUi::SetButtonLook(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Text>& text,
                           bool enabled) {
  SetSprite(image, enabled ? kEnabledButton : kDisabledButton);
  SetColor(text, enabled ? kEnabledText : kDisabledText);
}

void CrewUi::SetMaterial(const std::vector<engine::Ref<engine::Image>>& images,
                         const std::shared_ptr<engine::Material>& material) {
  for (const auto& image : images)
    if (engine::Image* target = image.Get()) target->SetMaterial(material);
}

engine::Object* CrewUi::Copy(engine::Object& prototype, engine::Object& parent) {
  return engine::Instantiate(prototype, &parent);
}

}  // namespace tv
