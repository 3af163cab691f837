#pragma once
// The console's world: the fixture UI root (camera canvases as shipped, the input lock, red dots) and
// the windows of tests/app/console/fixtures: ConsoleMenuWindow (Normal layer: a title, buttons with and
// without labels, a disabled one, an input field of at most 12 characters, a toggle, a scroll list of two
// shown items labelled "Take" and a hidden third, an inactive label and a button under an invisible canvas
// group), ConsolePopupWindow (Top layer: a full-screen mask and a panel with "OK", opened by a scale
// animation under the lock, closed by the back key), ConsoleDeckWindow (Normal layer: controls that take
// touches without being toolkit buttons: a hold button "+", a feature gate "Harbour" and an unlabelled
// touch catcher; a rich-text label; three shown unlabelled buttons named Star and a hidden fourth among
// them) and the shipped toast window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/console/Console.h"
#include "app/console/LogRing.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "framework/FrameworkEntry.h"
#include "ui/WindowTestSupport.h"

namespace console_test {

// The window tests' helpers that need no world.
using ui_window_tests::ChildNames;
using ui_window_tests::ListNames;
using ui_window_tests::lock;
using ui_window_tests::Locked;
using ui_window_tests::MakeAtlas;
using ui_window_tests::SpriteName;
using ui_window_tests::TakeEvents;
using ui_window_tests::ui;

// At 60 frames a second; the test itself answers the server, so the frames never wait for it.
inline tv::app::ConsoleOptions TestOptions() {
  tv::app::ConsoleOptions options;
  options.awaitOffLoopWork = false;
  return options;
}

class ConsoleMenuWindow : public tv::UIWindow {};
class ConsolePopupWindow : public tv::UIWindow {};
class ConsoleDeckWindow : public tv::UIWindow {};

class ConsoleTest : public testing_support::WorldTest {
 protected:
  ui_window_tests::Windows& windows = ui_window_tests::AddWindows(world);

  ConsoleTest() {
    auto& registry = engine::TypeRegistry::Global();
    registry.Register<ConsoleMenuWindow, tv::UIWindow, engine::Behaviour, engine::Component>(
        "ConsoleMenuWindow");
    registry.Register<ConsolePopupWindow, tv::UIWindow, engine::Behaviour, engine::Component>(
        "ConsolePopupWindow");
    registry.Register<ConsoleDeckWindow, tv::UIWindow, engine::Behaviour, engine::Component>(
        "ConsoleDeckWindow");
    runtime().Service<engine::AssetStore>().SetRoot(ui_window_tests::SourceRoot() / "tests" / "app" /
                                                    "console" / "fixtures");
    windows.Boot();
  }

  // Shows the window and lets it finish opening.
  tv::UIWindow* Open(const char* name) {
    tv::UIWindow* window = ui().ShowWindow(name);
    EXPECT_NE(window, nullptr) << name;
    console.RunUntilIdle(5);
    return window;
  }
  engine::Object& Menu(const char* path) { return Part("ConsoleMenuWindow", path); }
  engine::Object& Part(const char* window, const char* path) {
    engine::Transform* found = ui().FindWindow(window)->GetTransform().Child(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetObject();
  }
  template <class C>
  C& MenuPart(const char* path) {
    C* component = Menu(path).GetComponent<C>();
    EXPECT_NE(component, nullptr) << path;
    return *component;
  }
  // Runs the line, which must fail with one line and leave the world as it was.
  void ExpectRefused(const std::string& line, const std::string& message) {
    SCOPED_TRACE(line);
    const int64_t frame = runtime().FrameCount();
    const tv::app::CommandResult result = console.Execute(line);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.ended);
    EXPECT_EQ(result.output, message + "\n");
    EXPECT_EQ(runtime().FrameCount(), frame) << "no frame ran";
  }

  std::shared_ptr<tv::app::LogRing> ring = std::make_shared<tv::app::LogRing>();
  tv::app::Console console{runtime(), TestOptions(), ring};
};

}  // namespace console_test
