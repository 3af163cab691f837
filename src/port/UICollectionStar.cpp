/*
 * Draws a star row from reused images: maxLevel 5 with currentLevel 3 lights indices 0 to 2,
 * darkens 3 and 4, and hides what a longer row left; maxLevel 0 hides the whole row.
 */
#include "port/UICollectionStar.h"

#include "ui/CommonSprite.h"
#include "ui/UIEntryList.h"

namespace tv {

engine::FieldList UICollectionStar::Fields() {
  return engine::FieldsOf<UICollectionStar>()
      .Field("imgStar", &UICollectionStar::imgStar)
      .Field("content", &UICollectionStar::content);
}

void UICollectionStar::RefreshShow(int32_t maxLevel, int32_t currentLevel) {
  size_t shown = 0;
  for (int32_t i = 0; i < maxLevel; ++i) {
    engine::Image* star = UIEntryList::Take(stars, shown, imgStar, content.Get());
    if (!star) break;
    SetCommonSprite(*star, i < currentLevel ? kLitStar : kDarkStar);
    ++shown;
  }
  UIEntryList::HideFrom(stars, shown);
}

}  // namespace tv
