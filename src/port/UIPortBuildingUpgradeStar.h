#pragma once
// One level star of the building information and upgrade windows, and the row of them both windows
// show: one star per phase of the building type's top row, lit below the phase shown.
//
// Template fields: imgStar1 (lit), imgStar2 (unlit) (paths).
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"

namespace tv {

class UIPortBuildingUpgradeStar : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingUpgradeStar, engine::Behaviour);
  static engine::FieldList Fields();

  void Init(bool light);
  // The stars of the type (ConfigPortBuildingList.GetMaxConfig's phase), star i lit when i < litPhase:
  // cells are taken from `stars`, copied from the prototype under the parent as needed, the surplus hidden.
  // No top row: every cell hidden.
  static void RefreshStars(std::vector<engine::Ref<UIPortBuildingUpgradeStar>>& stars,
                           UIPortBuildingUpgradeStar* prototype, engine::Object* parent, int32_t type,
                           int32_t litPhase);

  engine::Ref<engine::Object> imgStar1;
  engine::Ref<engine::Object> imgStar2;
};

}  // namespace tv
