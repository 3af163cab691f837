// What the lobby login opens: the lobby hub on a tab, and the pop-up queue's captain creation step.
#include <gtest/gtest.h>

#include "lobby/LobbyPopupLogic.h"
#include "lobby/UILobbyWindow.h"
#include "platform/UICreateRoleWindow.h"
#include "tests/platform/CaptainFixture.h"

namespace {

class LobbyLoginTest : public captain_test::CaptainTest {
 protected:
  ~LobbyLoginTest() override { tv::LobbyPopupLogic::m_queue.clear(); }
  bool CreateRoleShown() {
    const auto* window = ui().FindWindow<tv::UICreateRoleWindow>();
    return window && window->IsVisible();
  }
};

TEST_F(LobbyLoginTest, TheLobbyKeepsTheTabAskedForUntilItHides) {
  auto* lobby = ui().GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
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
  tv::LobbyPopupLogic::m_queue.emplace_back([&next] { ++next; });

  auto* window = ui().FindWindow<tv::UICreateRoleWindow>();
  window->m_sName = "Anne";
  window->OnClickConfirm();
  EXPECT_EQ(next, 1) << "the window's action is the queue's next step";
  Frames(5);
  EXPECT_FALSE(CreateRoleShown());

  tv::LobbyPopupLogic::LoginTrigger();
  Frames(5);
  EXPECT_FALSE(CreateRoleShown()) << "a named captain is not asked again";
  EXPECT_TRUE(tv::LobbyPopupLogic::m_queue.empty());
}

}  // namespace
