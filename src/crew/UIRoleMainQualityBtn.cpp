/*
 * Switches a quality tab between its two looks without recording which is on; UIRoleMainWindow
 * calls Show on the tab with the clicked index and Hide on the rest.
 */
#include "crew/UIRoleMainQualityBtn.h"

#include "crew/CrewUi.h"

namespace tv {

engine::FieldList UIRoleMainQualityBtn::Fields() {
  using B = UIRoleMainQualityBtn;
  return engine::FieldsOf<B>()
      .Field("objSelect", &B::objSelect)
      .Field("txtName", &B::txtName)
      .Field("index", &B::index);
}

void UIRoleMainQualityBtn::Show() {
  CrewUi::SetActive(objSelect, true);
  CrewUi::SetColor(txtName, kSelectColor);
}

void UIRoleMainQualityBtn::Hide() {
  CrewUi::SetActive(objSelect, false);
  CrewUi::SetColor(txtName, kUnSelectColor);
}

}  // namespace tv
