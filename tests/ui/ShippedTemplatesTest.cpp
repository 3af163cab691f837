// The shipped UI root and window background (assets/): what the scenes instantiate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkEntry.h"
#include "ui/RedDotComponent.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/UIAssets.h"

namespace ui_window_tests {
namespace {

class ShippedTemplatesTest : public WindowTest {
 protected:
  // The red-dot classes are registered before any template is loaded, because the UI root carries
  // a RedDotComponent. The store is pointed at the shipped assets, so the tests read the real
  // templates.
  ShippedTemplatesTest() {
    tv::ui::RegisterRedDotTypes();
    runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "assets");
  }
};

TEST_F(ShippedTemplatesTest, TheUIRootCarriesTheManagerItsCanvasesAndTheLock) {
  auto root =
      runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(engine::Instantiate(*root), nullptr);
  // These instances are checked before any frame has run, so instantiating the template must be
  // enough to set them.
  ASSERT_NE(tv::UI::instance, nullptr);
  ASSERT_NE(tv::LockWindow::instance, nullptr);
  ASSERT_NE(tv::RedDotComponent::instance, nullptr);
  EXPECT_FALSE(Locked());
  Frames(1);
  EXPECT_TRUE(ui().cacheCanvas);
  EXPECT_TRUE(ui().mUICamera);
  // Stops the test on a wrong count, because layerList[2] is read further down.
  ASSERT_EQ(ui().layerList.size(), 4u);
  // Starts from the root canvas's order and moves up with each layer, so every layer must lie
  // strictly above the one before it. The last value is then the one the lock has to exceed.
  int32_t order = ui().cacheCanvas->SortingOrder();
  for (const auto& canvas : ui().layerList) {
    ASSERT_TRUE(canvas);
    EXPECT_GT(canvas->SortingOrder(), order) << canvas->GetObject().Name();
    order = canvas->SortingOrder();
  }
  EXPECT_GT(lock().GetComponent<engine::Canvas>()->SortingOrder(), order)
      << "the lock sits above every layer";
  // The top canvas is the third of the four layers, not the last.
  EXPECT_EQ(ui().topCanvas.Get(), ui().layerList[2].Get());
  EXPECT_FLOAT_EQ(ui().screenWidth, 1080.0f);
  EXPECT_FLOAT_EQ(ui().screenHeight, 1920.0f);
  for (const auto& entry : log().Entries())
    EXPECT_EQ(entry.text.find("Template"), std::string::npos) << entry.text;

  lock().Lock("Shipped");
  // The tap lands in the middle of the 1080 x 1920 screen while the lock is held.
  engine::InputInjector(runtime()).Tap({540, 960});
  Frames(2);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "当前锁Shipped")) << "the blocker takes the click";
}

TEST_F(ShippedTemplatesTest, TheWindowBackgroundFillsItsWindow) {
  const auto background = tv::UIAssets::LoadBuiltinTemplate(runtime(), tv::UIWindow::kBackgroundPath);
  ASSERT_NE(background, nullptr);
  engine::Object* instance = tv::UIAssets::Local_LoadInstance(background.get(), nullptr, false);
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance->GetComponent<engine::Image>(), nullptr);
  const auto* rect = engine::RectTransform::Of(*instance);
  // Anchors at the parent's opposite corners with no size difference give the background exactly
  // its parent's size.
  EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
  EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
  EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{0, 0}));
}

}  // namespace
}  // namespace ui_window_tests
