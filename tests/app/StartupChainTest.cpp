// The start-up chain from the shipped Login scene to the lobby, and back on an account change, against
// the local game server's answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "StartupTestSupport.h"
#include "adventure/GameCaseManager.h"
#include "adventure/UIStoryWindow.h"
#include "app/BootObserver.h"
#include "data/Config.h"
#include "data/ConfigNeighbours.h"
#include "data/MulLoader.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Clock.h"
#include "engine/media/AudioManager.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/PluginSimulation.h"
#include "framework/GlobalObject.h"
#include "framework/UtilTime.h"
#include "lobby/LobbyPopupLogic.h"
#include "lobby/UILobbyWindow.h"
#include "net/HttpMsgReq.h"
#include "net/ProcedurePreload.h"
#include "platform/ThirdSDK.h"
#include "platform/UICreateRoleWindow.h"
#include "progression/MainTaskManager.h"
#include "sailing/SailingManager.h"
#include "ship/BoatManager.h"
#include "tests/adventure/StoryScreenSupport.h"
#include "tests/sailing/OfflineRewardSupport.h"
#include "ui/IRedDotManager.h"
#include "ui/RedDotComponent.h"
#include "ui/UI.h"
#include "ui/UIEarnRewardsWindow.h"

namespace startup_test {
namespace {

using sailing_test::ShownOfflineBoxes;
using sailing_test::ShownOfflineRewardWindow;
using tv::PlayerPrefsUtil;
using Texts = std::vector<std::string>;

const Texts kFirstPass = {"ProcedureLaunch 0", "ProcedureSplash 20", "ProcedureInitResources 40",
                          "ProcedurePreload 60", "ProcedureLobby 100"};

class StartupChainTest : public StartupTest {
 protected:
  // Opens the Login scene on the first call; then frames until the lobby is entered and its plug-in calls
  // have run.
  void ToLobby() {
    if (tv::ProcedureComponent::instance == nullptr) OpenLogin();
    ASSERT_TRUE(UntilProcedure("ProcedureLobby")) << Procedure() << "\n" << AllLogText();
    ASSERT_TRUE(Frames(2));
  }
  // Frames until the chain has left the lobby (an account change under way), the procedures seen cleared.
  void LeaveLobby() {
    ASSERT_TRUE(FramesUntil([&] { return Procedure() != "ProcedureLobby"; }, 10));
    procedures.erase(procedures.begin(), procedures.end() - 1);
  }
  // The account change from the lobby, run to the lobby again.
  void ChangeAccount() {
    login()->ReloadLogin();
    LeaveLobby();
    ToLobby();
  }
  bool MusicPlayed(std::string_view cue) {
    for (const engine::AudioRecord& record : audio().Records())
      if (record.call == engine::AudioCall::PlayMusic && record.cue == cue) return true;
    return false;
  }
  engine::AudioManager& audio() { return runtime().Service<engine::AudioManager>(); }
  size_t PlugInCalls(const std::string& method) {
    size_t count = 0;
    for (const engine::SimulatedCall& call : runtime().Service<engine::PluginSimulation>().Calls())
      count += call.kind == engine::SimulatedCall::Kind::CallStatic && call.method == method;
    return count;
  }
  std::shared_ptr<tv::SailingManager> Sailing() {
    return tv::FrameworkEntry::GetModule<tv::SailingManager>();
  }
  // Confirms the shown offline-reward window and frames until it has gone.
  void CloseOfflineWindow() {
    tv::UIOfflineRewardWindow* window = ShownOfflineRewardWindow();
    ASSERT_NE(window, nullptr);
    window->OnClickConfirm();
    EXPECT_TRUE(tv::LobbyPopupLogic::m_isDone) << "the queue goes on when the window hides";
    ASSERT_TRUE(FramesUntil([] { return ShownOfflineRewardWindow() == nullptr; }, 60));
  }
  // Skips the main line's first story, which follows the captain's naming, and frames until the pop-up
  // queue has run dry.
  void SkipFirstStory() {
    tv::UIStoryWindow* story = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
          story = tv::UI::instance->FindWindow<tv::UIStoryWindow>();
          return story && story->IsVisible();
        },
        300));
    adventure_test::Tap(story->btnSkip.Get());
    ASSERT_TRUE(FramesUntil([] { return tv::LobbyPopupLogic::m_isDone; }, 120));
  }
  // Server time moves on by that much without a frame, as while the game is not running.
  void TimePasses(double seconds) {
    static_cast<engine::ManualMonotonicClock&>(*runtime().GetClocks().monotonic).Advance(seconds);
  }
  void StoreSound(int32_t userId, bool open, float volume) {
    PlayerPrefsUtil::SetBool("VolumeOpen" + std::to_string(userId), open);
    PlayerPrefsUtil::SetFloat("VolumeValue" + std::to_string(userId), volume);
  }
};

