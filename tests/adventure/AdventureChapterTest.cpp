/*
 * Checks how completed cases become chapter progress, how that progress and the boat's map record
 * are written to and read from stored JSON, and how opening and hiding the map switch screens.
 * Chapter(id) fetches a chapter through the adventure module, which registers it in m_chapterDic,
 * so merely asking for one changes what is saved. Save versions show whether a call saved at all,
 * and stored texts show what it wrote. Completion events are queued and reach events_ only after
 * Deliver. The flow tests at the end reuse the same world and add the lobby and the map's screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/adventure/AdventureChapterFixture.h"

namespace adventure_test {
namespace {

using engine::LogLevel;
using tv::EGameSaveType;

TEST_F(AdventureChapterTest, CompletingACaseSavesOnceAndTheLastMainCaseRaisesTheHistoryChapter) {
  const auto bay = Chapter(1);
  bay->CompleteEvent(12);
  const int64_t saved = saves.Version(EGameSaveType::Adventure);
  EXPECT_GT(saved, 0);
  bay->CompleteEvent(12);
  EXPECT_EQ(saves.Version(EGameSaveType::Adventure), saved) << "a known id saves nothing";
  EXPECT_EQ(adventure().m_historyChapter, 0);

  bay->CompleteEvent(11);
  Deliver();
  EXPECT_EQ(adventure().m_historyChapter, 1);
  EXPECT_EQ(events_.Take(), (std::vector<std::string>{"Complete(1)"}));
  EXPECT_EQ(events_.last, bay);
  // The set keeps the order of completion, 12 before 11, not the order of the table; the stored
  // list depends on this.
  EXPECT_EQ(std::vector<int32_t>(bay->m_completeSet.begin(), bay->m_completeSet.end()),
            (std::vector<int32_t>{12, 11}));

  // A higher chapter first raises the history past the lower ones, which never fire again.
  Chapter(4)->CompleteEvent(41);
  const auto reef = Chapter(3);
  reef->CompleteEvent(31);
  reef->CompleteEvent(32);
  Deliver();
  EXPECT_EQ(adventure().m_historyChapter, 4);
  EXPECT_EQ(events_.Take(), (std::vector<std::string>{"Complete(4)"}));
  EXPECT_GT(saves.Version(EGameSaveType::Adventure), saved) << "saved also without a chapter completed";
}

TEST_F(AdventureChapterTest, ProgressSharesAndTheCaseTypeOfAChapter) {
  const auto bay = Chapter(1);
  // The list holds 13 and 14, so completing 13 alone gives 1 / 2 = 0.5.
  const tv::IntArray explore = progress.config->adventureChapterList.GetConfig(1)->exploreEvents;
  EXPECT_EQ(bay->GetEventPercent(explore), 0.0f);
  EXPECT_EQ(bay->GetEventPercent(tv::IntArray{}), 0.0f) << "an absent list";
  EXPECT_EQ(bay->GetEventPercent(tv::IntArray{std::vector<int32_t>{}}), 0.0f) << "an empty list";
  EXPECT_FALSE(bay->GetIsFullMap());
  bay->CompleteEvent(13);
  EXPECT_EQ(bay->GetEventPercent(explore), 0.5f);
  EXPECT_EQ(adventure().GetAdventureChapterPercent(1, explore), 0.5f);
  EXPECT_EQ(adventure().GetAdventureChapterPercent(3, explore), 0.0f) << "no record";
  EXPECT_TRUE(tv::AdventureChapter::GetEventIsContain(explore, 14)) << "the set is not consulted";
  EXPECT_FALSE(tv::AdventureChapter::GetEventIsContain(explore, 11));
  // Case 11 is in both the main line and the map list. It is the only entry of the map list, so
  // this one completion uncovers the whole map.
  bay->CompleteEvent(11);
  EXPECT_TRUE(bay->GetIsFullMap());
  EXPECT_TRUE(Chapter(2)->GetIsFullMap()) << "an empty map list is uncovered from the start";

  using T = tv::EChapterCaseType;
  // Each of the first four ids stands in a different list of chapter 1's row; 99 stands in none
  // and gives Undefined.
  const std::pair<int32_t, T> types[] = {
      {12, T::Complete}, {14, T::Explore}, {15, T::Recruit}, {16, T::Treasure}, {99, T::Undefined}};
  for (const auto& [caseId, type] : types) EXPECT_EQ(bay->GetCaseType(caseId), type) << caseId;
}

TEST_F(AdventureChapterTest, TheLastChapterFollowsTheHistoryChapterAndFallsBackToTheFirstRow) {
  struct Row {
    std::vector<int32_t> chapterIds;  // named A, B, C... by id
    int32_t history;
    int32_t expected;  // 0: none
  };
  // With history 4 the chapter after it is taken if the table has it: {1, 4, 5} gives 5, while {1,
  // 4} stays at 4. With history 0 and the rows {3, 4} neither applies, so the first row, 3, is the
  // answer.
  const Row rows[] = {
      {{1, 4}, 4, 4},
      {{1, 4, 5}, 4, 5},
      {{3, 4}, 0, 3},
      {{}, 0, 0},
  };
  for (const Row& row : rows) {
    std::vector<testing_support::Row<tv::ConfigAdventureChapter>> chapters;
    for (const int32_t id : row.chapterIds)
      chapters.push_back(
          {{"chapterId", id}, {"name", std::string(1, static_cast<char>('A' + id - 1))}, {"poolId", 1}});
    Chapters(chapters);
    // Chapters registered by the previous row must go, or the lookup could meet entries that the
    // new table no longer has.
    adventure().m_chapterDic.clear();
    adventure().m_historyChapter = row.history;
    log().Clear();
    const auto last = adventure().GetLastAdventureChapter();
    EXPECT_EQ(last ? last->GetID() : 0, row.expected) << testing::PrintToString(row.chapterIds);
    if (last) {
      EXPECT_EQ(adventure().m_chapterDic.at(row.expected), last) << "registered";
    }
    // Falling back to the first row is silent; only a table without rows logs an error, exactly
    // one.
    EXPECT_EQ(log().Count(LogLevel::Error), last ? 0u : 1u);
  }
}

TEST_F(AdventureChapterTest, SettingTheCurrentChapterSavesOnlyAChange) {
  adventure().SetCurrentChapter(Chapter(2));
  const int64_t saved = saves.Version(EGameSaveType::Adventure);
  EXPECT_GT(saved, 0);
  adventure().SetCurrentChapter(Chapter(2));
  // A null chapter is ignored: it neither clears the current chapter nor saves.
  adventure().SetCurrentChapter(nullptr);
  EXPECT_EQ(saves.Version(EGameSaveType::Adventure), saved);
  EXPECT_EQ(adventure().m_currentChapter, Chapter(2));
}

TEST_F(AdventureChapterTest, TheRecordWritesItsKeysInOrderAndReadsThemBack) {
  // Chapter 2 is finished before chapter 1, so the history is 2 and finishing chapter 1 does not
  // lower it. The stored list follows the order of registration, 2, 1, 3, rather than the ids.
  Chapter(2)->CompleteEvent(21);
  Chapter(1)->CompleteEvent(12);
  Chapter(1)->CompleteEvent(11);
  // Asking for chapter 3 is enough to register it. It has no completed case, so its entry is
  // written without a completeList.
  Chapter(3);
  adventure().SetCurrentChapter(Chapter(3));
  const std::string stored = saves.Stored(EGameSaveType::Adventure);
  EXPECT_EQ(
      stored,
      R"({"historyChapter":2,"chapterList":[{"id":2,"completeList":[21]},{"id":1,"completeList":[12,11]},)"
      R"({"id":3}],"currentChapter":3})");

  tv::FrameworkEntry::Shutdown();
  // Shutdown ends the old module, and adventure_ would still hold it; the checks below need the
  // new instance that Load fills.
  adventure_ = tv::FrameworkEntry::GetModule<tv::AdventureManager>();
  tv::AdventureSave::self.Load();
  EXPECT_EQ(adventure().m_historyChapter, 2);
  ASSERT_EQ(adventure().m_chapterDic.size(), 3u);
  EXPECT_EQ(adventure().m_chapterDic.begin()->first, 2);
  EXPECT_TRUE(adventure().m_chapterDic.at(3)->m_completeSet.empty());
  EXPECT_EQ(adventure().m_currentChapter, adventure().m_chapterDic.at(3));
  EXPECT_EQ(tv::AdventureSave::ToJson(), stored);
}

TEST_F(AdventureChapterTest, NothingStoredStartsOnTheFirstChapterUnsaved) {
  // Leftover progress that the load has to replace: history 3 becomes 0, and the entry of chapter
  // 2 gives way to one for chapter 1.
  adventure().m_historyChapter = 3;
  Chapter(2);
  tv::AdventureSave::self.Load();
  EXPECT_EQ(adventure().m_historyChapter, 0);
  ASSERT_EQ(adventure().m_chapterDic.size(), 1u);
  ASSERT_NE(adventure().m_currentChapter, nullptr);
  EXPECT_EQ(adventure().m_currentChapter->GetID(), 1);
  EXPECT_EQ(saves.Stored(EGameSaveType::Adventure), "");

  Chapters({});
  log().Clear();
  tv::AdventureSave::self.Load();
  EXPECT_EQ(adventure().m_currentChapter, nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "AdventureSave: the chapter table has no rows"));
}

TEST_F(AdventureChapterTest, StoredChaptersWithoutARowAreKeptAndWrittenBackAfterTheKnownOnes) {
  saves.Store(
      EGameSaveType::Adventure,
      R"({"historyChapter":1,"chapterList":[{"id":9,"completeList":[91]},{"id":2,"completeList":["21"]},)"
      R"({"id":2,"completeList":[22]}],"currentChapter":9})");
  // Of the two entries for chapter 2 the first wins, so 21 is kept and 22 dropped. The number
  // written as the string "21" is accepted.
  tv::AdventureSave::self.Load();
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "AdventureSave: chapter 9 has no row; kept as stored"));
  EXPECT_TRUE(
      log().Contains(LogLevel::Warning, "AdventureSave: chapter 2 is stored twice; the first is kept"));
  ASSERT_NE(adventure().m_currentChapter, nullptr);
  EXPECT_EQ(adventure().m_currentChapter->GetID(), 2) << "the unknown current chapter gives the last chapter";
  EXPECT_TRUE(adventure().m_currentChapter->IsComplete(21));
  // Case 23 is not in the main line, but completing it checks the main line again. The loaded 21
  // already fills it, so the history rises from 1 to 2 in the text saved here.
  adventure().m_currentChapter->CompleteEvent(23);
  EXPECT_EQ(
      saves.Stored(EGameSaveType::Adventure),
      R"({"historyChapter":2,"chapterList":[{"id":2,"completeList":[21,23]},{"id":9,"completeList":[91]}],)"
      R"("currentChapter":2})");
}

TEST_F(AdventureChapterTest, AStoredTextOfWrongTypesIsLoggedAndAppliesNothing) {
  const auto bay = Chapter(1);
  adventure().SetCurrentChapter(bay);
  // The shapes refused are an object in place of the chapter list, a number in place of a case
  // list, a number in place of a chapter, and a case id that is no number. Each refuses the whole
  // text, so bay stays the current and only chapter.
  const char* const texts[] = {R"({"chapterList":{"id":1}})",
                               R"({"chapterList":[{"id":1,"completeList":5}]})", R"({"chapterList":[7]})",
                               R"({"chapterList":[{"id":1,"completeList":["x"]}]})"};
  for (const char* text : texts) {
    saves.Store(EGameSaveType::Adventure, text);
    log().Clear();
    tv::AdventureSave::self.Load();
    EXPECT_TRUE(LoggedUnreadable("Adventure")) << text;
    EXPECT_EQ(adventure().m_currentChapter, bay) << text;
    EXPECT_EQ(adventure().m_chapterDic.size(), 1u) << text;
  }
  // Unparsable numbers read 0 with a log line; the rest loads.
  saves.Store(EGameSaveType::Adventure,
              R"({"historyChapter":"many","chapterList":[{"id":3}],"currentChapter":3})");
  log().Clear();
  tv::AdventureSave::self.Load();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "FromJson Parse int failed"));
  EXPECT_EQ(adventure().m_historyChapter, 0);
  EXPECT_EQ(adventure().m_currentChapter->GetID(), 3);
}

TEST_F(AdventureChapterTest, TheMapRecordLeavesOutWhatIsEmptyAndReadsMissingPartsAsZero) {
  tv::AdventureMapSave& record = tv::AdventureMapSave::Get();
  record.Save();
  EXPECT_EQ(saves.Stored(EGameSaveType::Adventure_Map), "{}");

  record.mMapCurChapter = 2;
  // Positions and scales go under the chapter in mMapCurChapter at the time of the call, so that
  // field has to be set first.
  record.SetBoatPosition(1.5f, -2, 0);
  record.SetBoatScale(-1, 1, 1);
  // Replaces chapter 2's position but keeps its place, so "2" is still written before "1". Chapter
  // 1 never gets a scale and is absent from boatScale.
  record.SetBoatPosition(3, 4, 0);
  record.mMapCurChapter = 1;
  record.SetBoatPosition(0.25f, 0, 0);
  record.Save();
  const std::string stored = saves.Stored(EGameSaveType::Adventure_Map);
  EXPECT_EQ(stored,
            R"({"mapCurChapter":1,"boatPosition":{"2":{"x":3,"y":4,"z":0},"1":{"x":0.25,"y":0,"z":0}},)"
            R"("boatScale":{"2":{"x":-1,"y":1,"z":1}}})");
  // The record is one static object; without emptying it, the comparison below would hold even if
  // Load did nothing.
  ResetMapRecord();
  record.Load();
  EXPECT_EQ(record.ToJson(), stored);

  // Loading replaces the earlier contents: chapter 2's scale is gone, and the missing x and z read
  // 0.
  saves.Store(EGameSaveType::Adventure_Map, R"({"boatPosition":{"3":{"y":2}}})");
  record.Load();
  EXPECT_EQ(record.mMapCurChapter, 0);
  EXPECT_TRUE(record.mBoatScale.empty());
  EXPECT_EQ(record.mBoatPosition.at(3), (engine::Vector3{0, 2, 0}));

  // The key "three" is no chapter number, so the readable mapCurChapter 4 is not taken over
  // either, and the one position from the load before remains.
  saves.Store(EGameSaveType::Adventure_Map, R"({"mapCurChapter":4,"boatScale":{"three":{"x":1}}})");
  log().Clear();
  record.Load();
  EXPECT_TRUE(LoggedUnreadable("Adventure_Map"));
  EXPECT_EQ(record.mMapCurChapter, 0) << "nothing applied";
  EXPECT_EQ(record.mBoatPosition.size(), 1u);
}

}  // namespace
}  // namespace adventure_test

namespace adventure_test {
namespace {

// Adds the lobby and the three screens that opening and hiding the map switch between.
class AdventureMapFlowTest : public AdventureChapterTest {
 protected:
  AdventureMapFlowTest() {
    lobby_ = tv::UI::instance->GetWindow<tv::UILobbyWindow>();
    mapScreen_ = &screens.ListWindow<tv::UIAdventureWindow>();
    hall_ = &screens.ListWindow<tv::UIAdventureHallWindow>();
    chapters_ = &screens.ListWindow<tv::UIAdventureChapterWindow>();
    // The map screen and the chapter list start hidden, so finding them active later shows that
    // the module opened them.
    mapScreen_->Hide();
    chapters_->Hide();
    // The lobby's banner shows the player's level bar.
    world.Fill(progress.config->userLevelList,
               {{{"level", data.user().m_iLevel}, {"exp", 100}, {"roleLevel", 10}}});
  }
  // Templates from here on come from that fixture folder (the windows above are already loaded).
  void AssetsFrom(const std::string& folder) {
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" / folder);
  }
  static bool Active(const tv::UIWindow* window) { return window && window->GetObject().IsActiveSelf(); }

  tv::UILobbyWindow* lobby_ = nullptr;
  tv::UIAdventureWindow* mapScreen_ = nullptr;
  tv::UIAdventureHallWindow* hall_ = nullptr;
  tv::UIAdventureChapterWindow* chapters_ = nullptr;
};

TEST_F(AdventureMapFlowTest, OpeningAndHidingTheMapSwitchTheScreensAndMakeTheMapOnce) {
  // Stops here if the shipped UI has no lobby window, since the checks below dereference it.
  ASSERT_NE(lobby_, nullptr);
  AssetsFrom("adventure-map");
  adventure().OpenMap();
  ASSERT_NE(tv::AdventureMap::instance, nullptr);
  const tv::AdventureMap* map = tv::AdventureMap::instance;
  // The lobby itself stays open under the map screen; only its bottom buttons are switched off.
  EXPECT_TRUE(Active(lobby_));
  EXPECT_FALSE(lobby_->objBottomBtns->IsActiveSelf());
  EXPECT_TRUE(Active(mapScreen_));
  EXPECT_FALSE(Active(hall_));

  adventure().HideMap();
  EXPECT_EQ(tv::AdventureMap::instance, map) << "the map is made once";
  // Hiding the map leads back to the lobby's adventure page with the chapter list on top.
  EXPECT_EQ(lobby_->curLobbyBtn, tv::ELobbyBtnType::Adventure);
  EXPECT_FALSE(Active(mapScreen_));
  EXPECT_TRUE(Active(chapters_));
  EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(AdventureMapFlowTest, WithoutTheMapTemplateTheScreensStillSwitch) {
  // This folder supplies no map template, so no map instance is made. The module logs that and
  // goes on, and hiding works without a map too.
  AssetsFrom("adventure-map/none");
  adventure().OpenMap();
  EXPECT_EQ(tv::AdventureMap::instance, nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "AdventureManager: no adventure map; going on without it"));
  EXPECT_TRUE(Active(mapScreen_));
  EXPECT_FALSE(Active(hall_));
  adventure().HideMap();
  EXPECT_TRUE(Active(chapters_));
  EXPECT_EQ(lobby_->curLobbyBtn, tv::ELobbyBtnType::Adventure);
}

}  // namespace
}  // namespace adventure_test
