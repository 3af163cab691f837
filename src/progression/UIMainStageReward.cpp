/*
 * Fills a reward cell with an item's pictures and count, and keeps both numbers so that a later
 * tap can open the item's details with them.
 */
#include "progression/UIMainStageReward.h"

#include <string>

#include "data/UtilSpritePath.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "progression/UIMainStageDetailsWindow.h"
#include "ui/CommonSprite.h"
#include "ui/UI.h"
#include "ui/UIItemDetailsWindow.h"

namespace tv {

engine::FieldList UIMainStageReward::Fields() {
  using T = UIMainStageReward;
  return engine::FieldsOf<T>()
      .Field("imgQuality", &T::imgQuality)
      .Field("imgIcon", &T::imgIcon)
      .Field("txtAmount", &T::txtAmount);
}

void UIMainStageReward::Awake() {
  engine::Behaviour::Awake();
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIMainStageReward::OnClickItem>(this));
}

void UIMainStageReward::RefreshShow(int32_t itemId, int32_t amount) {
  // Stored before any drawing, because OnClickItem reads these fields and not the texts.
  mItemId = itemId;
  mAmount = amount;
  GetObject().SetActive(true);
  if (engine::Image* quality = imgQuality.Get())
    SetCommonSprite(*quality, UtilSpritePath::GetQualityBottom(itemId));
  if (engine::Image* icon = imgIcon.Get()) SetCommonSprite(*icon, UtilSpritePath::GetPropIconPath(itemId));
  if (engine::Text* text = txtAmount.Get()) {
    text->GetObject().SetActive(true);
    text->SetText(std::to_string(amount));
  }
}

void UIMainStageReward::OnClickItem() {
  // With no UI or no details window the tap is ignored.
  UIItemDetailsWindow* details = UI::instance ? UI::instance->GetWindow<UIItemDetailsWindow>() : nullptr;
  if (!details) return;
  details->ShowWindow(
      mItemId, mAmount,
      [] {
        // Runs later, from the details window, so the UI is looked up again. It captures nothing
        // of the cell and does not depend on the cell still existing.
        if (UI::instance) UI::instance->HideWindow<UIMainStageDetailsWindow>();
      },
      0);
}

}  // namespace tv
