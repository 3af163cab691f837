#pragma once
// A row of star images, one canvas group per star in order, inside a layout rectangle.
//
// Template fields: stars (list of paths), panel (path).
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"

namespace tv {

class UIRoleStar : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleStar, engine::Behaviour);
  static engine::FieldList Fields();

  // Stars with an index below starCount shown at alpha 1, the others hidden.
  void RefreshShow(int32_t starCount);
  // RefreshShow, then with delay set the newest star (starCount − 1) at alpha 0 for the caller to
  // reveal; then the row's layout is rebuilt at once, so the stars stand where they end up.
  void RefreshDelay(int32_t starCount, bool delay);

  std::vector<engine::Ref<engine::CanvasGroup>> stars;
  engine::Ref<engine::RectTransform> panel;
};

}  // namespace tv