TEST_F(StartupChainTest, AFirstStartWalksTheChainToTheLobbyAsANewGuest) {
  ToLobby();
  EXPECT_EQ(procedures, kFirstPass);
  EXPECT_EQ(runtime().ActiveScene().Name(), "Lobby");
  EXPECT_EQ((std::vector<int32_t>(server.received.begin(), server.received.begin() + 3)),
            (std::vector<int32_t>{1, 4, 5}));
  EXPECT_EQ(login()->loginTryTimes, 1);
  EXPECT_GT(user().GetUserId(), 0);
  EXPECT_EQ(user().GetLoginType(), 5);
  EXPECT_TRUE(PlayerPrefsUtil::GetString(PlayerPrefsUtil::GuestUserName)) << "the server's pair is kept";
  EXPECT_TRUE(PlayerPrefsUtil::GetString(PlayerPrefsUtil::GuestPwd));
  EXPECT_EQ(AllLogText().find(*PlayerPrefsUtil::GetString(PlayerPrefsUtil::GuestPwd)), std::string::npos);
  EXPECT_TRUE(tv::GlobalObject::instance->isSendGameTime);
  EXPECT_TRUE(MusicPlayed("bgm_navigation"));
  EXPECT_EQ(PlugInCalls("AN_GetDeviceInfo"), 1u);
  // The device information's id became the analytics distinct id, with automatic events on.
  engine::AnalyticsSdk* analytics = engine::AnalyticsSdk::Find(runtime());
  ASSERT_NE(analytics, nullptr);
  EXPECT_FALSE(tv::DataCenter::instance->m_dataCenterPhone.uuid.empty());
  EXPECT_EQ(analytics->DistinctId(), tv::DataCenter::instance->m_dataCenterPhone.uuid);
  bool autoTrack = false;
  for (const engine::SdkCall& call : analytics->Calls()) autoTrack |= call.name == "enable_auto_track";
  EXPECT_TRUE(autoTrack);
  EXPECT_EQ(PlugInCalls("AN_QueryPurchases"), 1u) << "held purchases resumed once per entry";
  ASSERT_NE(tv::BoatManager::instance, nullptr);
  EXPECT_EQ(tv::BoatManager::instance->GetObject().Parent(), &tv::GlobalObject::instance->GetObject());
  EXPECT_EQ(tv::BoatManager::instance->GetObject().GetTransform().LocalPosition().x, 9999.0f);
  // The tables' questions are answered from the data centre at the time they are asked.
  const tv::ConfigNeighbours& neighbours = runtime().Service<tv::ConfigNeighbours>();
  ASSERT_TRUE(neighbours.userLevel && neighbours.mainStageCompleteIndex);
  user().m_iLevel = 7;
  EXPECT_EQ(neighbours.UserLevel(), 7);
  EXPECT_EQ(neighbours.MainStageCompleteIndex(),
            tv::DataCenter::instance->m_dataCenterMainStage->GetCompleteIndex());

  // The start window followed the node and is hidden; the lobby is on the sailing tab (the sailing
  // window shown) with the captain step of the pop-up queue over it.
  tv::UIStartWindow* start = login()->winStart.Get();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->GetTargetProgress(), 100);
  EXPECT_FALSE(start->IsVisible());
  auto* lobby = tv::UI::instance->FindWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->IsVisible());
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail);
  Frames(60);
  EXPECT_EQ(tv::app::BootObserver::VisibleWindows(),
            (Texts{"UICreateRoleWindow", "UIMainStageWindow", "UISailingWindow", "UIBoatChatWindow",
                   "UILobbyWindow"}));
  const Texts paths = tv::FrameworkEntry::GetModule<tv::IRedDotManager>()->RegisteredPaths();
  // The lobby procedure's five checks after the modules' own, then the paths the hub listens to.
  const Texts lobbyPaths = {"Sailing/MonthCard",
                            "Sailing/SevenCheckIn",
                            "Sailing/QuickGetBox",
                            "Regulartask",
                            "BattlePass",
                            "Adventure",
                            "Crew",
                            "Shop"};
  ASSERT_GE(paths.size(), lobbyPaths.size());
  EXPECT_EQ(Texts(paths.end() - lobbyPaths.size(), paths.end()), lobbyPaths);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u) << AllLogText();
  // The shipped cue table and seven-day tables leave nothing to warn about on the way to the lobby.
  EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "Audio: no cue named")) << AllLogText();
  EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "最终奖励却没有任务")) << AllLogText();
}

