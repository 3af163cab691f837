// The jumps that switch the lobby's tab or open a screen: their feature gates in order (the first locked
// one shows its note and ends the jump, guide included), the main-stage forms, the battle condition's
// choice, and the guides' click paths. The port jumps: tests/port/PortJumpsTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataCenterMainStage.h"
#include "lobby/JumpManager.h"
#include "lobby/UIJumpGuideWindow.h"
#include "lobby/UILobbyWindow.h"
#include "progression/MainStageManager.h"
#include "progression/UIMainStageDetailsWindow.h"
#include "progression/UIRegularTaskWindow.h"
#include "progression/UIShopWindow.h"
#include "ship/UIFormationWindow.h"
#include "support/ToastSupport.h"
#include "support/WindowListSupport.h"
#include "tests/port/PortScreensFixture.h"

namespace lobby_test {
namespace {

using tv::EFunction;
using tv::ELobbyBtnType;
using tv::JumpManager;
using Paths = std::vector<std::vector<std::string>>;
using Strings = std::vector<std::string>;

// The port world (lobby, crew screens, formation window, toasts and the jump guide from the shipped
// templates) with every feature a jump asks locked behind its own note, and the windows without a
// template yet standing in bare.
class JumpManagerTest : public port_test::PortScreensTest {
 protected:
  JumpManagerTest() {
    // The rows share one unlock condition but each has its own note, so the toast that appears
    // tells which gate stopped the jump.
    world.Fill(data.tables->functionList,
               data_test::Table({"function_id\tunlock_condition\tlocked_notice", "1\t24,9\t港口未开放",
                                 "3\t24,9\t冒险未开放", "4\t24,9\t岛屿争夺未开放", "13\t24,9\t海盗追猎未开放",
                                 "14\t24,9\t寻宝之旅未开放", "15\t24,9\t船员试炼未开放",
                                 "16\t24,9\t商店未开放", "24\t24,9\t日常任务未开放"}));
    // Both windows are listed but start inactive, so one that is visible later was opened by the
    // jump.
    testing_support::ListBareWindow<tv::UIShopWindow>(runtime()).GetObject().SetActive(false);
    testing_support::ListBareWindow<tv::UIRegularTaskWindow>(runtime()).GetObject().SetActive(false);
    // Drops whatever the setup logged, so that error lines read later belong to the test.
    log().Clear();
  }

