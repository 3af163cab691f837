// The explore window, the sea-event window and the sea-area list with its note and warning windows, from
// their shipped templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/UIExploreWindow.h"
#include "adventure/UISailingAreaNoteWindow.h"
#include "adventure/UISailingAreaWarningWindow.h"
#include "adventure/UISailingAreaWindow.h"
#include "adventure/UISailingEventInfoWindow.h"
#include "tests/adventure/AdventureChapterFixture.h"

namespace adventure_test {
namespace {

using engine::LogLevel;

// Writes each explore end as a line with its id, so comparing the taken lines checks at once how
// many ends arrived and for which explore.
class ExploreEndLog : public testing_support::EventLog {
 public:
  void Subscribe(tv::EventComponent& bus) { SubscribeTo(bus, {tv::ExploreEndEventArgs::EventId}); }

 private:
  void Record(const tv::GameEventArgs& e) override {
    // The id exists only on the derived type, so the cast comes first, and an event of another
    // type leaves no line.
    if (const auto* end = dynamic_cast<const tv::ExploreEndEventArgs*>(&e))
      lines_.push_back("ExploreEnd(" + std::to_string(end->mExploreId) + ")");
  }
};

// Areas: 1 without unlock rows, 2 behind chapter 3, 3 behind chapter 2 (the code-2 row is ignored), 4
// behind chapters 1 and 5.
class SeaWindowsTest : public AdventureChapterTest {
 protected:
  SeaWindowsTest() {
    // Row 501 is the only explore, which makes any other id, such as 599, a missing row.
    world.Fill(progress.config->exploreDic,
               "id\ttype\timportantType\tdescription\tmainDisplay\ticon\n"
               "501\t1\t0\tA quiet cove.\tcove\ticon501\n");
    world.Fill(progress.config->sailEventInfoList, "name\ticon\trate\nStorm\tstorm\t15\nWreck\twreck\t5\n");
    // An unlockCondition holds code,value pairs split by semicolons. In "2,9;1,2" the pair with
    // code 1 asks for chapter 2, and the 9 has no effect: area 3 is open at history chapter 2.
    world.Fill(progress.config->sailingAreaList,
               "areaId\tname\tnote\tunlockCondition\ticon\n"
               "1\tShallows\tCalm water.\t\tarea1\n"
               "2\tDeep\tDark water.\t1,3\tarea2\n"
               "3\tReef\tSharp rocks.\t2,9;1,2\tarea3\n"
               "4\tFar\tFar away.\t1,1;1,5\tarea4\n");
    explores_.Subscribe(*tv::EventComponent::instance);
  }