TEST_F(StartupChainTest, ANewAccountsLoginRegistersTheBadgesInLoginOrderAndCountsThemOnce) {
  ToLobby();
  tv::RedDotComponent* redDots = tv::RedDotComponent::instance;
  ASSERT_NE(redDots, nullptr);
  // The paths as their owners' groups, a run of one group's paths counted once.
  Texts groups;
  for (std::string path : redDots->RegisteredPaths()) {
    for (const std::string_view perItem :
         {"Crew/CrewMainItem_", "Crew/CrewCollect/Collect_", "Adventure/AdventureHallItem_"})
      if (path.starts_with(perItem)) path = perItem;
    if (groups.empty() || groups.back() != path) groups.push_back(path);
  }
  EXPECT_EQ(groups, (Texts{"Crew/CrewMainItem_", "Crew/CrewCollect/Collect_", "Adventure/AdventureHallItem_",
                           "Shop/box", "Adventure/AdventureTrials/StarReward",
                           "Adventure/AdventureTrials/Times", "Sailing/MonthCard", "Sailing/SevenCheckIn",
                           "Sailing/QuickGetBox", "Regulartask", "BattlePass", "Adventure", "Crew", "Shop"}))
      << "the records' checks, the modules' in their Init order, the lobby's five, then the hub's listeners";
  // Asked once: the free box and the reached first pass level show one each, never claimed diamonds and
  // check-ins one each, the quick box none without a month card.
  struct Leaf {
    std::string path;
    int32_t count;
  };
  for (const Leaf& leaf : {Leaf{"Shop/box", 1},
                           {"BattlePass", 1},
                           {"Sailing/MonthCard", 1},
                           {"Sailing/SevenCheckIn", 1},
                           {"Sailing/QuickGetBox", 0}})
    EXPECT_EQ(redDots->GetNode(leaf.path)->GetCount(), leaf.count) << leaf.path;
}

TEST_F(StartupChainTest, OnATerminalTheStartLineIsFullWhenTheLobbyIsReached) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  {
    tv::app::BootObserver observer(out, tv::app::BootObserver::Display::OneLine);
    OpenLogin();
    ASSERT_TRUE(FramesUntil([&observer] { return observer.AfterFrame(); }));
    observer.PrintLobbyReport();
  }
  std::fclose(out);
  const std::string written(buffer, size);
  std::free(buffer);
  const std::string last =
      "\rtessily: starting 100%, ProcedureLobby (node 100)\x1b[K\ntessily: lobby reached: ";
  EXPECT_NE(written.find(last), std::string::npos) << written;
}

TEST_F(StartupChainTest, TheLobbyWaitsForTheSceneAndTheUserInformationInEitherOrder) {
  struct Case {
    const char* name;
    int32_t loadingFrames;
    int32_t userInfoHeldFrames;
  };
  for (const Case c : {Case{"the answer first", 20, 0}, Case{"the scene first", 1, 20}}) {
    SCOPED_TRACE(c.name);
    if (!tv::ProcedureComponent::instance) OpenLogin();
    runtime().Service<engine::SceneLoader>().SetLoadingFrames(c.loadingFrames);
    accept = [&](int32_t msgType) { return msgType != 5 || c.userInfoHeldFrames == 0; };
    ASSERT_TRUE(UntilProcedure("ProcedurePreload"));
    const std::shared_ptr<tv::ProcedurePreload> preload =
        tv::ProcedureComponent::instance->GetProcedure<tv::ProcedurePreload>();
    ASSERT_TRUE(Frames(c.userInfoHeldFrames));
    accept = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] { return preload->asyncOp->IsDone() != (login()->GetLoginNode() == tv::ELoginNode::Lobby); }));
    EXPECT_EQ(Procedure(), "ProcedurePreload") << "one of the two is still missing";
    ASSERT_TRUE(UntilProcedure("ProcedureLobby"));
    EXPECT_TRUE(preload->asyncOp->IsDone());
    EXPECT_EQ(login()->GetLoginNode(), tv::ELoginNode::Lobby);
    login()->ReloadLogin();
  }
}