  // Runs the jump with a guide action that notes it ran; what showed: the toasts, "guide" when the guide
  // action ran, and the bare windows that opened.
  Strings Effects(const std::function<void(JumpManager::GuideAction)>& jump) {
    bool guided = false;
    jump([&guided] { guided = true; });
    world.Frames(2);
    // Toasts come first, then "guide", "shop" and "tasks". This order is fixed here and says
    // nothing about the order of events; expected lists must follow it.
    Strings effects = testing_support::ShownToasts();
    if (guided) effects.push_back("guide");
    if (Visible<tv::UIShopWindow>()) effects.push_back("shop");
    if (Visible<tv::UIRegularTaskWindow>()) effects.push_back("tasks");
    // Both are hidden whatever the jump did, so the next call starts with nothing open.
    tv::UI::instance->HideWindow<tv::UIShopWindow>();
    tv::UI::instance->HideWindow<tv::UIRegularTaskWindow>();
    world.Frames(30);  // the toasts run out
    return effects;
  }
};

TEST_F(JumpManagerTest, EachGateInTurnShowsItsNoteAndEndsTheJumpGuideIncluded) {
  Lobby();
  struct Case {
    const char* name;
    std::vector<EFunction> unlocked;
    std::function<void(JumpManager::GuideAction)> jump;
    Strings effects;
  };
  // The jumps take different leading arguments; the lambdas bring them to the one signature that
  // the table can hold.
  const auto shop = [](JumpManager::GuideAction g) { JumpManager::Jump_Shop(tv::EShopGoods::diamond, g); };
  const auto tasks = [](JumpManager::GuideAction g) { JumpManager::Jump_RegularTask(g); };
  const auto pirates = [](JumpManager::GuideAction g) { JumpManager::Jump_Adventure_Copy(2, g); };
  const auto trials = [](JumpManager::GuideAction g) { JumpManager::Jump_Adventure_Trails(g); };
  const auto adventure = [](JumpManager::GuideAction g) { JumpManager::Jump_Adventure(g); };
  // Each row unlocks only the features it lists. The rows that unlock trials or the pirate hunt
  // but not Adventure show that the outer gate is asked first: its note appears, not the inner
  // one. A refused jump has no "guide" in its effects.
  const Case cases[] = {
      {"shop locked", {}, shop, {"商店未开放"}},
      {"shop", {EFunction::Shop}, shop, {"guide", "shop"}},
      {"daily tasks locked", {}, tasks, {"日常任务未开放"}},
      {"daily tasks", {EFunction::DailyTask}, tasks, {"guide", "tasks"}},
      {"adventure locked", {}, adventure, {"冒险未开放"}},
      {"trials, adventure locked", {EFunction::Adventure_CrewTrials}, trials, {"冒险未开放"}},
      {"trials locked", {EFunction::Adventure}, trials, {"船员试炼未开放"}},
      {"dungeon, adventure locked", {EFunction::Adventure_PirateHunt}, pirates, {"冒险未开放"}},
      {"dungeon type 2 locked",
       {EFunction::Adventure, EFunction::Adventure_IslandContest},
       pirates,
       {"海盗追猎未开放"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Unlocked features stay unlocked between rows, so the set is emptied before this row's own
    // are added.
    tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.clear();
    for (EFunction function : c.unlocked) Unlock(function);
    EXPECT_EQ(Effects(c.jump), c.effects);
    EXPECT_EQ(Lobby().curLobbyBtn, ELobbyBtnType::Sail) << "no tab switched";
  }
}

TEST_F(JumpManagerTest, TheSailJumpsSwitchToTheSailTabThenRunTheGuide) {
  Lobby();
  // The port is locked like the other features, and without this Jump_Port would stop at its gate
  // and never reach the town.
  Unlock(EFunction::Port);
  // Starting from the town makes the later check mean something: the Sail tab can then only be the
  // jump's doing.
  JumpManager::Jump_Port();
  ASSERT_TRUE(InTown());
  EXPECT_EQ(Effects([](JumpManager::GuideAction g) { JumpManager::Jump_Sailing(g); }), Strings{"guide"});
  EXPECT_EQ(Lobby().curLobbyBtn, ELobbyBtnType::Sail);

  // The first jump left the lobby on Sail, so the test goes back to the town before trying the
  // second one.
  JumpManager::Jump_Port();
  ASSERT_TRUE(InTown());
  EXPECT_EQ(Effects([](JumpManager::GuideAction g) { JumpManager::Jump_Formation(g); }), Strings{"guide"});
  EXPECT_EQ(Lobby().curLobbyBtn, ELobbyBtnType::Sail);
  auto* formation = tv::UI::instance->FindWindow<tv::UIFormationWindow>();
  ASSERT_NE(formation, nullptr);
  EXPECT_TRUE(formation->IsVisible());
  EXPECT_EQ(formation->formationType, tv::EFormationType::main);
}

TEST_F(JumpManagerTest, TheItemSourceRowsOfTheTabsSwitchTheLobbyAndTheSailingRowPointsAtTheBox) {
  Lobby();
  Unlock(EFunction::Port);
  struct Case {
    int32_t jumpId;
    ELobbyBtnType tab;
    Paths guide;
  };
  // Only row 4 also shows a guide, pointing at the box button. Rows 2 and 5 switch the tab and
  // leave the guide paths empty.
  const Case cases[] = {{2, ELobbyBtnType::Sail, {}},
                        {4, ELobbyBtnType::Sail, {{"UI", "UISailingWindow", "Content/boxContent/btnBox"}}},
                        {5, ELobbyBtnType::Crew, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jumpId);
    // No row expects the Town tab, so starting there makes each one show a real switch.
    JumpManager::Jump_Port();
    ASSERT_TRUE(InTown());
    tv::ConfigJump row;
    row.jumpId = c.jumpId;
    JumpManager::JumpByAccess(row, 5);
    world.Frames(2);
    EXPECT_EQ(Lobby().curLobbyBtn, c.tab);
    EXPECT_EQ(GuidePaths(), c.guide);
    // The guide is put away so that the next row does not read this row's paths.
    tv::UI::instance->HideWindow<tv::UIJumpGuideWindow>();
    world.Frames(10);
  }
}

TEST_F(JumpManagerTest, AStageIdAheadOfTheProgressOpensTheCurrentStageAndAClearedOneItsOwn) {
  world.Fill(data.tables->mainStageList,
             data_test::Table({"id\tname", "8001\t一", "8002\t二", "8003\t三", "8004\t四"}));
  tv::FrameworkEntry::GetModule<tv::MainStageManager>()->Init();
  // The index counts from 0, so 1 makes 8002 the current stage. 8003 and 8004 lie ahead and show
  // 8002 instead, while 8001 is cleared and opens as itself.
  tv::DataCenter::instance->m_dataCenterMainStage->SetCurProgressIndex(1);
  Lobby();
  struct Case {
    int32_t stageId;
    int32_t shown;
  };
  for (const Case c : {Case{8003, 8002}, Case{8004, 8002}, Case{8001, 8001}, Case{8002, 8002}}) {
    SCOPED_TRACE(c.stageId);
    bool guided = false;
    JumpManager::Jump_MainStage(c.stageId, [&guided] { guided = true; });
    world.Frames(5);
    EXPECT_TRUE(guided);
    EXPECT_EQ(Lobby().curLobbyBtn, ELobbyBtnType::Sail);
    auto* details = tv::UI::instance->FindWindow<tv::UIMainStageDetailsWindow>();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->IsVisible());
    // Stops the test before the stage is dereferenced if the window opened without one.
    ASSERT_NE(details->mMainStage, nullptr);
    EXPECT_EQ(details->mMainStage->mConfig->id, c.shown);
    // The window must be closed again, or the next row would find it visible without its jump
    // having done anything.
    details->Hide();
    world.Frames(30);
  }
}

TEST_F(JumpManagerTest, AStageIdWithoutARowDoesNothingButLogOnce) {
  Lobby();
  Unlock(EFunction::Port);
  JumpManager::Jump_Port();
  ASSERT_TRUE(InTown());
  // Comes after Jump_Port, so the single line expected below can only stem from the unknown stage
  // id.
  log().Clear();
  // The empty list also shows that the guide action did not run: the jump ends before it.
  EXPECT_EQ(Effects([](JumpManager::GuideAction g) { JumpManager::Jump_MainStage(8009, g); }), Strings{});
  EXPECT_TRUE(InTown()) << "no Sail tab";
  EXPECT_EQ(world.ErrorLines(), Strings{"JumpManager: no main stage 8009"});
}

TEST_F(JumpManagerTest, EachGuidePointsAlongItsClickPaths) {
  struct Case {
    // A plain function pointer is enough: a lambda without captures converts to it, which lets the
    // guide that needs an argument join the table.
    void (*guide)();
    // One inner list for each click, in the order the player makes them: the root, the window,
    // then the path inside that window.
    Paths paths;
  };
  // Both crew guides begin at this card, the one numbered 0, and differ only in the button they
  // point at next.
  const std::string card = "Content/panelRole/Scroll View/Viewport/Content/UIRoleMainItem0";
  // The adventure guides share this prefix. The argument 3 given to Guide_Adventure_Copy returns
  // as the number that ends the item's name.
  const std::string hall = "root/copyScroll/Viewport/Content/";
  const Case cases[] = {
      {&JumpManager::Guide_MainStage_Battle, {{"UI", "UIMainStageDetailsWindow", "root/btnChallenge"}}},
      {&JumpManager::Guide_MainTask,
       {{"UI", "UILobbyWindow", "UILobbyMainTaskPanel/btnGet"},
        {"UI", "UIMainTaskDetailWindow", "imgPanel/btnConfirm"}}},
      {&JumpManager::Guide_Crew_UpLevel,
       {{"UI", "UIRoleMainWindow", card},
        {"UI", "UIRoleDetailWindow", "content/functionPanel/panelButton/btnLvelUp"}}},
      {&JumpManager::Guide_Crew_UpStar,
       {{"UI", "UIRoleMainWindow", card},
        {"UI", "UIRoleDetailWindow", "content/functionPanel/panelButton/btnStars"}}},
      {[] { JumpManager::Guide_Adventure_Copy(3); },
       {{"UI", "UIAdventureHallWindow", hall + "dungeonRoot/UIAdventureChapterItem3"}}},
      {&JumpManager::Guide_Adventure_Trails, {{"UI", "UIAdventureHallWindow", hall + "adventureRoot"}}},
  };
  for (const Case& c : cases) {
    c.guide();
    EXPECT_EQ(GuidePaths(), c.paths);
    tv::UI::instance->HideWindow<tv::UIJumpGuideWindow>();
    world.Frames(10);
  }
}

TEST_F(JumpManagerTest, ABattleConditionChoosesItsJumpByItsLength) {
  Lobby();
  Unlock(EFunction::Port);
  struct Case {
    std::vector<int32_t> condition;
    ELobbyBtnType tab;
    Paths guide;
    Strings toasts;
  };
  // Only the port is unlocked, so a condition that leads to an adventure shows the Adventure
  // gate's note and stays in town. {16, 3, 2} goes to the main stage and its challenge button.
  // {16, 3, 5} and {16, 3, 2, 2} choose no jump: no tab switch, no guide and no toast. The added
  // fourth value alone makes the last of these differ from the first.
  const Case cases[] = {
      {{16, 3, 2}, ELobbyBtnType::Sail, {{"UI", "UIMainStageDetailsWindow", "root/btnChallenge"}}, {}},
      {{16, 3, 5}, ELobbyBtnType::Town, {}, {}},
      {{16, 3, 2, 2}, ELobbyBtnType::Town, {}, {}},
      {{16, 3}, ELobbyBtnType::Town, {}, {"冒险未开放"}},
      {{16, 3, 1}, ELobbyBtnType::Town, {}, {"冒险未开放"}},
      {{16, 3, 4}, ELobbyBtnType::Town, {}, {"冒险未开放"}},
      {{16, 3, 3, 1}, ELobbyBtnType::Town, {}, {"冒险未开放"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.condition));
    JumpManager::Jump_Port();
    ASSERT_TRUE(InTown());
    JumpManager::Jump_Battle(c.condition);
    world.Frames(2);
    EXPECT_EQ(Lobby().curLobbyBtn, c.tab);
    EXPECT_EQ(GuidePaths(), c.guide);
    // Read soon after the jump, because the 30 frames below let the toasts run out before the next
    // row.
    EXPECT_EQ(testing_support::ShownToasts(), c.toasts);
    tv::UI::instance->HideWindow<tv::UIJumpGuideWindow>();
    world.Frames(30);
  }
}

}  // namespace
}  // namespace lobby_test
