#pragma once
// The UI layer's side of the data centre's window hooks (the data centre opens no window itself): a
// window fetched by class name through the window manager, and the two reward pop-ups' openers, which
// call the shipped classes' ShowWindow. ui::RegisterTypes installs all three.
#include "data/DataCenter.h"

namespace tv::ui {

// Shows the rewards when the window is a UIFlyRewardsWindow; any other window is left alone.
DataCenter::FlyRewardsOpener DefaultFlyRewardsOpener();
// Shows the rewards when the window is a UIEarnRewardsWindow; any other window is left alone and the
// close action runs at once.
DataCenter::EarnRewardsOpener DefaultEarnRewardsOpener();
// Sets the data centre's window fetcher (UI.GetWindow of the current window manager, null without one)
// and both openers to the defaults.
void InstallDataCenterWindowHooks();

}  // namespace tv::ui