TEST_F(StartupChainTest, AnAccountChangeRunsTheChainAgainKeepingTheTablesWithOneNewShip) {
  ToLobby();
  const int32_t userId = user().GetUserId();
  ASSERT_NE(tv::BoatManager::instance, nullptr);
  const engine::Ref<engine::Object> ship(&tv::BoatManager::instance->GetObject());
  tv::MulLoader::instance->mulDic.insert({"marker", "from the first pass"});
  tv::Config::instance->wordParamDic.LoadContent(
      "Key\tValue\tminVersion\tmaxVersion\tplatform\nmarker_param\t7\t\t\t\n", runtime());
  tv::UI::instance->ShowWindow("UIAlertWindow");
  tv::HttpMsgReq::ClearReqMsg();
  // The shipped NPC 3 unlocks once main task 10020 (the second row) is claimed.
  const std::shared_ptr<const tv::ConfigNpc> npc = tv::Config::instance->npcList.values().at(2);
  ASSERT_EQ(npc->unLockType, 2);
  EXPECT_FALSE(npc->IsUnlock(runtime()));
  tv::FrameworkEntry::GetModule<tv::MainTaskManager>()->mainTask->SetCompleteIndex(1);
  EXPECT_TRUE(npc->IsUnlock(runtime()));

  login()->ReloadLogin();
  EXPECT_TRUE(tv::LoginManager::isStartReload);
  EXPECT_FALSE(tv::GlobalObject::instance->isSendGameTime);
  EXPECT_EQ(tv::app::BootObserver::VisibleWindows(), Texts{})
      << "every window but the start window destroyed";
  EXPECT_EQ(tv::UI::instance->FindWindow("UIAlertWindow"), nullptr);
  EXPECT_EQ(tv::UI::instance->FindWindow("UILobbyWindow"), nullptr);
  EXPECT_NE(tv::UI::instance->FindWindow("UIStartWindow"), nullptr);
  EXPECT_TRUE(tv::FrameworkEntry::GetModule<tv::IRedDotManager>()->RegisteredPaths().empty())
      << "red dots cleared on the new module";
  EXPECT_EQ(user().GetUserId(), 0) << "the data centre was reset";
  LeaveLobby();
  ToLobby();
  EXPECT_FALSE(tv::LoginManager::isStartReload);
  EXPECT_EQ(procedures, kFirstPass);
  EXPECT_EQ(user().GetUserId(), userId) << "the stored guest pair logs the same account in";
  EXPECT_EQ(login()->loginTryTimes, 1) << "counted from 0 again at the launch";
  EXPECT_EQ(tv::MulLoader::instance->mulDic.find("marker"), tv::MulLoader::instance->mulDic.end())
      << "the texts load on every pass";
  EXPECT_EQ(tv::Config::instance->wordParamDic.GetParamValue("marker_param", 0), 7)
      << "the tables once a run";
  EXPECT_TRUE(tv::GameCaseManager::instance->isInit);
  EXPECT_TRUE(npc->IsUnlock(runtime())) << "the main-task module made anew answers the tables";
  EXPECT_FALSE(ship) << "the old ship view is destroyed";
  ASSERT_NE(tv::BoatManager::instance, nullptr) << "the next login makes a new one";
  engine::Object& boot = tv::GlobalObject::instance->GetObject();
  EXPECT_EQ(tv::BoatManager::instance->GetObject().Parent(), &boot);
  EXPECT_EQ(boot.FindComponentsBelow<tv::BoatManager>(engine::Inactive::Include).size(), 1u)
      << "never two at once";
  EXPECT_EQ(tv::UI::instance->FindWindow<tv::UILobbyWindow>()->curLobbyBtn, tv::ELobbyBtnType::Sail);
  EXPECT_EQ(PlugInCalls("AN_QueryPurchases"), 2u);
  EXPECT_EQ(PlugInCalls("AN_Connect"), 2u) << "billing set up again on the second pass";
  EXPECT_TRUE(MusicPlayed("bgm_navigation"));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u) << AllLogText();
}

