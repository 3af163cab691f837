#pragma once
// A tap on the centre of an object's graphic, as a player's finger would land on it: the press lands in
// the next frame and the release in the one after (the caller steps them).
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectMath.h"
#include "ui/UtilUI.h"

namespace testing_support {

// False when the object has no graphic in a canvas.
inline bool TapCentre(engine::Runtime& runtime, const engine::Object& object) {
  const auto* graphic = object.GetComponent<engine::Graphic>();
  if (!graphic || !graphic->GetCanvas()) return false;
  const engine::Canvas* canvas = graphic->GetCanvas()->RootCanvas();
  const engine::Projector* projector =
      canvas->GetRenderMode() == engine::RenderMode::Overlay ? nullptr : canvas->WorldCamera();
  const engine::Vector2 screen = engine::RectMath::WorldToScreenPoint(
      projector, tv::UtilUI::GetUICenterWorldPosition(*graphic->GetRectTransform()));
  engine::InputInjector(runtime).Tap(screen);
  return true;
}

}  // namespace testing_support
