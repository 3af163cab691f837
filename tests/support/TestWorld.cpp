/*
 * Returns the game's statics to their starting values and steps a test's runtime by hand. A reset
 * shuts the framework down first and clears the hooks, purchase fields and screen flags after it.
 * It runs before a world's runtime is made and again while that runtime still lives, and a
 * WorldTest adds one in its TearDown, so each step must cope with state that is already reset. The
 * stepping helpers give up as soon as the runtime quits.
 */
#include "support/TestWorld.h"

#include <cstdlib>

#include "adventure/AdventureMapSave.h"
#include "battle/BattleUtil.h"
#include "battle/UIBattleWindow.h"
#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkLog.h"
#include "framework/Util.h"
#include "framework/UtilityAssembly.h"
#include "framework/UtilityText.h"
#include "lobby/LobbyPopupLogic.h"
#include "lobby/UILobbyWindow.h"
#include "lobby/UITopBanner.h"
#include "net/LoginManager.h"
#include "platform/PayManager.h"
#include "sailing/UISailingWindow.h"
#include "ui/UIItemDetailsAccessItem.h"
#include "ui/UILitAlertWindow.h"
#include "ui/UIRewardItem_Detail.h"
#include "ui/UIWindow.h"

namespace testing_support {

std::filesystem::path SourceDir() {
  const char* dir = std::getenv("TV_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

namespace {

// Modules go first: their shutdown may still read the hooks and helpers below.
void ResetFramework() {
  tv::FrameworkEntry::Shutdown();
  tv::Utility::Assembly::UseRegistry(nullptr);
  tv::FrameworkLog::SetLogHelper(nullptr);
  tv::Utility::Text::SetTextHelper(nullptr);
}

// Installed by the folders' RegisterTypes, so a world has those of the folders it registers.
void ResetRegistrationHooks() {
  // A hook that a folder's RegisterTypes installs needs its line here; without one it would
  // outlive its world and be called in the next test.
  tv::DataCenter::windowFetcher = {};
  tv::DataCenter::flyRewardsOpener = {};
  tv::DataCenter::earnRewardsOpener = {};
  tv::DataCenter::newRoleRevealOpener = {};
  tv::DataCenter::onReturnWithUser = {};
  tv::DataCenter::makeRoleRecord = {};
  tv::DataCenter::makeBoatRecord = {};
  tv::Util::rewardWordOf = {};
  tv::UIWindow::isAccountReloading = {};
  tv::UIRewardItem_Detail::showRoleDetail = {};
  tv::UIItemDetailsAccessItem::jumpTo = {};
}

// Set by tests to watch or steer a screen or a jump.
void ResetTestHooks() {
}

// The purchase flow lives for the process: a test's purchase, its callback (which may point into the
// finished test) and its held purchases must not reach the next test.
void ResetPurchaseFlow() {
  tv::PayManager::s_curItemId = 0;
  tv::PayManager::s_bPaying = false;
  tv::PayManager::s_bPayQuery = false;
  tv::PayManager::s_iTotalCount = 20;
  tv::PayManager::s_iCounter = 0;
  tv::PayManager::s_sOrderNumber.clear();
  tv::PayManager::s_bIsSubscription = false;
  tv::PayManager::s_bContinueSubscription = false;
  tv::PayManager::s_flyStartPos = {};
  tv::PayManager::s_payCallBack = nullptr;
  tv::PayManager::s_bShowFlyAniamtion = true;
  tv::PayManager::ClearResumeQueue();
}

void ResetGameFlags() {
  tv::DataGameParam::s_sLobbyUrl.clear();
  tv::DataGameParam::bQuit = false;
  tv::LoginManager::isStartReload = false;
  tv::LobbyPopupLogic::m_queue.clear();
  tv::LobbyPopupLogic::m_isDone = false;
  tv::UITopBanner::isShowHeadRedDot = true;
  tv::UILitAlertWindow::CUR_SHOW_NUM = 0;
  tv::UISailingWindow::BOX_TIPS_STATE = 0;
  tv::UIBattleWindow::curTimeScale = 1;
  tv::BattleUtil::is_Test = false;
  tv::BattleUtil::test_fighter_left.reset();
  tv::BattleUtil::test_fighter_right.reset();
  tv::BattleUtil::fighter_distance_total = 0;
  tv::BattleUtil::fighter_center_pos = {};
  // Assigns over the record that Get() hands out, so the shared record itself is replaced by a
  // default one.
  tv::AdventureMapSave::Get() = tv::AdventureMapSave();
}

}  // namespace

void ResetProcessState() {
  ResetFramework();
  ResetRegistrationHooks();
  ResetTestHooks();
  ResetPurchaseFlow();
  ResetGameFlags();
}

TestWorld::TestWorld() : runtime_(ManualRuntimeOptions()) {
  UseInMemoryPreferences(runtime_);
}

// Pops from the back because std::vector does not promise that order when it destroys its
// elements, and a part may use the ones added before it.
TestWorld::~TestWorld() {
  while (!parts_.empty()) parts_.pop_back();
  // Members are destroyed after this body, so the runtime, log and hooks still live while the
  // modules shut down.
  ResetProcessState();
}

bool TestWorld::Frames(int n, double seconds) {
  for (int i = 0; i < n; ++i)
    if (!runtime_.Step(seconds)) return false;
  return true;
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, int limit, double seconds) {
  // The condition is read before each frame and once more after the last, so what the final frame
  // brings about still counts. With a limit of 0 this is a plain check.
  for (int i = 0; i < limit; ++i) {
    if (condition()) return true;
    if (!runtime_.Step(seconds)) return false;
  }
  return condition();
}

size_t TestWorld::CountLogged(engine::LogLevel level, std::string_view text) const {
  size_t count = 0;
  // Counts lines, not occurrences; an empty text matches every line of the level.
  for (const engine::LogEntry& entry : log_.Entries())
    if (entry.level == level && entry.text.find(text) != std::string::npos) ++count;
  return count;
}

}  // namespace testing_support
