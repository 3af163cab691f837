#pragma once
// The shared popups as shipped: the window-manager fixture's UI root, then the asset root moved to
// assets/ so windows load from the shipped templates; the popup classes registered.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/UILitAlertWindow.h"

namespace ui_window_tests {

// The popups' part: the windows part with the popup classes registered.
class Popups {
 public:
  explicit Popups(TestWorld& world) : windows(AddWindows(world)), world_(world) {
    tv::ui::RegisterPopupTypes();
  }

  // The fixture UI root, then the asset root moved to assets/ so windows load from the shipped templates.
  void BootShipped() {
    windows.Boot({1080, 1920}, 1920.0f);
    world_.runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "assets");
    world_.log().Clear();  // the fixture root ships one of the two common atlases
  }

  Windows& windows;

 private:
  TestWorld& world_;
};
inline Popups& AddPopups(TestWorld& world) {
  return world.Add<Popups>();
}

class PopupTest : public testing_support::WorldTest {
 protected:
  Windows& windows = AddWindows(world);
  Popups& popups = AddPopups(world);
};

}  // namespace ui_window_tests