// The launch reads the sound settings before anyone is logged in (user id 0); the lobby applies those of
// the account that logged in, so a muted earlier account does not silence the next.
TEST_F(StartupChainTest, TheLobbyAppliesTheLoggedInUsersSoundSettings) {
  ToLobby();
  const int32_t userId = user().GetUserId();
  StoreSound(0, false, 1);
  StoreSound(userId, true, 0.25f);
  ChangeAccount();
  EXPECT_FALSE(audio().IsDisabled());
  EXPECT_EQ(audio().GlobalVolume(), 0.25f);

  StoreSound(0, true, 1);
  StoreSound(userId, false, 0.5f);
  ChangeAccount();
  EXPECT_TRUE(audio().IsDisabled());
  EXPECT_EQ(audio().GlobalVolume(), 0.5f);
}

TEST_F(StartupChainTest, DeletingTheAccountLogsANewGuestIn) {
  ToLobby();
  const int32_t userId = user().GetUserId();
  tv::HttpMsgReq::SendDeleteUser();
  LeaveLobby();
  ToLobby();
  EXPECT_EQ(procedures, kFirstPass);
  EXPECT_NE(user().GetUserId(), userId);
  EXPECT_GT(user().GetUserId(), 0);
  EXPECT_EQ(user().GetLoginType(), 5);
}

// The account model end to end: a guest binds Facebook (the reward closes, the account changes and the
// next login uses the Facebook pair on the same user); signing out with reload starts a new guest, because
// the binding emptied the guest pair.
TEST_F(StartupChainTest, BindingThenSigningOutMovesFromGuestToFacebookToANewGuest) {
  ToLobby();
  const int32_t guestId = user().GetUserId();
  login()->BindFacebook();
  ASSERT_TRUE(FramesUntil(
      [] {
        auto* rewards = tv::UI::instance->FindWindow<tv::UIEarnRewardsWindow>();
        return rewards && rewards->IsVisible();
      },
      120))
      << AllLogText();
  EXPECT_FALSE(PlayerPrefsUtil::GetString(PlayerPrefsUtil::GuestUserName)) << "the guest pair is emptied";
  tv::UI::instance->FindWindow<tv::UIEarnRewardsWindow>()->OnClickClose();
  LeaveLobby();
  ToLobby();
  EXPECT_EQ(user().GetLoginType(), 3);
  EXPECT_EQ(user().GetUserId(), guestId) << "the bound account is the same user";

  tv::ThirdSDK::instance->FBLoginOut(true);
  LeaveLobby();
  ToLobby();
  EXPECT_EQ(user().GetLoginType(), 5);
  EXPECT_NE(user().GetUserId(), guestId) << "a new guest account";
  const std::string all = AllLogText();
  for (const tv::PrefText& entry : {PlayerPrefsUtil::FbOpenKey, PlayerPrefsUtil::GuestPwd})
    EXPECT_EQ(all.find(PlayerPrefsUtil::GetString(entry).value_or("<none>")), std::string::npos)
        << "no credential in the log";
}

