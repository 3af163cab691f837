/*
 * Fills one tile of a point box's reward strip from an item id and a count, keeping neither, so
 * each RefreshShow call stands alone.
 */
#include "progression/UIRegularTaskPointDetailItem.h"

#include "crew/CrewUi.h"
#include "data/UtilSpritePath.h"
#include "progression/TaskScreenUi.h"

namespace tv {

engine::FieldList UIRegularTaskPointDetailItem::Fields() {
  using C = UIRegularTaskPointDetailItem;
  return engine::FieldsOf<C>()
      .Field("imgQauality", &C::imgQauality)
      .Field("imgProp", &C::imgProp)
      .Field("txtPropCount", &C::txtPropCount);
}

void UIRegularTaskPointDetailItem::RefreshShow(int32_t propId, int32_t count) {
  TaskScreenUi::SetRewardLook(imgQauality, txtPropCount, propId, count);
  // The icon depends on the id alone; the count only matters to the look set above.
  CrewUi::SetSprite(imgProp, UtilSpritePath::GetPropIconPath(propId));
}

}  // namespace tv
