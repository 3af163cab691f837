// The story player: rows read into their commands, one command begun per frame, timed and waiting
// commands, jumps and choices, skipping, and the callback after the window's closing sequence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "adventure/StoryCmd.h"
#include "adventure/StoryCmdList.h"
#include "tests/adventure/StoryFixture.h"

namespace adventure_test {
namespace {

using tv::EStoryCmdType;
using tv::EStoryScenePos;

// Feeds the story player rows written inline and checks what it makes of them. Some tests parse a
// row straight into its command list; the others start a range of rows, advance frames of 0.125 s
// and tap the dialogue, a choice or the skip button as a player would. Rows must be filled before
// Parse or Play, which look them up by id. The helpers read progress from the window and from the
// player's play and wait flags, while the callback counter shows when closing is done.
class StoryManagerTest : public StoryTest {
 protected:
  // The row as the player loads it.
  tv::StoryCmdList Parse(int32_t storyId) {
    // An id without a row is recorded as a failure and gives an empty list, so the caller's own
    // checks still run without touching a null row.
    tv::StoryCmdList list;
    const auto row = data.tables->storyList.GetStoryById(storyId);
    EXPECT_NE(row, nullptr) << storyId;
    if (row) list.ParseCmdConfig(*row);
    return list;
  }
  // Finds the first command of type C by dynamic cast. The reference points into the list, so the
  // list must outlive it. With no match the test fails, but a static default command is returned
  // so that the caller can still read its fields.
  template <class C>
  static const C& Command(const tv::StoryCmdList& list) {
    for (const auto& cmd : list.listCmd)
      if (const auto* found = dynamic_cast<const C*>(cmd.get())) return *found;
    ADD_FAILURE() << "no such command in row " << list.storyId;
    static const C none;
    return none;
  }
  static std::vector<EStoryCmdType> Types(const tv::StoryCmdList& list) {
    std::vector<EStoryCmdType> types;
    for (const auto& cmd : list.listCmd) types.push_back(cmd->GetCmdType());
    return types;
  }
  // Frames until the dialogue box shows the text; -1 when it does not within max frames.
  int TicksUntilLine(const std::string& text, int max = 60) {
    // The count includes the frame in which the line appears, so a line shown by the very next
    // frame gives 1. The box must be visible as well, because the text alone does not prove that
    // the line is on screen.
    for (int n = 1; n <= max; ++n) {
      Tick();
      if (Shown(window_->objDialogue) && DialogueText() == text) return n;
    }
    return -1;
  }
  // The lines shown, tapping each away, until the story ends (at most max frames).
  std::vector<std::string> TapThrough(const std::function<void(const std::string&)>& onLine = {},
                                      int max = 200) {
    std::vector<std::string> lines;
    // The frame limit keeps a story that loops or waits for good from hanging the test.
    for (int n = 0; n < max && player_->isPlay; ++n) {
      Tick();
      if (!player_->IsWait()) continue;
      // Choices are looked at before lines, since the player waits in both cases and an open
      // choice must not be recorded as another line. Without onLine nothing answers a choice, and
      // the loop runs to its limit.
      if (Shown(window_->objOption)) {
        if (onLine) onLine(lines.empty() ? "" : lines.back());
        continue;
      }
      // The line is read before the tap, because the tap lets the player move on.
      lines.push_back(DialogueText());
      TapDialogue();
    }
    return lines;
  }
};

TEST_F(StoryManagerTest, ARowBecomesItsFilledCommandsInPlayingOrder) {
  Rows({Row(1, {{"video", "intro"},
                {"bgm", "b"},
                {"scene", "harbor"},
                {"cameraAnim", "Left,1"},
                {"effect", "1"},
                {"sound", "s"},
                {"item", "map"},
                {"leftRole", "10001"},
                {"dialogue", "话"},
                {"optionA", "甲"},
                {"optionAJump", "7"},
                {"nextJump", "9"}}),
        Row(2, {}), Row(3, {{"effect", "0"}, {"optionB", "乙"}, {"cameraAnim", "Up"}}),
        Row(4, {{"rightRole", "50001"}, {"effect", "-2"}, {"dialogue", "嗯"}})});
  const tv::StoryCmdList full = Parse(1);
  EXPECT_EQ(Types(full),
            (std::vector<EStoryCmdType>{EStoryCmdType::Video, EStoryCmdType::Bgm, EStoryCmdType::Scene,
                                        EStoryCmdType::Camera, EStoryCmdType::Effect, EStoryCmdType::Sound,
                                        EStoryCmdType::Item, EStoryCmdType::Role, EStoryCmdType::Dialogue,
                                        EStoryCmdType::Option}));
  EXPECT_TRUE(full.isHaveDialogue);
  EXPECT_TRUE(full.isHaveOption);
  // Twelve filled cells make ten commands: optionA and optionAJump share one, and nextJump makes
  // none but sets the id that follows.
  EXPECT_EQ(full.cmdCount, 10);
  EXPECT_EQ(full.GetNextStoryId(), 9);
  EXPECT_EQ(Command<tv::StoryCmd_Dialogue>(full).txtAnim, (std::vector<int32_t>{0, 0}));

  EXPECT_TRUE(Parse(2).listCmd.empty());
  // An effect of 0 or less and a choice B without A make nothing; a pan cell without a valid step still
  // makes its command.
  const tv::StoryCmdList odd = Parse(3);
  EXPECT_EQ(Types(odd), (std::vector<EStoryCmdType>{EStoryCmdType::Camera}));
  EXPECT_TRUE(Command<tv::StoryCmd_Camera>(odd).listDirector.empty());
  EXPECT_FALSE(odd.isHaveOption);
  const tv::StoryCmdList right = Parse(4);
  // A speaker on the right alone is enough for a role command, and the effect of -2 is dropped
  // like the 0 above.
  EXPECT_EQ(Types(right), (std::vector<EStoryCmdType>{EStoryCmdType::Role, EStoryCmdType::Dialogue}));
  EXPECT_FALSE(right.isHaveOption);
}

TEST_F(StoryManagerTest, CellsReadIntoTheirCommandsAndBadPartsAreLoggedAndLeftOut) {
  struct Case {
    std::string column, cell;
    std::function<void(const tv::StoryCmdList&)> check;
    // Whether parsing the cell must log at least one warning; the number of warnings is not
    // compared.
    bool logged;
  };
  const std::vector<Case> cases = {
      {"leftRole", "10001",
       [](const auto& l) { EXPECT_EQ(Command<tv::StoryCmd_Role>(l).leftName, "船长猫"); }, false},
      {"leftRole", "10001,阿福",
       [](const auto& l) { EXPECT_EQ(Command<tv::StoryCmd_Role>(l).leftName, "阿福"); }, false},
      {"leftRole", "10001,",
       [](const auto& l) { EXPECT_EQ(Command<tv::StoryCmd_Role>(l).leftName, "船长猫"); }, false},
      {"leftRole", "10001,a,b",
       [](const auto& l) { EXPECT_EQ(Command<tv::StoryCmd_Role>(l).leftName, "船长猫"); }, false},
      {"rightRole", "50001",
       [](const auto& l) {
         EXPECT_EQ(Command<tv::StoryCmd_Role>(l).rightId, 50001);
         EXPECT_EQ(Command<tv::StoryCmd_Role>(l).rightName, "鲨鱼");
       },
       false},
      {"leftRole", "abc,船长", [](const auto& l) { EXPECT_EQ(Command<tv::StoryCmd_Role>(l).leftId, 0); },
       true},
      {"cameraAnim", "Left,1;Right,0.5",
       [](const auto& l) {
         // Directions and times are parallel lists, so entry k of one belongs to entry k of the
         // other.
         EXPECT_EQ(Command<tv::StoryCmd_Camera>(l).listDirector,
                   (std::vector<EStoryScenePos>{EStoryScenePos::Left, EStoryScenePos::Right}));
         EXPECT_EQ(Command<tv::StoryCmd_Camera>(l).listTime, (std::vector<float>{1.0f, 0.5f}));
       },
       false},
      {"cameraAnim", "left,abc;2,2;Middle;Left,1,2",
       [](const auto& l) {
         // Of four steps just "2,2" survives, its first 2 read as Right. The others have an
         // unreadable time, no time, or one part too many, and a dropped step leaves no gap in
         // either list.
         EXPECT_EQ(Command<tv::StoryCmd_Camera>(l).listDirector,
                   (std::vector<EStoryScenePos>{EStoryScenePos::Right}));
         EXPECT_EQ(Command<tv::StoryCmd_Camera>(l).listTime, (std::vector<float>{2.0f}));
       },
       true},
      {"cameraAnim", "Left,abc",
       [](const auto& l) { EXPECT_TRUE(Command<tv::StoryCmd_Camera>(l).listTime.empty()); }, true},
      {"scene", "harbor",
       [](const auto& l) { EXPECT_EQ(Command<tv::StoryCmd_Scene>(l).scenePos, EStoryScenePos::Middle); },
       false},
      {"scene", "harbor,2",
       [](const auto& l) {
         // The position may be given by number, where 2 is Right, or by name as in the next case.
         EXPECT_EQ(Command<tv::StoryCmd_Scene>(l).sceneName, "harbor");
         EXPECT_EQ(Command<tv::StoryCmd_Scene>(l).scenePos, EStoryScenePos::Right);
       },
       false},
      {"scene", "harbor,Left",
       [](const auto& l) { EXPECT_EQ(Command<tv::StoryCmd_Scene>(l).scenePos, EStoryScenePos::Left); },
       false},
      {"scene", "harbor,up",
       [](const auto& l) { EXPECT_EQ(Command<tv::StoryCmd_Scene>(l).scenePos, EStoryScenePos::Middle); },
       true},
      {"txtAnim", "1,3",
       [](const auto& l) {
         EXPECT_EQ(Command<tv::StoryCmd_Dialogue>(l).txtAnim, (std::vector<int32_t>{1, 3}));
       },
       false},
      {"txtAnim", "x",
       [](const auto& l) {
         // An unreadable txtAnim falls back to the two zeros of an empty cell without a warning,
         // unlike a bad pan step or scene position.
         EXPECT_EQ(Command<tv::StoryCmd_Dialogue>(l).txtAnim, (std::vector<int32_t>{0, 0}));
       },
       false},
      {"optionC", "丙",
       [](const auto& l) {
         // With choice B empty, C moves up to second place and keeps its own jump: 甲 leads to 5
         // and 丙 to 7.
         EXPECT_EQ(Command<tv::StoryCmd_Option>(l).listOption, (std::vector<std::string>{"甲", "丙"}));
         EXPECT_EQ(Command<tv::StoryCmd_Option>(l).listOptionJump, (std::vector<int32_t>{5, 7}));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column + " = " + c.cell);
    Rows({Row(1, {{c.column, c.cell},
                  {"dialogue", "话"},
                  {"optionA", "甲"},
                  {"optionAJump", "5"},
                  {"optionCJump", "7"}})});
    // Cleared after the table is filled, so that the count below covers parsing alone.
    log().Clear();
    c.check(Parse(1));
    EXPECT_EQ(log().Count(engine::LogLevel::Warning) > 0, c.logged);
  }
}

TEST_F(StoryManagerTest, OneCommandBeginsPerFrameAndRowsOfInstantCommandsTakeAFrameEach) {
  Rows({Row(1, {{"bgm", "bgm_story"}}), Row(2, {{"sound", "wave"}}),
        Row(3, {{"bgm", "bgm_story"}, {"sound", "wave"}}), Row(4, {}), Row(5, {{"dialogue", "到了"}})});
  Play(1, 5);
  // The row being played after each frame: a row of one command, or none, ends in its first frame; the
  // row of two in its second.
  std::vector<int32_t> rows;
  for (int n = 0; n < 5; ++n) {
    Tick();
    rows.push_back(player_->curIndex);
  }
  // curIndex is the position in the loaded list, from 0, and moves on in the frame that ends a
  // row. Row 3 needs frames 3 and 4 for its two commands, so 2 appears twice, and the empty row 4
  // still costs frame 5.
  EXPECT_EQ(rows, (std::vector<int32_t>{1, 2, 2, 3, 4}));
  EXPECT_FALSE(Shown(window_->objDialogue));
  Tick();
  EXPECT_TRUE(Shown(window_->objDialogue));
  EXPECT_EQ(DialogueText(), "到了");
  EXPECT_TRUE(Sounds().empty()) << "music and sound commands play nothing";
}

TEST_F(StoryManagerTest, SceneSpeakersDialogueAndChoicesPlayInTurnAndTheChoiceLeadsOn) {
  Rows({Row(1, {{"scene", "harbor"},
                {"leftRole", "10001"},
                {"dialogue", "出发"},
                {"optionA", "左"},
                {"optionAJump", "3"},
                {"optionB", "右"},
                {"optionBJump", "4"}}),
        Row(2, {{"dialogue", "二"}}), Row(3, {{"dialogue", "三"}}), Row(4, {{"dialogue", "四"}})});
  Play(1, 4);
  // The scene begins in the first frame, so after ten frames it has run 9 × 0.125 = 1.125 s.
  Tick(10);
  EXPECT_FALSE(Shown(window_->objLeftName)) << "the scene change waits 1.2 s";
  Tick();  // 1.25 s after the scene began: it completes
  Tick();
  ASSERT_TRUE(Shown(window_->objLeftName));
  EXPECT_EQ(window_->txtLeftName->GetText(), "船长猫");
  Tick();
  EXPECT_EQ(DialogueText(), "出发");
  Tick(8);
  EXPECT_FALSE(Shown(window_->objOption)) << "the line waits for a tap";
  TapDialogue();
  // One frame ends the tapped line and the next begins the choices.
  Tick(2);
  ASSERT_TRUE(Shown(window_->objOption));
  EXPECT_TRUE(window_->listOption[0]->GetObject().IsActiveSelf());
  EXPECT_TRUE(window_->listOption[1]->GetObject().IsActiveSelf());
  EXPECT_FALSE(window_->listOption[2]->GetObject().IsActiveSelf());
  EXPECT_EQ(window_->listOption[1]->txtOption->GetText(), "右");
  Tick(8);
  EXPECT_TRUE(player_->isPlay) << "the choices wait for a tap";
  TapOption(1);
  // The index 1 is the second choice, whose jump goes to row 4 past rows 2 and 3. Again one frame
  // ends the command and one begins the next.
  EXPECT_EQ(TicksUntilLine("四"), 2);
  EXPECT_FALSE(Shown(window_->objOption));
  TapDialogue();
  Tick();
  EXPECT_FALSE(player_->isPlay);
}

TEST_F(StoryManagerTest, AJumpBackPlaysTheRowsInBetweenAgainFromTheirFirstCommand) {
  // Row 2 leads back to row 1 for good; the story is skipped once both rows have played twice.
  Rows(
      {Row(1, {{"leftRole", "10002"}, {"dialogue", "一"}}), Row(2, {{"dialogue", "二"}, {"nextJump", "1"}})});
  Play(1, 2);
  std::vector<std::string> lines;
  // This story does not end by itself, so the loop stops at four lines rather than at the end of
  // play.
  for (int n = 0; n < 100 && lines.size() < 4; ++n) {
    Tick();
    if (player_->IsWait()) {
      lines.push_back(DialogueText());
      TapDialogue();
    }
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"一", "二", "一", "二"}));
  Tap(window_->btnSkip.Get());
  Tick(12);
  EXPECT_EQ(callbacks_, 1);
}

TEST_F(StoryManagerTest, AChoiceOfAnEarlierRowRepeatsTheRowsAndAnotherChoiceLeavesTheLoop) {
  Rows({Row(1, {{"dialogue", "一"}}),
        Row(2, {{"dialogue", "二"},
                {"optionA", "再来"},
                {"optionAJump", "1"},
                {"optionB", "继续"},
                {"optionBJump", "3"}}),
        Row(3, {{"dialogue", "三"}, {"nextJump", "99"}}), Row(5, {{"dialogue", "五"}})});
  Play(1, 5);
  EXPECT_EQ(player_->listStory.size(), 4u) << "ids without a row are skipped";
  int choices = 0;
  // The first choice goes back to row 1 and the second on to row 3, so the story leaves the loop
  // after one repeat.
  const std::vector<std::string> lines =
      TapThrough([&](const std::string&) { TapOption(choices++ == 0 ? 0 : 1); });
  // A jump to an id that is not loaded goes on with the next loaded row.
  EXPECT_EQ(lines, (std::vector<std::string>{"一", "二", "一", "二", "三", "五"}));
  Tick(12);
  EXPECT_EQ(callbacks_, 1);
}

TEST_F(StoryManagerTest, SkipIsOfferedOnlyForStoriesWithoutChoicesAndEndsWithTheCallbackAfterTheClose) {
  Rows({Row(1, {{"dialogue", "一"}}), Row(2, {{"dialogue", "二"}, {"optionA", "好"}})});
  Play(1, 2);
  EXPECT_FALSE(player_->IsCanSkip());
  EXPECT_FALSE(window_->btnSkip->GetObject().IsActiveSelf()) << "no skip even before the choice row";
  player_->EndStory();
  Tick(12);
  // Skipping depends on the loaded range: row 2 with its choice is still in the table but outside
  // 1 to 1.
  Play(1, 1);
  EXPECT_TRUE(window_->btnSkip->GetObject().IsActiveSelf());
  Tick(3);
  ASSERT_TRUE(player_->IsWait());
  Tap(window_->btnSkip.Get());
  EXPECT_FALSE(player_->isPlay);
  EXPECT_TRUE(player_->IsWait()) << "a skip leaves the waiting flag alone";
  // Nine frames make 1.125 s, just short of the closing sequence; the tenth reaches 1.25 s and
  // passes it.
  Tick(9);
  EXPECT_EQ(callbacks_, 1) << "only the first story's callback so far";
  EXPECT_TRUE(window_->IsVisible());
  Tick();
  EXPECT_EQ(callbacks_, 2) << "the callback follows the 1.2 s closing sequence";
  EXPECT_FALSE(window_->IsVisible());
}

TEST_F(StoryManagerTest, AnEmptyRangeShowsTheEmptyWindowUntilSkipped) {
  Rows({Row(1, {{"dialogue", "一"}})});
  Play(5, 9);
  EXPECT_TRUE(player_->listStory.empty());
  // Five seconds without a row to play must not end the story or call back.
  Tick(40);
  EXPECT_TRUE(player_->isPlay);
  EXPECT_TRUE(window_->IsVisible());
  EXPECT_EQ(callbacks_, 0);
  Tap(window_->btnSkip.Get());
  Tick(10);
  EXPECT_EQ(callbacks_, 1);
}

TEST_F(StoryManagerTest, TheLastRowEndsTheStoryAndTheWindowClosesAboutASecondLater) {
  Rows({Row(1, {{"dialogue", "完"}})});
  Play(1, 1);
  Tick(2);
  TapDialogue();
  Tick();
  EXPECT_FALSE(player_->isPlay);
  EXPECT_EQ(player_->curIndex, 0);
  // Counted from the frame that ended the story, the box is hidden in the fourth frame, at 0.5 s,
  // and the callback comes in the tenth, at 1.25 s.
  Tick(3);
  EXPECT_TRUE(Shown(window_->objDialogue));
  Tick();
  EXPECT_FALSE(Shown(window_->objDialogue)) << "hidden 0.5 s after the tap";
  Tick(5);
  EXPECT_EQ(callbacks_, 0);
  Tick();
  EXPECT_EQ(callbacks_, 1);
  EXPECT_FALSE(window_->IsVisible());
  EXPECT_FALSE(Shown(window_->objDialogue));
}

TEST_F(StoryManagerTest, ASkipLeavesTheRunningCommandUnendedAndTheCloseStopsVideoAndItem) {
  Rows({Row(1, {{"item", "map"}}), Row(2, {{"video", "intro"}}),
        Row(3, {{"video", "missing"}, {"dialogue", "后"}})});
  Play(1, 1);
  Tick();
  ASSERT_TRUE(Shown(window_->objItem));
  Tap(window_->btnSkip.Get());
  Tick();
  EXPECT_TRUE(Shown(window_->objItem)) << "the item command's end is not called";
  Tick(11);
  EXPECT_FALSE(Shown(window_->objItem));

  Play(2, 2);
  Tick(4);
  ASSERT_TRUE(window_->videoPlayer->IsPlaying());
  Tap(window_->btnSkip.Get());
  Tick();
  EXPECT_TRUE(window_->videoPlayer->IsPlaying());
  // Sixteen frames, at most 2 s, have passed since the video was started, less than its 2.5 s, so
  // it is the closing sequence that stops it and not the end of the clip.
  Tick(11);
  EXPECT_FALSE(window_->videoPlayer->IsPlaying());
  EXPECT_FALSE(Shown(window_->objVideo));
  EXPECT_EQ(window_->videoPlayer->Clip(), nullptr);

  // A missing clip waits nothing: the dialogue begins in the next frame.
  Play(3, 3);
  EXPECT_EQ(TicksUntilLine("后"), 2);
}

TEST_F(StoryManagerTest, AVideoWaitsForItsClipsLength) {
  Rows({Row(1, {{"video", "intro"}, {"dialogue", "后"}})});
  Play(1, 1);
  // 2.5 s from the first frame, then the dialogue in the frame after.
  EXPECT_EQ(TicksUntilLine("后"), 22);
  EXPECT_FALSE(Shown(window_->objVideo));
}

}  // namespace
}  // namespace adventure_test
