#pragma once
// The shared popups as shipped: the window-manager fixture's UI root, then the asset root moved to
// assets/ so windows load from the shipped templates; the popup classes registered. Taps go to a
// rectangle's centre on screen.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/UILitAlertWindow.h"
#include "ui/UtilUI.h"

namespace ui_window_tests {

class PopupTest : public WindowTest {
 protected:
  PopupTest() {
    tv::ui::RegisterPopupTypes();
    tv::UILitAlertWindow::CUR_SHOW_NUM = 0;
  }

  void BootShipped() {
    Boot({1080, 1920}, 1920.0f);
    runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "assets");
    log().Clear();  // the fixture root ships one of the two common atlases
  }

  // Taps the centre of the object's graphic (the press lands next frame, the release the one after).
  void TapOn(const engine::Component& component) {
    const auto* graphic = component.GetObject().GetComponent<engine::Graphic>();
    ASSERT_NE(graphic, nullptr);
    const engine::Canvas* canvas = graphic->GetCanvas()->RootCanvas();
    const engine::Projector* projector =
        canvas->GetRenderMode() == engine::RenderMode::Overlay ? nullptr : canvas->WorldCamera();
    const engine::Vector2 screen = engine::RectMath::WorldToScreenPoint(
        projector, tv::UtilUI::GetUICenterWorldPosition(*graphic->GetRectTransform()));
    engine::InputInjector(runtime()).Tap(screen);
    Frames(2);
  }
  void BackKey() {
    engine::InputInjector(runtime()).BackKey();
    Frames(1);
  }
};

}  // namespace ui_window_tests
