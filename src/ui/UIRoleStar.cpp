/*
 * Shows the first stars of a row and can leave the last of them transparent for a later reveal.
 */
#include "ui/UIRoleStar.h"

#include "engine/core/Object.h"
#include "engine/ui/Layout.h"

namespace tv {

engine::FieldList UIRoleStar::Fields() {
  return engine::FieldsOf<UIRoleStar>().Field("stars", &UIRoleStar::stars).Field("panel", &UIRoleStar::panel);
}

void UIRoleStar::RefreshShow(int32_t starCount) {
  for (size_t i = 0; i < stars.size(); ++i) {
    engine::CanvasGroup* star = stars[i].Get();
    if (!star) continue;
    // The signed 64-bit comparison makes a negative starCount hide every star; with 3, indexes 0
    // to 2 are shown.
    const bool shown = static_cast<int64_t>(i) < starCount;
    star->GetObject().SetActive(shown);
    if (shown) star->SetAlpha(1.0f);
  }
}

void UIRoleStar::RefreshDelay(int32_t starCount, bool delay) {
  RefreshShow(starCount);
  // Zero has no newest star, and a count beyond the list has no entry; a count of 3 clears
  // stars[2].
  if (delay && starCount > 0 && static_cast<size_t>(starCount) <= stars.size())
    if (engine::CanvasGroup* newest = stars[static_cast<size_t>(starCount) - 1].Get()) newest->SetAlpha(0.0f);
  if (engine::RectTransform* row = panel.Get()) engine::Layout::RebuildNow(*row);
}

}  // namespace tv
