#pragma once
// Shared pieces of the window tests: recording window classes, and a runtime with the fixture UI root
// (tests/fixtures/ui-windows/UIRoot.prefab: a cache canvas, four layer canvases and the input lock).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/RegisterTypes.h"
#include "net/LoginManager.h"
#include "support/EngineFixture.h"
#include "support/TapSupport.h"
#include "support/TestWorld.h"
#include "tests/support/WindowListSupport.h"
#include "ui/LockWindow.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"
#include "ui/UIWindow.h"
#include "ui/UtilUI.h"

namespace ui_window_tests {

inline std::filesystem::path SourceRoot() {
  const char* source = std::getenv("TV_SOURCE_DIR");
  return std::filesystem::path(source && *source ? source : ".");
}

inline std::filesystem::path FixtureRoot() {
  return SourceRoot() / "tests" / "fixtures" / "ui-windows";
}

// Which window hooks ran, in order, as "<object name>.<hook>".
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// A window that records its hooks; `afterHidden` runs at the end of OnHideFinished (tests use it to
// change the window lists from inside a walk).
class RecordingWindow : public tv::UIWindow {
 public:
  std::function<void()> afterHidden;

  void OnShowFinished() override {
    UIWindow::OnShowFinished();
    Note("OnShowFinished");
  }
  void OnHideFinished() override {
    UIWindow::OnHideFinished();
    Note("OnHideFinished");
    if (afterHidden) afterHidden();
  }
  void OnHideEffectObject() override { Note("OnHideEffectObject"); }
  void OnShowEffectObject() override { Note("OnShowEffectObject"); }
  void HandleEscape() override {
    Note("HandleEscape");
    UIWindow::HandleEscape();
  }

 private:
  void Note(const char* hook) { Events().push_back(GetObject().Name() + "." + hook); }
};

class TestNormalA : public RecordingWindow {};
class TestNormalB : public RecordingWindow {};
class TestEscWindow : public RecordingWindow {};
class TestCullingTop : public RecordingWindow {};
class TestTopWindow : public RecordingWindow {};
class TestMoveWindow : public RecordingWindow {};
class TestPopupWindow : public RecordingWindow {};
class TestScaleWindow : public RecordingWindow {};
class TestTimeWindow : public RecordingWindow {};
class TestFadeWindow : public RecordingWindow {};
// No template holds this class: the template "TestTaggedWindow" holds a TestNormalA.
class TestTaggedWindow : public RecordingWindow {};

template <class T>
void RegisterWindow(const char* name) {
  engine::TypeRegistry::Global()
      .Register<T, RecordingWindow, tv::UIWindow, engine::Behaviour, engine::Component>(name);
}

inline void RegisterTestWindows() {
  RegisterWindow<TestNormalA>("TestNormalA");
  RegisterWindow<TestNormalB>("TestNormalB");
  RegisterWindow<TestEscWindow>("TestEscWindow");
  RegisterWindow<TestCullingTop>("TestCullingTop");
  RegisterWindow<TestTopWindow>("TestTopWindow");
  RegisterWindow<TestMoveWindow>("TestMoveWindow");
  RegisterWindow<TestPopupWindow>("TestPopupWindow");
  RegisterWindow<TestScaleWindow>("TestScaleWindow");
  RegisterWindow<TestTimeWindow>("TestTimeWindow");
  RegisterWindow<TestFadeWindow>("TestFadeWindow");
  RegisterWindow<TestTaggedWindow>("TestTaggedWindow");
}

// Table text: lines joined by LF, cells separated by TAB.
inline std::string TableText(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\n";
  return text;
}

using testing_support::TestWorld;

tv::UI& ui();
tv::LockWindow& lock();
bool Locked();

// The window tests' part of a world: the engine, framework and UI classes with the recording windows
// registered, the event list cleared and the asset root at the fixture UI root's folder.
class Windows {
 public:
  explicit Windows(TestWorld& world) : world_(world) {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    tv::framework::RegisterTypes();
    tv::ui::RegisterTypes();
    RegisterTestWindows();
    Events().clear();
    world.runtime().Service<engine::AssetStore>().SetRoot(FixtureRoot());
  }