  // Returns the window without showing it, so each test decides when and how it opens.
  // RudderTest's Window, by contrast, shows the window too.
  template <class W>
  W& Window() {
    W* window = tv::UI::instance->GetWindow<W>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  static bool Active(const engine::Object* object) { return object && object->IsActiveSelf(); }
  // Lets window animations finish.
  void Settle() { Frames(10); }

  ExploreEndLog explores_;
};

TEST_F(SeaWindowsTest, TheExploreWindowShowsTheDescriptionAndItsConfirmEndsTheExploreOnce) {
  auto& window = Window<tv::UIExploreWindow>();
  // The arguments are the event id, the case set type and the explore id; only the last one
  // selects the row.
  window.ShowWindow(7, tv::EGameCaseSetType::Adventure, 501);
  Settle();
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(window.txtDescription->GetText(), "A quiet cove.");
  // The row names icon501, yet the icon image stays off along with the amount text.
  EXPECT_FALSE(Active(&window.imgIcon->GetObject()));
  EXPECT_FALSE(Active(&window.txtPropAmount->GetObject()));
  Deliver();
  EXPECT_TRUE(explores_.Take().empty()) << "nothing ends before the confirm";

  // Both clicks come before any frame runs, while the window is still closing, so the confirm
  // itself has to drop the second one.
  window.btnConfirm->onClick.Invoke();
  window.btnConfirm->onClick.Invoke();
  Settle();
  Deliver();
  EXPECT_EQ(explores_.Take(), (std::vector<std::string>{"ExploreEnd(501)"}));
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(SeaWindowsTest, AnExploreWithoutARowIsLoggedAndEndsAtOnceWithoutOpening) {
  auto& window = Window<tv::UIExploreWindow>();
  // The window starts hidden, so the visibility check below can only fail if ShowWindow opens it.
  window.Hide();
  Settle();
  window.ShowWindow(7, tv::EGameCaseSetType::Guide, 599);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[游戏事件] (探索) 事件Id7 配置的探索id:599不存在"));
  EXPECT_FALSE(window.IsVisible());
  Deliver();
  // The end event still goes out, with the id that was asked for although no row has it, so a
  // listener waiting for that explore is not left hanging.
  EXPECT_EQ(explores_.Take(), (std::vector<std::string>{"ExploreEnd(599)"}));
  window.OnClickConfirm();
  Deliver();
  EXPECT_TRUE(explores_.Take().empty()) << "nothing was shown to confirm";
}

TEST_F(SeaWindowsTest, TheSeaEventWindowBuildsOneEntryPerRowOnce) {
  auto& window = Window<tv::UISailingEventInfoWindow>();
  window.Show();
  Settle();
  // Reads the texts in child order and skips children that are not entries, so the comparison
  // covers order and count as well as wording.
  const auto entries = [&] {
    std::vector<std::string> texts;
    for (engine::Object* child : window.eventGridTrans->GetObject().Children())
      if (auto* item = child->GetComponent<tv::SailInfoItem>()) texts.push_back(item->eventText->GetText());
    return texts;
  };
  const std::vector<std::string> expected{
      "<size=36><color=#ffa42d>Storm "
      "</color><color=#dfdebd>事件出现概率</color></size><size=48><color=#ffa42d>  "
      "15%</color></size>",
      "<size=36><color=#ffa42d>Wreck "
      "</color><color=#dfdebd>事件出现概率</color></size><size=48><color=#ffa42d>  "
      "5%</color></size>"};
  EXPECT_EQ(entries(), expected);
  window.Hide();
  Settle();
  // A second build on this showing would append to the grid and give four texts instead of two.
  window.Show();
  Settle();
  EXPECT_EQ(entries(), expected) << "not rebuilt on a later showing";
}

TEST_F(SeaWindowsTest, TheAreaListLocksAreasBehindUnfinishedChaptersAndRebuildsOnEveryShowing) {
  struct Row {
    int32_t history;
    std::vector<bool> unlocked;
  };
  // An area opens once the history chapter has reached every chapter it names. At 2, area 3 opens
  // before area 2, which needs 3; area 4 names 1 and 5, so it stays locked at 3 and opens at 5.
  const Row rows[] = {{0, {true, false, false, false}},
                      {2, {true, false, true, false}},
                      {3, {true, true, true, false}},
                      {5, {true, true, true, true}}};
  auto& list = Window<tv::UISailingAreaWindow>();
  for (const Row& row : rows) {
    // Set before Show, because the entries take their lock state when the list is built.
    adventure().m_historyChapter = row.history;
    list.Show();
    Settle();
    ASSERT_EQ(list.itemList.size(), 4u) << row.history;
    EXPECT_EQ(list.Content->GetObject().Children().size(), 4u) << "the earlier entries are gone";
    for (size_t i = 0; i < 4; ++i) {
      const tv::UISailingAreaItem& item = *list.itemList[i];
      const bool unlocked = row.unlocked[i];
      EXPECT_EQ(item.isUnlock, unlocked) << row.history << " area " << i + 1;
      EXPECT_EQ(item.state, unlocked ? tv::AreaState::Pass : tv::AreaState::Lock);
      // Despite its name, unLockObj is the object shown while the area is locked; alreadySignGo is
      // its opposite.
      EXPECT_EQ(Active(item.unLockObj.Get()), !unlocked);
      EXPECT_EQ(Active(item.alreadySignGo.Get()), unlocked);
      EXPECT_FALSE(Active(item.curPlaySignGo.Get()));
      EXPECT_EQ(item.txtName->GetText(), item.config->name);
    }
    list.Hide();
    Settle();
  }
  // The second argument is the history chapter. Area 4 at 2 passes over chapter 1, already
  // reached, and names chapter 5.
  EXPECT_EQ(tv::UISailingAreaWarningWindow::NoteText(*progress.config->sailingAreaList.GetConfig(2), 2),
            "需要完成第3章节后解锁");
  EXPECT_EQ(tv::UISailingAreaWarningWindow::NoteText(*progress.config->sailingAreaList.GetConfig(4), 2),
            "需要完成第5章节后解锁")
      << "the first row above the history chapter";
  // A chapter equal to the history chapter counts as finished, so nothing is left to name and the
  // note is empty. This agrees with area 2 being open in the row for 3.
  EXPECT_EQ(tv::UISailingAreaWarningWindow::NoteText(*progress.config->sailingAreaList.GetConfig(2), 3), "");
}

TEST_F(SeaWindowsTest, AnUnlockedEntryLeadsToItsNoteAndEnteringClosesTheList) {
  adventure().m_historyChapter = 2;
  auto& list = *tv::UI::instance->ShowWindow<tv::UISailingAreaWindow>();
  Settle();
  // Area 1 has no unlock rows, so its button opens the note window and not the warning.
  list.itemList[0]->btnEnter->onClick.Invoke();
  Settle();
  auto& note = Window<tv::UISailingAreaNoteWindow>();
  EXPECT_TRUE(note.IsVisible());
  EXPECT_EQ(note.nameText->GetText(), "Shallows");
  EXPECT_EQ(note.infoText->GetText(), "Calm water.");
  note.btnClose->onClick.Invoke();
  Settle();
  EXPECT_FALSE(note.IsVisible());
  EXPECT_TRUE(list.IsVisible()) << "closing the note keeps the list";

  // Calls the handler directly this time; the list was left open, so its entry is still there to
  // use.
  list.itemList[0]->OnClickEnter();
  Settle();
  // Entering closes the note and the list behind it, while the close button above shut only the
  // note.
  note.btnEnter->onClick.Invoke();
  Settle();
  EXPECT_FALSE(note.IsVisible());
  EXPECT_FALSE(list.IsVisible());
}

TEST_F(SeaWindowsTest, ALockedEntryWarnsAndEnteringMakesTheLatestChapterCurrent) {
  adventure().m_historyChapter = 2;
  // Starting from chapter 1 makes the later move to chapter 3 visible.
  adventure().SetCurrentChapter(Chapter(1));
  auto& list = *tv::UI::instance->ShowWindow<tv::UISailingAreaWindow>();
  Settle();
  list.itemList[1]->btnEnter->onClick.Invoke();
  Settle();
  auto& warning = Window<tv::UISailingAreaWarningWindow>();
  EXPECT_TRUE(warning.IsVisible());
  EXPECT_EQ(warning.txtNote->GetText(), "需要完成第3章节后解锁");
  // Showing the warning changes nothing yet; the chapter moves only when its enter button is
  // clicked.
  EXPECT_EQ(adventure().m_currentChapter->GetID(), 1);
  warning.btnEnter->onClick.Invoke();
  Settle();
  EXPECT_FALSE(warning.IsVisible());
  EXPECT_FALSE(list.IsVisible());
  ASSERT_NE(adventure().m_currentChapter, nullptr);
  EXPECT_EQ(adventure().m_currentChapter->GetID(), 3);
  // The new chapter must also be in the stored adventure save, not just in memory; find returns
  // npos when the text is absent.
  EXPECT_NE(saves.Stored(tv::EGameSaveType::Adventure).find(R"("currentChapter":3)"), std::string::npos);
}

}  // namespace
}  // namespace adventure_test
