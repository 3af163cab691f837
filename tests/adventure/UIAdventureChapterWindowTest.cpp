// The chapter list with its entries and links, the chapter card, the locked-chapter notice and the way
// back to the hall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdventureScreensFixture.h"
#include "adventure/AdventureChapter.h"
#include "adventure/AdventureManager.h"
#include "adventure/UIAdventureChapterNoteWindow.h"
#include "adventure/UIAdventureChapterWarningWindow.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIAdventureWindow.h"
#include "lobby/UILobbyWindow.h"
#include "tests/support/WindowListSupport.h"

namespace adventure_test {
namespace {

// The tests drive the chapter list through the window manager and read the result from what is
// active on screen. ShowList puts the finished and the current chapter into the adventure manager,
// shows the list and runs a frame. After that a test either compares the Layout text with an
// expected row or finds an entry with Entry and clicks it. A click leads on to the card or the
// notice, whose own buttons change the manager's current chapter. The manager is shared by the
// helpers and the windows, so its two values have to be set before the list is shown.
class UIAdventureChapterWindowTest : public AdventureScreensTest {
 protected:
  tv::AdventureManager& chapters() { return *tv::FrameworkEntry::GetModule<tv::AdventureManager>(); }
  std::shared_ptr<tv::AdventureChapter> Chapter(int32_t chapterId) {
    return chapters().GetAdventureChapter(data.tables->adventureChapterList.GetConfig(chapterId));
  }
  tv::UIAdventureChapterWindow& ShowList(int32_t history, int32_t current) {
    chapters().m_historyChapter = history;
    chapters().SetCurrentChapter(Chapter(current));
    auto* list = ui().ShowWindow<tv::UIAdventureChapterWindow>();
    EXPECT_NE(list, nullptr);
    Step(1);
    return *list;
  }
  // The active children of Content: "Play 1" / "Pass 2 stamp" / "Lock 4" for entries, "+" and "-" for
  // passed and locked links.
  static std::vector<std::string> Layout(const tv::UIAdventureChapterWindow& list) {
    std::vector<std::string> out;
    engine::Transform& content = *list.Content;
    // Children are read in sibling order, so the text also checks the order on screen. Hidden
    // children are skipped because the list keeps unused entries for later.
    for (size_t i = 0; i < content.ChildCount(); ++i) {
      engine::Object& child = content.GetChild(i)->GetObject();
      if (!child.IsActiveSelf()) continue;
      if (const auto* item = child.GetComponent<tv::UIAdventureChapterItem>()) {
        // The names are indexed by the number behind areaState, so their order has to match the
        // enum: 0 prints Pass, 1 Play and 2 Lock.
        static const char* kStates[] = {"Pass", "Play", "Lock"};
        std::string line = std::string(kStates[static_cast<int>(item->areaState)]) + " " +
                           std::to_string(item->m_config ? item->m_config->chapterId : 0);
        if (item->areaState != tv::AreaState::Lock) line += " " + item->txtProgress->GetText();
        if (item->imgPass && item->imgPass->IsActiveSelf()) line += " stamp";
        out.push_back(line);
      } else if (const auto* point = child.GetComponent<tv::UIAdventureChapterPoint>()) {
        // A link counts as passed only if its pass mark is on and its lock mark is off. Both on,
        // or both off, prints "-".
        out.push_back(point->objPass->IsActiveSelf() && !point->objLock->IsActiveSelf() ? "+" : "-");
      }
    }
    return out;
  }
  // Hidden entries are skipped because they may still hold the chapter of an earlier show. When
  // nothing matches, the failure is recorded without stopping the test and null is returned.
  tv::UIAdventureChapterItem* Entry(const tv::UIAdventureChapterWindow& list, int32_t chapterId) {
    for (const auto* entries : {&list.playItemList, &list.passItemList, &list.lockItemList})
      for (const auto& entry : *entries)
        if (entry && entry->GetObject().IsActiveSelf() && entry->m_config->chapterId == chapterId)
          return entry.Get();
    ADD_FAILURE() << "no entry for chapter " << chapterId;
    return nullptr;
  }
};

TEST_F(UIAdventureChapterWindowTest, EntriesFollowTheHistoryAndCurrentChapterWithLinksBetweenThem) {
  Chapter(1)->CompleteEvent(11);
  tv::UIAdventureChapterWindow& list = ShowList(2, 1);
  // With history 2, chapters up to 3 are open. Chapter 1 is also finished but reads Play because
  // it is the current one, and 3 reads Pass without the stamp because it is only reachable. Each
  // link takes the state of the chapter after it, so the links before 4 and 5 are "-".
  EXPECT_EQ(Layout(list), (std::vector<std::string>{"Play 1 50%", "+", "Pass 2 0% stamp", "+", "Pass 3 0%",
                                                    "-", "Lock 4", "-", "Lock 5"}));

  list.Hide();
  Step(30);
  const size_t made = list.Content->ChildCount();
  // History 0 leaves only chapter 1 open, so four locked entries are needed where two exist. The
  // four links are enough as they are.
  ShowList(0, 1);
  EXPECT_EQ(Layout(list), (std::vector<std::string>{"Play 1 50%", "-", "Lock 2", "-", "Lock 3", "-", "Lock 4",
                                                    "-", "Lock 5"}));
  EXPECT_EQ(list.Content->ChildCount(), made + 2) << "two more locked entries; the passed ones stay, hidden";
}

// The card is opened twice, first on chapter 1 and then on chapter 2, to show that nothing of the
// first visit remains in effect.
TEST_F(UIAdventureChapterWindowTest, ThePassedChapterCardShowsItsRewardsAndEntersTheChapter) {
  tv::UIAdventureChapterWindow& list = ShowList(2, 1);
  tv::UIAdventureChapterItem* entry = Entry(list, 1);
  ASSERT_NE(entry, nullptr);
  Click(entry->btnEnter);
  Step(30);
  auto* card = ui().FindWindow<tv::UIAdventureChapterNoteWindow>();
  ASSERT_TRUE(card && card->IsVisible());
  EXPECT_EQ(card->txtName->GetText(), "Bay");
  EXPECT_EQ(card->txtNote->GetText(), "A calm bay");
  ASSERT_EQ(card->outputList.size(), 2u);
  EXPECT_EQ(card->outputList[1]->propId, 20001);

  Click(Entry(list, 2)->btnEnter);
  Step(30);
  EXPECT_EQ(card->outputList.size(), 2u) << "reused";
  // The item list keeps its length when a chapter has fewer rewards, so its size does not tell how
  // many are displayed. The active flag does.
  EXPECT_FALSE(card->outputList[1]->GetObject().IsActiveSelf());
  Click(card->btnEnter);
  Step(30);
  EXPECT_FALSE(card->IsVisible());
  EXPECT_FALSE(list.IsVisible());
  // The chapter entered is the one the card showed last, not the current chapter 1 the list was
  // opened with.
  EXPECT_EQ(chapters().m_currentChapter->GetID(), 2);
  EXPECT_TRUE(Visible<tv::UIAdventureWindow>());
}

TEST_F(UIAdventureChapterWindowTest,
       ALockedChapterNamesThePreviousOneAndEnteringOpensTheChapterAfterTheHistory) {
  tv::UIAdventureChapterWindow& list = ShowList(2, 1);
  Click(Entry(list, 5)->btnEnter);
  Step(30);
  auto* notice = ui().FindWindow<tv::UIAdventureChapterWarningWindow>();
  ASSERT_TRUE(notice && notice->IsVisible());
  // The notice names the chapter just before the clicked one, 5 - 1 = 4, even though 3 is the next
  // to be played.
  EXPECT_EQ(notice->txtNote->GetText(), "需要完成第4章节后解锁");
  Click(notice->btnEnter);
  Step(30);
  EXPECT_FALSE(notice->IsVisible());
  EXPECT_FALSE(list.IsVisible());
  // Entering goes to history + 1 = 3, which is neither the clicked 5, the named 4 nor the current
  // 1.
  EXPECT_EQ(chapters().m_currentChapter->GetID(), 3);
}

TEST_F(UIAdventureChapterWindowTest, ClosingTheListShowsTheHallAndTheLobbyWithItsBottomBar) {
  auto* lobby = ui().GetWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  testing_support::ListBareWindow<tv::UIAdventureHallWindow>(runtime());
  lobby->ShowWindow(tv::ELobbyBtnType::Sail);
  // The lobby starts on another tab with its bar off, so the checks at the end can only pass if
  // closing the list brings back both the hall and the bar.
  lobby->SetBottomBtns(false);
  tv::UIAdventureChapterWindow& list = ShowList(0, 1);
  Click(list.btnClose);
  Step(30);
  EXPECT_FALSE(list.IsVisible());
  EXPECT_TRUE(Visible<tv::UIAdventureHallWindow>());
  EXPECT_TRUE(lobby->IsVisible());
  EXPECT_TRUE(lobby->objBottomBtns->IsActiveSelf());
}

}  // namespace
}  // namespace adventure_test
