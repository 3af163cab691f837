#pragma once
// Stand-ins for the windows the reward routing opens, so the routing's tests do not depend on the real
// pop-ups: a window manager from tests/fixtures/rewards-shown (the fixture UI root, and templates under
// the names UIFlyRewardsWindow, UIEarnRewardsWindow and UIOldNewRoleWindow holding recording windows;
// the reveal's is the real reveal with a recording Show), and a recorder that installs the routing's
// openers. It writes one line per window opened ("Reveal [10001]" with the crew ids the reveal kept,
// "Fly [5,3] 0 (10,20)", "Earn [5,3] 13") and keeps the close action of the reveal and of the
// rewards-earned pop-up until the test closes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "crew/RegisterNewRoleRevealTypes.h"
#include "crew/UIOldNewRoleWindow.h"
#include "data/DataCenter.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/ClassName.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"
#include "ui/UIWindow.h"

namespace reward_windows_test {

class RecordingFlyRewardsWindow : public tv::UIWindow {};
class RecordingEarnRewardsWindow : public tv::UIWindow {};

// The real reveal, whose Show only records the ids it kept: nothing is drawn.
class RecordingOldNewRoleWindow : public tv::UIOldNewRoleWindow {
 public:
  static inline std::function<void(RecordingOldNewRoleWindow&)> onShow;
  void Show() override {
    if (onShow) onShow(*this);
  }
};

inline std::string Text(const std::vector<tv::RewardEntry>& rewards) {
  std::string text = "[";
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (i) text += "|";
    for (size_t j = 0; j < rewards[i].size(); ++j) text += (j ? "," : "") + std::to_string(rewards[i][j]);
  }
  return text + "]";
}

class RewardWindowsRecorder {
 public:
  RewardWindowsRecorder() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    tv::ui::RegisterTypes();
    tv::crew::RegisterNewRoleRevealTypes();
    engine::TypeRegistry::Global()
        .Register<RecordingFlyRewardsWindow, tv::UIWindow, engine::Behaviour, engine::Component>(
            "RecordingFlyRewardsWindow");
    engine::TypeRegistry::Global()
        .Register<RecordingEarnRewardsWindow, tv::UIWindow, engine::Behaviour, engine::Component>(
            "RecordingEarnRewardsWindow");
    engine::TypeRegistry::Global()
        .Register<RecordingOldNewRoleWindow, tv::UIOldNewRoleWindow, tv::UIWindow, engine::Behaviour,
                  engine::Component>("RecordingOldNewRoleWindow");

    tv::DataCenter::flyRewardsOpener = [this](tv::UIWindow& window,
                                              const std::vector<tv::RewardEntry>& rewards, int32_t propTime,
                                              engine::Vector2 point) {
      EXPECT_NE(dynamic_cast<RecordingFlyRewardsWindow*>(&window), nullptr);
      lines.push_back("Fly " + Text(rewards) + " " + std::to_string(propTime) + " (" +
                      std::to_string(static_cast<int>(point.x)) + "," +
                      std::to_string(static_cast<int>(point.y)) + ")");
    };
    tv::DataCenter::earnRewardsOpener = [this](tv::UIWindow& window,
                                               const std::vector<tv::RewardEntry>& rewards,
                                               tv::PropSource source, tv::DataCenter::CloseCallback call) {
      EXPECT_NE(dynamic_cast<RecordingEarnRewardsWindow*>(&window), nullptr);
      lines.push_back("Earn " + Text(rewards) + " " + std::to_string(static_cast<int>(source)));
      earnClose = std::move(call);
    };
    RecordingOldNewRoleWindow::onShow = [this](RecordingOldNewRoleWindow& window) {
      std::string ids;
      for (const int32_t id : window.mRoleList) ids += (ids.empty() ? "" : ",") + std::to_string(id);
      lines.push_back("Reveal [" + ids + "]");
      reveal = engine::Ref<RecordingOldNewRoleWindow>(&window);
    };
  }
  ~RewardWindowsRecorder() { RecordingOldNewRoleWindow::onShow = {}; }
  RewardWindowsRecorder(const RewardWindowsRecorder&) = delete;
  RewardWindowsRecorder& operator=(const RewardWindowsRecorder&) = delete;

  // The fixture UI root with its window manager; the asset root moves to the fixture folder.
  static void BootWindowManager(engine::Runtime& runtime, const std::filesystem::path& sourceDir) {
    runtime.Service<engine::AssetStore>().SetRoot(sourceDir / "tests" / "fixtures" / "rewards-shown");
    runtime.SetScreenSize({1080, 1920});
    runtime.SetSafeArea({0.0f, 0.0f, 1080.0f, 1920.0f});
    auto root = runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UIRoot.prefab").Result();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(engine::Instantiate(*root), nullptr);
    ASSERT_NE(tv::UI::instance, nullptr);
  }

  // Closes the reveal (or the rewards-earned pop-up) as the player would; false when none is open.
  bool CloseReveal() {
    RecordingOldNewRoleWindow* window = std::exchange(reveal, {}).Get();
    if (!window || !window->mCloseCall) return false;
    window->HideUI();
    return true;
  }
  bool CloseEarn() { return Close(earnClose); }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  engine::Ref<RecordingOldNewRoleWindow> reveal;
  std::function<void()> earnClose;

 private:
  static bool Close(std::function<void()>& action) {
    if (!action) return false;
    std::exchange(action, {})();
    return true;
  }
};

}  // namespace reward_windows_test
