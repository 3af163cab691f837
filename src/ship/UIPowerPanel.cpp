/*
 * Shows the ship's total power on request and opens the crew effect window on a click. RefreshShow
 * reads the ship record anew on each call and nothing here listens for changes, so the owner has
 * to call it again after the power changes.
 */
#include "ship/UIPowerPanel.h"

#include <string>

#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/Log.h"
#include "ship/DataCenterBoat.h"
#include "ship/UITeamEffectWindow.h"
#include "ui/RectTransformExtension.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UIPowerPanel::Fields() {
  return engine::FieldsOf<UIPowerPanel>()
      .Field("imgBottom", &UIPowerPanel::imgBottom)
      .Field("txtPower", &UIPowerPanel::txtPower);
}

void UIPowerPanel::Awake() {
  if (engine::Button* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIPowerPanel::OnClickItem>(this));
}

void UIPowerPanel::RefreshShow() {
  if (!DataCenter::instance || !DataCenter::instance->m_dataCenterBoat) {
    Log::Error("UIPowerPanel: no ship record to read the power from");
    return;
  }
  const int32_t power = DataCenter::instance->m_dataCenterBoat->m_iTotalPower;
  if (engine::Text* label = txtPower.Get()) label->SetText(std::to_string(power));
  // The limit itself takes the long background: 99999 gives a width of 335 and 100000 gives 425.
  if (engine::RectTransform* bottom = imgBottom.Get())
    RectTransformExtension::SetSizeWidth(*bottom, power < kLongPower ? SHORTLENGTH : LONGLENGTH);
}

void UIPowerPanel::OnClickItem() {
  if (UI::instance) UI::instance->ShowWindow<UITeamEffectWindow>();
}

}  // namespace tv
