#pragma once
// The adventure screens as the game opens them: the game-case world (GameCaseFixture.h) with the engine,
// UI, lobby, sailing, ship and progression classes registered, the shipped UI root and window templates
// (assets/), a 1080 × 1920 screen, and frames of 1/60 s that step the runtime and then the framework.
//
// Chapters (cost item 10 × 1): 1 "Bay" (set 1; main 11, 12; explore 1002; recruit 101; treasure 102; map
// 1002; outputs 10, 20001), 2 "Strait" (set 3, which draws 1005), 3 "Reef" (set 1; main 11, 12, 1002),
// 4 "Deep" (set 1), 5 "Abyss" (set 99, which does not exist). The rewards-earned pop-up is recorded: its
// close action waits for CloseEarnRewards. The award-complete and rewards-start events are recorded too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameCaseFixture.h"
#include "data/DataCenter.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiTypes.h"
#include "lobby/RegisterTypes.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "tests/support/FrameworkFrames.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace adventure_test {

class AdventureScreensTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  GameCases& cases = AddGameCases(world);

  static constexpr int32_t kCostItem = 10;

  AdventureScreensTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::ui::RegisterTypes();
    tv::lobby::RegisterTypes();
    tv::sailing::RegisterTypes();
    tv::ship::RegisterTypes();
    tv::progression::RegisterTypes();
    tv::adventure::RegisterTypes(engine::TypeRegistry::Global());
    // clang-format off
    world.Fill(data.tables->adventureChapterList, {
        {{"chapterId", 1}, {"name", "Bay"}, {"note", "A calm bay"}, {"poolId", 1}, {"completeEvent", "11,12"},
         {"exploreEvents", 1002}, {"recruitEvents", 101}, {"treasureEvents", 102}, {"mapEvents", 1002},
         {"consumeItem", "10,1"}, {"faceImg", "bay"}, {"output", "10,20001"}},
        {{"chapterId", 2}, {"name", "Strait"}, {"poolId", 3}, {"completeEvent", 1005},
         {"consumeItem", "10,1"}, {"faceImg", "strait"}, {"output", 10}},
        {{"chapterId", 3}, {"name", "Reef"}, {"poolId", 1}, {"completeEvent", "11,12,1002"},
         {"consumeItem", "10,1"}, {"faceImg", "reef"}, {"output", 10}},
        {{"chapterId", 4}, {"name", "Deep"}, {"poolId", 1}, {"completeEvent", 11}, {"consumeItem", "10,1"},
         {"faceImg", "deep"}, {"output", 10}},
        {{"chapterId", 5}, {"name", "Abyss"}, {"poolId", 99}, {"completeEvent", 11}, {"consumeItem", "10,1"},
         {"faceImg", "abyss"}, {"output", 10}},
    });
    // clang-format on
    tv::DataCenter::earnRewardsOpener = [this](tv::UIWindow&, const tv::DataCenter::RewardList& rewards,
                                               tv::PropSource, tv::DataCenter::CloseCallback call) {
      earnShown_.push_back(rewards.size());
      earnClose_ = std::move(call);
    };
    using Handler = engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>;
    for (const int32_t id :
         {tv::AdventureAwardCompleteEventArgs::EventId, tv::AdventureMapRewardsStartEventArgs::EventId})
      tv::EventComponent::instance->Subscribe(
          id, Handler::FromFunction([this](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
            if (const auto* award = dynamic_cast<const tv::AdventureAwardCompleteEventArgs*>(e.get()))
              screenEvents_.push_back("Award(" + std::to_string(award->mCaseId) + ")");
            else if (const auto* start = dynamic_cast<const tv::AdventureMapRewardsStartEventArgs*>(e.get()))
              screenEvents_.push_back("RewardsStart(" + std::to_string(start->mCaseId) + ")");
          }),
          false);
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime().SetScreenSize({1080, 1920});
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (!root || !engine::Instantiate(*root) || !tv::UI::instance) ADD_FAILURE() << "the shipped UI root";
    Step(1);
    cases.Take();
    log().Clear();
  }

  // n frames of 1/60 s: the runtime's, then the framework's (queued events, then the case machine).
  void Step(int n = 1) { testing_support::FrameworkFrames(runtime(), n); }
  void StepSeconds(double seconds) { testing_support::FrameworkSeconds(runtime(), seconds); }
  tv::UI& ui() { return *tv::UI::instance; }
  template <class W>
  bool Visible() const {
    const W* window = tv::UI::instance->FindWindow<W>();
    return window && window->IsVisible();
  }
  static void Click(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }
  void CloseEarnRewards() {
    ASSERT_TRUE(earnClose_);
    std::exchange(earnClose_, {})();
  }
  bool Logged(engine::LogLevel level, std::string_view text) {
    for (const engine::LogEntry& entry : log().Entries())
      if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    return false;
  }
  int32_t Held(int32_t propId) { return data.props().GetPropCount(propId); }
  void Give(int32_t propId, int32_t count) { data.props().AddProp(propId, count, tv::PropSource::Init); }

  // The award and rewards-start events delivered since the last call.
  std::vector<std::string> TakeScreenEvents() { return std::exchange(screenEvents_, {}); }

  std::vector<std::string> screenEvents_;
  std::vector<size_t> earnShown_;
  tv::DataCenter::CloseCallback earnClose_;
};

}  // namespace adventure_test
