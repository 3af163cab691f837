/*
 * Switches the lit and unlit picture of one star and lays out the whole star row from a reusable
 * list of cells. The number of stars comes from the type's top level row, the number lit from the
 * caller.
 */
#include "port/UIPortBuildingUpgradeStar.h"

#include <algorithm>

#include "data/ConfigPort.h"
#include "data/ConfigTables.h"
#include "sailing/SailingTilePool.h"

namespace tv {

engine::FieldList UIPortBuildingUpgradeStar::Fields() {
  return engine::FieldsOf<UIPortBuildingUpgradeStar>()
      .Field("imgStar1", &UIPortBuildingUpgradeStar::imgStar1)
      .Field("imgStar2", &UIPortBuildingUpgradeStar::imgStar2);
}

void UIPortBuildingUpgradeStar::Init(bool light) {
  if (engine::Object* lit = imgStar1.Get()) lit->SetActive(light);
  if (engine::Object* unlit = imgStar2.Get()) unlit->SetActive(!light);
}

void UIPortBuildingUpgradeStar::RefreshStars(std::vector<engine::Ref<UIPortBuildingUpgradeStar>>& stars,
                                             UIPortBuildingUpgradeStar* prototype, engine::Object* parent,
                                             int32_t type, int32_t litPhase) {
  const ConfigTables* tables = ConfigTables::Current();
  const auto top = tables ? tables->portBuildingList.GetMaxConfig(type) : nullptr;
  // A negative phase is clamped to 0, which keeps the cast to size_t below from turning it into a
  // huge count.
  const int32_t count = top ? std::max(top->phase, 0) : 0;
  for (int32_t i = 0; i < count; ++i) {
    UIPortBuildingUpgradeStar* star =
        sailing_tiles::PooledTile(stars, static_cast<size_t>(i), prototype, parent);
    if (!star) continue;
    star->GetObject().SetActive(true);
    // With a top phase of 5 and litPhase 3, stars 0 to 2 are lit and 3 and 4 unlit.
    star->Init(i < litPhase);
  }
  sailing_tiles::HideSpareTiles(stars, static_cast<size_t>(count));
}

}  // namespace tv
