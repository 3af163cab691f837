/*
 * Switches a tab button between its two looks and keeps the choice in selected.
 */
#include "crew/UIRoleSelectButton.h"

#include "crew/CrewUi.h"
#include "ui/UIWindow.h"

namespace tv {

engine::FieldList UIRoleSelectButton::Fields() {
  using B = UIRoleSelectButton;
  return engine::FieldsOf<B>()
      .Field("objBg", &B::objBg)
      .Field("txtName", &B::txtName)
      .Field("imgIcon", &B::imgIcon)
      .Field("SelectIconName", &B::SelectIconName)
      .Field("UnSelectIconName", &B::UnSelectIconName)
      .Field("index", &B::index);
}

void UIRoleSelectButton::SetSelected(bool isSelected, const UIWindow* window) {
  selected = isSelected;
  CrewUi::SetActive(objBg, selected);
  CrewUi::SetColor(txtName, selected ? kSelectColor : kUnSelectColor);
  // Without a window the background and text colour still change, but the sprite stays as it was
  // until a later call passes a window.
  if (engine::Image* icon = imgIcon.Get(); icon && window)
    icon->SetSprite(
        window->GetSprite(selected ? SelectIconName : UnSelectIconName, ESpriteAtlasType::Window));
}

}  // namespace tv
