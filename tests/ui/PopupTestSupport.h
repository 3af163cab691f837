#pragma once
// The shared popups as shipped: the window-manager fixture's UI root, then the asset root moved to
// assets/ so windows load from the shipped templates; the popup classes registered.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/UILitAlertWindow.h"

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
};

}  // namespace ui_window_tests
