#pragma once
// The world of the story tests: the crew world (crew 10001 "船长猫" and 10002 "厨师猫", monster 50001
// "鲨鱼") with the story window loaded from the shipped assets, then the asset store at tests/fixtures/story
// (background "harbor" 2160 × 1920, item "map", video "intro" of 2.5 s, the three portraits) and a
// behaviour that runs the framework modules in each frame's update, as the boot object does. Frames are
// 0.125 s, so scaled times add up exactly. Story rows are written inline with Rows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/media/AudioManager.h"
#include "tests/adventure/StoryScreenSupport.h"
#include "tests/crew/CrewParts.h"

namespace adventure_test {

// Runs the framework modules in the update phase.
class ModuleTicker : public engine::Behaviour {
 protected:
  void Update() override {
    tv::FrameworkEntry::Update(GetRuntime().DeltaTime(), GetRuntime().UnscaledDeltaTime());
  }
};

class StoryTest : public testing_support::WorldTest {
 protected:
  static constexpr double kFrame = 0.125;

  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  StoryTest() {
    window_ = OpenStoryScreen(runtime());
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" / "story");
    world.Make<ModuleTicker>("Ticker");
    player_ = StoryPlayer();
    log().Clear();
  }

  // Replaces the story table by the rows.
  void Rows(std::initializer_list<testing_support::Row<tv::ConfigStory>> rows) {
    world.Fill(data.tables->storyList, rows);
  }
  // A story row from the cells it fills, by column name.
  static testing_support::Row<tv::ConfigStory> Row(
      int32_t storyId, std::initializer_list<std::pair<std::string_view, std::string>> cells) {
    std::vector<testing_support::Cell> all{{"storyId", storyId}};
    for (const auto& [column, text] : cells) all.emplace_back(column, text);
    return testing_support::Row<tv::ConfigStory>(std::move(all));
  }

  void Play(int32_t startId, int32_t endId) {
    player_->PlayStory(startId, endId, [this] { ++callbacks_; });
  }
  void Tick(int n = 1) { Frames(n, kFrame); }
  // Taps the dialogue area.
  void TapDialogue() {
    ASSERT_TRUE(window_->objDialogue);
    Tap(window_->objDialogue->GetComponent<engine::Button>());
  }
  void TapOption(size_t k) {
    ASSERT_LT(k, window_->listOption.size());
    Tap(window_->listOption[k]->GetObject().GetComponent<engine::Button>());
  }
  static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->IsActiveSelf(); }
  std::string DialogueText() const { return window_->txtDialogue ? window_->txtDialogue->GetText() : "?"; }
  std::vector<engine::AudioRecord> Sounds() { return runtime().Service<engine::AudioManager>().Records(); }

  tv::UIStoryWindow* window_ = nullptr;
  std::shared_ptr<tv::StoryManager> player_;
  int callbacks_ = 0;
};

}  // namespace adventure_test
