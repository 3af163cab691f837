/*
 * Supplies the callbacks through which the data centre reaches the reward windows, checking at run
 * time that a window has the expected class.
 */
#include "ui/DataCenterWindowHooks.h"

#include <utility>

#include "ui/UI.h"
#include "ui/UIEarnRewardsWindow.h"
#include "ui/UIFlyRewardsWindow.h"

namespace tv::ui {

// The data centre keeps its own copies of these names, so renaming a window class alone stops the
// build here.
static_assert(DataCenter::kFlyRewardsWindowName == UIFlyRewardsWindow::kClassName.name);
static_assert(DataCenter::kEarnRewardsWindowName == UIEarnRewardsWindow::kClassName.name);

DataCenter::FlyRewardsOpener DefaultFlyRewardsOpener() {
  return [](UIWindow& window, const DataCenter::RewardList& rewards, int32_t propTime,
            engine::Vector2 screenPoint) {
    if (auto* fly = dynamic_cast<UIFlyRewardsWindow*>(&window))
      fly->ShowWindow(rewards, propTime, screenPoint);
  };
}

DataCenter::EarnRewardsOpener DefaultEarnRewardsOpener() {
  return [](UIWindow& window, const DataCenter::RewardList& rewards, PropSource source,
            DataCenter::CloseCallback call) {
    if (auto* earn = dynamic_cast<UIEarnRewardsWindow*>(&window)) {
      earn->ShowWindow(rewards, source, std::move(call));
      return;
    }
    // A caller waiting for the close still gets its callback when the window cannot give it.
    if (call) call();
  };
}

void InstallDataCenterWindowHooks() {
  DataCenter::windowFetcher = [](std::string_view className) -> UIWindow* {
    // Looked up on each call, so a window manager created after installation is used too.
    return UI::instance ? UI::instance->GetWindow(className) : nullptr;
  };
  DataCenter::flyRewardsOpener = DefaultFlyRewardsOpener();
  DataCenter::earnRewardsOpener = DefaultEarnRewardsOpener();
}

}  // namespace tv::ui
