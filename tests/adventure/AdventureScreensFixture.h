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
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace adventure_test {

class AdventureScreensTest : public GameCaseTest {
 protected:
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
    Fill(tables_->adventureChapterList,
         data_test::Table({"chapterId\tname\tnote\tpoolId\tcompleteEvent\texploreEvents\trecruitEvents\t"
                           "treasureEvents\tmapEvents\tconsumeItem\tstartPosition\tfaceImg\toutput",
                           "1\tBay\tA calm bay\t1\t11,12\t1002\t101\t102\t1002\t10,1\t\tbay\t10,20001",
                           "2\tStrait\t\t3\t1005\t\t\t\t\t10,1\t\tstrait\t10",
                           "3\tReef\t\t1\t11,12,1002\t\t\t\t\t10,1\t\treef\t10",
                           "4\tDeep\t\t1\t11\t\t\t\t\t10,1\t\tdeep\t10",
                           "5\tAbyss\t\t99\t11\t\t\t\t\t10,1\t\tabyss\t10"}));
    previousEarnOpener_ = tv::DataCenter::earnRewardsOpener;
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
    Take();
    log().Clear();
  }
  ~AdventureScreensTest() override { tv::DataCenter::earnRewardsOpener = previousEarnOpener_; }

  // n frames of 1/60 s: the runtime's, then the framework's (queued events, then the case machine).
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      runtime().Step(1.0 / 60);
      tv::FrameworkEntry::Update(1.0f / 60, 1.0f / 60);
    }
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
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
  int32_t Held(int32_t propId) { return props().GetPropCount(propId); }
  void Give(int32_t propId, int32_t count) { props().AddProp(propId, count, tv::PropSource::Init); }

  // The award and rewards-start events delivered since the last call.
  std::vector<std::string> TakeScreenEvents() { return std::exchange(screenEvents_, {}); }

  std::vector<std::string> screenEvents_;
  std::vector<size_t> earnShown_;
  tv::DataCenter::CloseCallback earnClose_;

 private:
  tv::DataCenter::EarnRewardsOpener previousEarnOpener_;
};

}  // namespace adventure_test
