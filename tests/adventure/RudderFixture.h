#pragma once
// The rudder window as the map shows it: the game-case world (GameCaseFixture.h) with the engine and UI
// classes registered, the shipped assets, a 1080 × 1920 screen, the shipped UI root, a map screen that
// answers spin requests as the test sets, a captain seated, (recording what it was asked) and a recorder of
// the rudder events with the frame they arrived in. Frames are 1/60 s and deliver the queued events after the
// step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adventure/RudderController.h"
#include "adventure/SailMoveCommpnent.h"
#include "adventure/UIAdventureWindow.h"
#include "adventure/UIRudderWindow.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "tests/adventure/GameCaseFixture.h"
#include "tests/data/DataTestFixture.h"
#include "tests/support/EventLogSupport.h"
#include "tests/support/WindowListSupport.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace adventure_test {

// The map screen's spin: answers `answer` with the set icon type and quality, and keeps what it was
// given.
class TestAdventureWindow : public tv::UIAdventureWindow {
 public:
  bool OnClickRudder(int32_t& iconType, int32_t& quality) override {
    asked.emplace_back(iconType, quality);
    if (!answer) return false;
    iconType = answerIcon;
    quality = answerQuality;
    return true;
  }
  bool answer = true;
  int32_t answerIcon = 3;
  int32_t answerQuality = 2;
  std::vector<std::pair<int32_t, int32_t>> asked;
};

// "Start@f", "End@f", "EndCase@f" with the fixture's frame number.
class RudderEventLog : public testing_support::EventLog {
 public:
  explicit RudderEventLog(const int* frame) : frame_(frame) {}
  void Subscribe(tv::EventComponent& bus) {
    SubscribeTo(bus, {tv::RudderRotateStartEventArgs::EventId, tv::RudderRotateEndEventArgs::EventId,
                      tv::RudderRotateEndCaseEventArgs::EventId});
  }

 private:
  void Record(const tv::GameEventArgs& e) override {
    const char* name = dynamic_cast<const tv::RudderRotateStartEventArgs*>(&e) ? "Start"
                       : dynamic_cast<const tv::RudderRotateEndEventArgs*>(&e) ? "End"
                                                                               : "EndCase";
    lines_.push_back(std::string(name) + "@" + std::to_string(*frame_));
  }
  const int* frame_;
};

class RudderTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  GameCases& cases = AddGameCases(world);

  static constexpr double kFrame = 1.0 / 60.0;

  RudderTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    tv::ui::RegisterTypes();
    tv::ui::RegisterPopupTypes();
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime().SetScreenSize({1080, 1920});
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (root) engine::Instantiate(*root);
    runtime().Step(kFrame);
    screen_ = &testing_support::ListBareWindow<TestAdventureWindow>(runtime());
    rudderEvents_.Subscribe(*tv::EventComponent::instance);
    crew.Seat({10001});  // the captain
    log().Clear();
  }

  // The rudder window loaded from its shipped template and shown.
  tv::UIRudderWindow& Window() {
    auto* window = tv::UI::instance->GetWindow<tv::UIRudderWindow>();
    EXPECT_NE(window, nullptr);
    window->ShowWindow();
    return *window;
  }
  tv::RudderController& Rudder() { return *Window().rudderController; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++frame_;
      runtime().Step(kFrame);
      tv::FrameworkEntry::Update(static_cast<float>(runtime().DeltaTime()),
                                 static_cast<float>(runtime().UnscaledDeltaTime()));
    }
  }
  // Steps until the light stops (at most 20 s).
  void RunLight(tv::RudderController& rudder) {
    for (int i = 0; i < 1200 && rudder.isLightRotate; ++i) Step();
  }

  // The wheel centre on the screen (pixels from the bottom-left corner).
  engine::Vector2 Centre(const tv::RudderController& rudder) const {
    const engine::Projector* camera = tv::UI::instance->mUICamera.Get();
    const engine::Vector2 at =
        engine::RectMath::WorldToScreenPoint(camera, rudder.parentRect->GetTransform().Position());
    return {std::round(at.x), std::round(at.y)};
  }
  // A press at the first point, a move through each further one (a frame each), then the release; the
  // points are screen offsets from the wheel centre.
  void Swipe(const tv::RudderController& rudder, const std::vector<engine::Vector2>& offsets) {
    const engine::Vector2 centre = Centre(rudder);
    engine::InputInjector input(runtime());
    input.Press(0, centre + offsets.front());
    Step();
    for (size_t i = 1; i < offsets.size(); ++i) {
      input.Move(0, centre + offsets[i]);
      Step();
    }
    input.Release(0);
    Step();
  }

  std::string SpriteName(const engine::Ref<engine::Image>& image) const {
    return image && image->GetSprite() ? image->GetSprite()->Name() : "";
  }

  TestAdventureWindow* screen_ = nullptr;
  int frame_ = 0;
  RudderEventLog rudderEvents_{&frame_};
};

}  // namespace adventure_test
