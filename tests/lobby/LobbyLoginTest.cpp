// What the lobby login opens: the lobby hub on a tab, and the pop-up queue's captain creation step.
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "lobby/LobbyPopupLogic.h"
#include "lobby/UILobbyWindow.h"
#include "platform/UICreateRoleWindow.h"
#include "progression/RegisterTypes.h"
#include "progression/UIMainStageDetailsWindow.h"
#include "ship/BoatManager.h"
#include "ship/RegisterTypes.h"
#include "tests/platform/CaptainFixture.h"

namespace {

// Drives the lobby window, the pop-up queue and two template loads directly, with Frames letting
// shows and hides finish before they are checked. The queue is static state: LoginTrigger starts
// it afresh, and the captain window's confirm or a failed load moves it on. Steps that a test
// pushes into the queue itself count when that happens.
class LobbyLoginTest : public captain_test::CaptainTest {
 protected:
  LobbyLoginTest() {
    tv::progression::RegisterTypes();
    tv::ship::RegisterTypes();
  }
  // A window that was never made and one that is hidden both count as not shown.
  bool CreateRoleShown() {
    const auto* window = ui().FindWindow<tv::UICreateRoleWindow>();
    return window && window->IsVisible();
  }
};

TEST_F(LobbyLoginTest, TheLobbyKeepsTheTabAskedForUntilItHides) {
  auto* lobby = ui().GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  // A new window starts on no tab, the same state the hide at the end has to restore.
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::None);
  ASSERT_TRUE(lobby->objBottomBtns && lobby->btnAdventure && lobby->btnCrew && lobby->btnSail &&
              lobby->btnTown);

  lobby->ShowWindow(tv::ELobbyBtnType::Sail);
  EXPECT_TRUE(lobby->IsVisible());
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail);
  lobby->ShowWindow(tv::ELobbyBtnType::None);
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail) << "None shows without switching";

  lobby->SetBottomBtns(false);
  EXPECT_FALSE(lobby->objBottomBtns->IsActiveSelf());
  lobby->SetBottomBtns(true);
  EXPECT_TRUE(lobby->objBottomBtns->IsActiveSelf());

  lobby->Hide();
  Frames(5);
  EXPECT_FALSE(lobby->IsVisible());
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::None);
}

TEST_F(LobbyLoginTest, AnUnnamedCaptainIsAskedForOnceAndTheQueueGoesOnAfterTheConfirm) {
  tv::LobbyPopupLogic::m_queue.emplace_back([] { FAIL() << "the login drops what was left queued"; });
  tv::LobbyPopupLogic::LoginTrigger();
  Frames(5);
  ASSERT_TRUE(CreateRoleShown());
  int next = 0;
  // Pushed after LoginTrigger, which would have dropped it. It waits behind the open captain
  // window.
  tv::LobbyPopupLogic::m_queue.emplace_back([&next] { ++next; });

  auto* window = ui().FindWindow<tv::UICreateRoleWindow>();
  window->m_sName = "Anne";
  // The next step runs inside this call, so the count is checked before a frame passes; only the
  // hide needs the frames after it.
  window->OnClickConfirm();
  EXPECT_EQ(next, 1) << "the window's action is the queue's next step";
  Frames(5);
  EXPECT_FALSE(CreateRoleShown());

  // Relies on the name the confirm has just left with the player.
  tv::LobbyPopupLogic::LoginTrigger();
  Frames(5);
  EXPECT_FALSE(CreateRoleShown()) << "a named captain is not asked again";
  EXPECT_TRUE(tv::LobbyPopupLogic::m_queue.empty());
}

TEST_F(LobbyLoginTest, AMissingCaptainWindowIsReportedAndTheQueueGoesOn) {
  // This folder has no captain window template, so the load fails. The root has to change before
  // the login asks for the window.
  runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" / "crew");
  int next = 0;
  tv::LobbyPopupLogic::LoginTrigger();
  EXPECT_EQ(ui().FindWindow<tv::UICreateRoleWindow>(), nullptr);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "警告：UI界面预制体加载失败：UICreateRoleWindow"));
  // Again pushed after the login, then reached by calling the captain check by hand: with no
  // window to wait for, it must go straight on to this step.
  tv::LobbyPopupLogic::m_queue.emplace_back([&next] { ++next; });
  tv::LobbyPopupLogic::CheckCreateRole();
  EXPECT_EQ(next, 1);
}

TEST_F(LobbyLoginTest, TheShipAndTheMainStageDetailsLoadFromTheirTemplates) {
  auto boat = runtime()
                  .Service<engine::AssetStore>()
                  .Load<engine::ObjectTemplate>(std::string(tv::BoatManager::kTemplatePath))
                  .Result();
  ASSERT_NE(boat, nullptr);
  ASSERT_NE(engine::Instantiate(*boat), nullptr);
  // The manager's instance is there only once its template has been instantiated.
  ASSERT_NE(tv::BoatManager::instance, nullptr);
  int prepared = 0;
  tv::BoatManager::instance->initBoatManagerHook = [&prepared] { ++prepared; };
  tv::BoatManager::instance->InitBoatManager();
  EXPECT_EQ(prepared, 1);

  auto* details = ui().GetWindow<tv::UIMainStageDetailsWindow>();
  ASSERT_NE(details, nullptr);
  details->Preloading();
  EXPECT_FALSE(details->IsVisible()) << "prepared while hidden";
  // The log is not cleared within the test, so the ship's load has to be as quiet as the window's.
  EXPECT_EQ(log().Count(engine::LogLevel::Error) + log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
