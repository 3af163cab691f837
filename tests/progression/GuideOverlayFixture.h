#pragma once
// The world of the guide overlay tests: the shipped UI root and templates (assets/), the guide's module
// and the progression windows registered, and a window "UIHost" (normal layer, its panel growing in for 0.3 s
// as it opens) holding two buttons, "Panel/btnGo" and "btnOther", that record their clicks. Guide steps are
// built from rows written in the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ConfigTask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "framework/FrameworkEntry.h"
#include "framework/Register.h"
#include "progression/BeginnerAction.h"
#include "progression/BeginnerManager.h"
#include "progression/RegisterProgressionTypes.h"
#include "progression/UIBeginnerGuideWindow.h"
#include "progression/UtilGuide.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterItemDetailsTypes.h"
#include "ui/WindowAnimationScale.h"

namespace guide_test {

using ui_window_tests::ui;
using Path = tv::UtilGuide::ClickPath;

class GuideOverlayTest : public testing_support::WorldTest {
 protected:
  ui_window_tests::Windows& windows = ui_window_tests::AddWindows(world);

  GuideOverlayTest() {
    tv::ui::RegisterButtonTypes();
    tv::ui::RegisterItemDetailsTypes();
    tv::progression::RegisterProgressionTypes();
    runtime().Service<engine::AssetStore>().SetRoot(ui_window_tests::SourceRoot() / "assets");
    windows.BootShippedRoot();
    MakeHost();
    log().Clear();
  }

  engine::Image* MakeImage(engine::Object* parent, const std::string& name, engine::Vector2 size,
                           engine::Vector2 position) {
    return ui_window_tests::MakeTappableImage(runtime(), parent, name, size, position);
  }
  engine::Button* MakeButton(engine::Object* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 position) {
    engine::Image* image = MakeImage(parent, name, size, position);
    auto* button = image->GetObject().AddComponent<engine::Button>();
    button->onClick.Add([this, name] { clicked.push_back(name); });
    return button;
  }
  void MakeHost() {
    engine::Object* layer = &ui().GetNormalCanvas()->GetObject();
    engine::Object* object = engine::CreateUIObject(runtime(), "UIHost", layer);
    auto* rect = engine::RectTransform::Of(*object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    opening = object->AddComponent<tv::WindowAnimationScale>();
    host = object->AddComponent<tv::UIWindow>();
    host->windowName = "UIHost";
    host->windowAnimation = opening;
    ui().GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(host);
    engine::Object* panel = engine::CreateUIObject(runtime(), "Panel", object);
    engine::RectTransform::Of(*panel)->SetSizeDelta({0, 0});
    opening->mRoot = &panel->GetTransform();
    go = MakeButton(panel, "btnGo", {200, 100}, {0, -300});
    other = MakeButton(object, "btnOther", {200, 100}, {300, 500});
  }

  // A guide step of the row's values (the click cell split on ".").
  static std::shared_ptr<tv::GuideAction> Step(const Path& click, int32_t forceClick,
                                               const std::string& note = "", int32_t notePos = 0,
                                               const std::string& modelName = "") {
    auto row = std::make_shared<tv::ConfigBeginnerGuide>();
    row->guideId = 1;
    row->stepId = 1;
    if (!click.empty()) row->click = click;
    row->force_click = forceClick;
    row->note = note;
    row->note_pos = notePos;
    row->model_name = modelName;
    return std::make_shared<tv::GuideAction>(row);
  }
  // The step's run until the overlay is up (at most a few frames).
  tv::UIBeginnerGuideWindow* ShowStep(const std::shared_ptr<tv::GuideAction>& step) {
    for (int frame = 0; frame < 5 && !step->m_success; ++frame) {
      step->OnUpdate(0.1f);
      Frames(1);
    }
    EXPECT_TRUE(step->m_success);
    return ui().FindWindow<tv::UIBeginnerGuideWindow>();
  }

  // Where the rectangle's centre is on screen, through the interface camera.
  engine::Vector2 ScreenCentre(const engine::Component& component) {
    const engine::RectTransform* rect = engine::RectTransform::Of(component.GetObject());
    const engine::Vector3 screen =
        ui().mUICamera->WorldToScreenPoint(tv::UtilUI::GetUICenterWorldPosition(*rect));
    return {screen.x, screen.y};
  }
  // The screen point of a point in the backdrop's local units.
  engine::Vector2 ScreenOfBackdrop(const tv::UIBeginnerGuideWindow& overlay, engine::Vector3 local) {
    const engine::Vector3 screen =
        ui().mUICamera->WorldToScreenPoint(overlay.transImgBg->LocalToWorld(local));
    return {screen.x, screen.y};
  }
  // A tap: the press lands next frame, the release (and click) the one after.
  void TapAt(engine::Vector2 screen) {
    engine::InputInjector(runtime()).Tap(screen);
    Frames(2);
  }
  std::vector<std::string> Errors() { return log().Texts(engine::LogLevel::Error); }

  tv::UIWindow* host = nullptr;
  tv::WindowAnimationScale* opening = nullptr;
  engine::Button* go = nullptr;
  engine::Button* other = nullptr;
  std::vector<std::string> clicked;
};

}  // namespace guide_test