// A captain coming back: the lobby's pop-up queue runs the sailing catch-up, which shows the boxes made
// while away once and lets the ship make boxes again, after a new login and after a long pause alike.
TEST_F(StartupChainTest, AReturningCaptainSeesTheBoxesMadeWhileAwayOnceAndTheShipMakesBoxesAgain) {
  ToLobby();
  auto* create = tv::UI::instance->FindWindow<tv::UICreateRoleWindow>();
  ASSERT_NE(create, nullptr);
  create->m_sName = "Anne";
  create->OnClickConfirm();
  SkipFirstStory();
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::StartCreateBox, 1);  // as once the first box was opened
  TimePasses(1);
  ASSERT_TRUE(Frame());
  ASSERT_TRUE(Sailing()->isCanCreateBox) << "the ship was making boxes";
  const int32_t cycle = Sailing()->GetSingleOutputTime();
  ASSERT_GT(cycle, 0);
  // The last box was made two and a half cycles ago when the game starts again.
  Sailing()->lastCreateBoxTime = tv::UtilTime::GetServerTime(runtime()) - cycle * 5 / 2;
  Sailing()->SaveSailing();
  ChangeAccount();
  ASSERT_EQ(user().m_sName, "Anne");
  EXPECT_EQ(ShownOfflineBoxes(), 2);
  EXPECT_EQ(tv::app::BootObserver::VisibleWindows(),
            (Texts{"UIOfflineRewardWindow", "UIMainStageWindow", "UISailingWindow", "UIBoatChatWindow",
                   "UILobbyWindow"}));
  const tv::UIOfflineRewardWindow* offline = ShownOfflineRewardWindow();
  ASSERT_TRUE(offline && offline->txtTitle);
  EXPECT_EQ(offline->txtTitle->GetText(), "离线奖励");
  EXPECT_FALSE(tv::LobbyPopupLogic::m_isDone) << "the queue waits for the window";
  CloseOfflineWindow();

  const int32_t afterLogin = Sailing()->GetCurTotalBoxNum();
  TimePasses(cycle);
  ASSERT_TRUE(Frames(2));
  EXPECT_EQ(Sailing()->GetCurTotalBoxNum(), afterLogin + 1) << "the ship makes boxes again";
  EXPECT_EQ(ShownOfflineBoxes(), -1) << "shown once";

  // More than 300 s in the background: the time away is caught up and shown the same way.
  const int32_t beforePause = Sailing()->GetCurTotalBoxNum();
  runtime().SetPaused(true);
  ASSERT_TRUE(Frame());
  TimePasses(301);
  runtime().SetPaused(false);
  ASSERT_TRUE(Frame());
  const int32_t caughtUp = Sailing()->GetCurTotalBoxNum() - beforePause;
  EXPECT_GE(caughtUp, 301 / cycle);
  EXPECT_EQ(ShownOfflineBoxes(), caughtUp);
  CloseOfflineWindow();
  TimePasses(cycle);
  ASSERT_TRUE(Frames(2));
  EXPECT_EQ(Sailing()->GetCurTotalBoxNum(), beforePause + caughtUp + 1);
  EXPECT_EQ(ShownOfflineBoxes(), -1);
}

// A copy of the shipped assets made of symbolic links, without one file or folder.
class StartupWithoutAssetTest : public StartupChainTest, public testing::WithParamInterface<const char*> {
 protected:
  StartupWithoutAssetTest() {
    namespace fs = std::filesystem;
    root_ = fs::temp_directory_path() / ("tv-startup-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    Mirror(fs::absolute(AssetRoot()), root_, fs::absolute(AssetRoot()) / GetParam());
    runtime().Service<engine::AssetStore>().SetRoot(root_);
  }
  ~StartupWithoutAssetTest() override { std::filesystem::remove_all(root_); }

  static void Mirror(const std::filesystem::path& from, const std::filesystem::path& to,
                     const std::filesystem::path& left) {
    std::filesystem::create_directories(to);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from)) {
      const std::filesystem::path target = to / entry.path().filename();
      if (entry.path() == left) continue;
      if (left.string().starts_with(entry.path().string() + "/"))
        Mirror(entry.path(), target, left);
      else
        std::filesystem::create_symlink(entry.path(), target);
    }
  }
  std::filesystem::path root_;
};

TEST_P(StartupWithoutAssetTest, IsLoggedAndTheLobbyStillOpens) {
  ToLobby();
  EXPECT_TRUE(MusicPlayed("bgm_navigation")) << "the entry went on";
  EXPECT_TRUE(tv::GlobalObject::instance->isSendGameTime);
  EXPECT_EQ(user().GetLoginType(), 5);
  EXPECT_GE(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 1u);
  const std::string missing = GetParam();
  if (missing == "Boat") {
    EXPECT_EQ(tv::BoatManager::instance, nullptr);
    EXPECT_TRUE(ErrorLogged("Boat/BoatManager.prefab")) << AllLogText();
  }
  if (missing != "builtin/UIPrefab/UIStartWindow") {
    EXPECT_FALSE(login()->winStart->IsVisible());
  }
  if (missing != "builtin/UIPrefab/UILobbyWindow") {
    EXPECT_TRUE(tv::UI::instance->FindWindow<tv::UILobbyWindow>()->IsVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, StartupWithoutAssetTest,
                         testing::Values("Boat", "builtin/UIPrefab/UIStartWindow",
                                         "builtin/UIPrefab/UILobbyWindow",
                                         "builtin/UIPrefab/UICreateRoleWindow"));

}  // namespace
}  // namespace startup_test
