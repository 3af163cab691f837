#pragma once
// The world of the story tests: the crew world (crew 10001 "船长猫" and 10002 "厨师猫", monster 50001
// "鲨鱼") with the story window loaded from the shipped assets, then the asset store at tests/fixtures/story
// (background "harbor" 2160 × 1920, item "map", video "intro" of 2.5 s, the three portraits) and a
// behaviour that runs the framework modules in each frame's update, as the boot object does. Frames are
// 0.125 s, so scaled times add up exactly. Story rows are written inline with Rows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/media/AudioManager.h"
#include "tests/adventure/StoryScreenSupport.h"
#include "tests/crew/CrewFixture.h"

namespace adventure_test {

// Runs the framework modules in the update phase.
class ModuleTicker : public engine::Behaviour {
 protected:
  void Update() override {
    tv::FrameworkEntry::Update(GetRuntime().DeltaTime(), GetRuntime().UnscaledDeltaTime());
  }
};

inline constexpr std::string_view kStoryHeader =
    "storyId\tvideo\tbgm\tscene\tcameraAnim\teffect\tsound\titem\ttxtAnim\tleftRole\trightRole\tdialogue\t"
    "optionA\toptionB\toptionC\toptionAJump\toptionBJump\toptionCJump\tnextJump";

class StoryTest : public crew_test::CrewTest {
 protected:
  static constexpr double kFrame = 0.125;

  StoryTest() {
    window_ = OpenStoryScreen(runtime());
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" / "story");
    runtime().CreateObject("Ticker")->AddComponent<ModuleTicker>();
    player_ = StoryPlayer();
    log().Clear();
  }

  // Replaces the story table by the rows (TAB-separated cells in the header's order; missing cells empty).
  void Rows(std::initializer_list<std::string_view> rows) {
    std::string text = std::string(kStoryHeader) + "\n";
    for (const std::string_view row : rows) text += std::string(row) + "\n";
    Fill(tables_->storyList, text);
  }
  // A row from the cells it fills, by column name.
  static std::string Row(int32_t storyId,
                         std::initializer_list<std::pair<std::string_view, std::string>> cells) {
    static const std::vector<std::string> columns = [] {
      std::vector<std::string> names;
      std::string_view header = kStoryHeader;
      size_t start = 0;
      while (true) {
        const size_t end = header.find('\t', start);
        names.emplace_back(
            header.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
      }
      return names;
    }();
    std::vector<std::string> values(columns.size());
    values[0] = std::to_string(storyId);
    for (const auto& [name, value] : cells)
      for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) values[i] = value;
    std::string row;
    for (size_t i = 0; i < values.size(); ++i) row += (i ? "\t" : "") + values[i];
    return row;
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