  // Sets the screen and builds the UI root from the template.
  void BuildRoot(const char* rootTemplate, engine::Vector2Int screen, float safeAreaTop) {
    engine::Runtime& runtime = world_.runtime();
    runtime.SetScreenSize(screen);
    runtime.SetSafeArea({0.0f, 0.0f, static_cast<float>(screen.x), safeAreaTop});
    auto root = runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>(rootTemplate).Result();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(engine::Instantiate(*root), nullptr);
    ASSERT_NE(tv::UI::instance, nullptr);
  }
  // Sets the screen, builds the fixture UI root and runs one frame (the manager's start).
  void Boot(engine::Vector2Int screen = {1080, 1920}, float safeAreaTop = 1840.0f) {
    ASSERT_NO_FATAL_FAILURE(BuildRoot("UIRoot.prefab", screen, safeAreaTop));
    ASSERT_NE(tv::LockWindow::instance, nullptr);
    world_.Frames(1);
  }
  // The same with the shipped UI root (interface camera, camera canvases); the asset root must be
  // assets/ already.
  void BootShippedRoot() {
    ASSERT_NO_FATAL_FAILURE(BuildRoot("UI/UIRoot.prefab", {1080, 1920}, 1920.0f));
    world_.Frames(1);
  }

  // Taps the centre of the object's graphic (the press lands next frame, the release the one after).
  void TapOn(const engine::Object& object) {
    ASSERT_TRUE(testing_support::TapCentre(world_.runtime(), object));
    world_.Frames(2);
  }
  void TapOn(const engine::Component& component) { TapOn(component.GetObject()); }
  void BackKey() {
    engine::InputInjector(world_.runtime()).BackKey();
    world_.Frames(1);
  }

 private:
  TestWorld& world_;
};
inline Windows& AddWindows(TestWorld& world) {
  return world.Add<Windows>();
}

// The fixture of the window tests: the windows part.
class WindowTest : public testing_support::WorldTest {
 protected:
  Windows& windows = AddWindows(world);
};

// A tappable picture of the size at the anchored position under parent.
inline engine::Image* MakeTappableImage(engine::Runtime& runtime, engine::Object* parent,
                                        const std::string& name, engine::Vector2 size,
                                        engine::Vector2 position) {
  engine::Object* object = engine::CreateUIObject(runtime, name, parent);
  auto* rect = engine::RectTransform::Of(*object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  auto* image = object->AddComponent<engine::Image>();
  image->SetRaycastTarget(true);
  return image;
}

inline tv::UI& ui() {
  return *tv::UI::instance;
}
// A Common_Normal atlas of 16 × 16 sprites side by side, named in order.
inline std::shared_ptr<engine::SpriteAtlas> MakeAtlas(std::initializer_list<const char*> names) {
  return testing_support::MakeCommonAtlas(names);
}
inline std::string SpriteName(const engine::Image* image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : "";
}
inline std::string SpriteName(const engine::Ref<engine::Image>& image) {
  return SpriteName(image.Get());
}
inline tv::LockWindow& lock() {
  return *tv::LockWindow::instance;
}
inline bool Locked() {
  return lock().GetObject().IsActiveSelf();
}
inline std::vector<std::string> TakeEvents() {
  std::vector<std::string> out = std::move(Events());
  Events().clear();
  return out;
}
// The names of a layer's windows in list order.
inline std::vector<std::string> ListNames(tv::EUIWindowLayer layer) {
  std::vector<std::string> out;
  for (const auto& entry : ui().GetWindowList(layer)) out.push_back(entry ? entry->windowName : "?");
  return out;
}
// The names of a canvas's children in order.
inline std::vector<std::string> ChildNames(const engine::Canvas* canvas) {
  std::vector<std::string> out;
  for (engine::Object* child : canvas->GetObject().Children()) out.push_back(child->Name());
  return out;
}

}  // namespace ui_window_tests
