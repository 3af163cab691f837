// The dungeon screen: the accordion layout, row and tile looks, taps, the challenge and its result, and
// the formation round trip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "adventure/IAdventureHallItem.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIDungeonChoiceNameItem.h"
#include "adventure/UIDungeonChoiceRewardItem.h"
#include "lobby/UILobbyWindow.h"
#include "ship/UIFormationWindow.h"
#include "ui/UIItemDetailsWindow.h"

namespace adventure_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingHallItem : public tv::IAdventureHallItem {
 public:
  void RefreshTimes() override { ++refreshed; }
  int refreshed = 0;
};

// Each test starts with five dungeons of type 3, 30001 to 30005, and two of type 1, of which 10002
// carries the condition "1,99" and shows as locked. A test that needs another table replaces the
// rows and calls Init again.
class UIDungeonChoiceWindowTest : public DungeonTest {
 protected:
  UIDungeonChoiceWindowTest() {
    std::vector<DungeonRow> rows;
    for (int32_t i = 1; i <= 5; ++i) rows.push_back(FixtureDungeon(30000 + i, 3, "0"));
    rows.push_back(FixtureDungeon(10001, 1, "0"));
    rows.push_back(FixtureDungeon(10002, 1, "1,99"));
    Dungeons(rows);
    manager()->Init();
    log().Clear();
  }

  // An ASSERT macro returns without a value, so it cannot be used in a function that returns a
  // pointer. A missing window is reported here and passed on as null, which the caller has to
  // check before using it.
  tv::UIDungeonChoiceWindow* Open(int32_t type, tv::IAdventureHallItem* item = nullptr) {
    auto* window = flow.ui().GetWindow<tv::UIDungeonChoiceWindow>();
    EXPECT_NE(window, nullptr);
    if (!window) return nullptr;
    window->ShowWindow(type, item);
    return window;
  }
  static tv::UIDungeonChoiceNameItem& Row(tv::UIDungeonChoiceWindow& window, size_t i) {
    return *window.mDungeonItemList.at(i).Get();
  }
  // Offsets run downwards from the top, so a lower row has a more negative y.
  static float Y(tv::UIDungeonChoiceNameItem& row) {
    return engine::RectTransform::Of(row.GetObject())->AnchoredPosition().y;
  }
  // Positions in list order, with inactive rows left out, so the length of the result also tells
  // how many rows are in use.
  static std::vector<float> Ys(tv::UIDungeonChoiceWindow& window) {
    std::vector<float> ys;
    for (size_t i = 0; i < window.mDungeonItemList.size(); ++i)
      if (Row(window, i).GetObject().IsActiveSelf()) ys.push_back(Y(Row(window, i)));
    return ys;
  }
  // A missing part counts as hidden. Only the part's own active flag is read, so a part below an
  // inactive parent still counts as shown.
  static bool Shown(const engine::Component* part) { return part && part->GetObject().IsActiveSelf(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& part) {
    return Shown(part.Get());
  }
  // Leaves out inactive tiles, so the result holds just the rewards the row currently presents, in
  // list order.
  static std::vector<tv::UIDungeonChoiceRewardItem*> Tiles(tv::UIDungeonChoiceNameItem& row) {
    std::vector<tv::UIDungeonChoiceRewardItem*> tiles;
    for (const auto& tile : row.mRewardList)
      if (tile && tile->GetObject().IsActiveSelf()) tiles.push_back(tile.Get());
    return tiles;
  }
};

TEST_F(UIDungeonChoiceWindowTest, TheFirstUnfinishedRowOpensAndTheRowsBelowItMoveDown) {
  dungeons().CompleteDungeon(30001);
  dungeons().CompleteDungeon(30002);
  tv::UIDungeonChoiceWindow* window = Open(3);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->mCurChoiceIndex, 2);
  // A closed row takes 130 and the open one 286 more. Rows 0 to 2 therefore sit at 0, -130 and
  // -260, row 3 at -260 - 416 = -676, and row 4 another 130 below it.
  EXPECT_THAT(Ys(*window), ElementsAre(0, -130, -260, -676, -806));
  EXPECT_EQ(Row(*window, 3).GetObject().Name(), "item_3");
  EXPECT_FLOAT_EQ(window->scrollContent->SizeDelta().y, 130 + 286 + 520) << "laid out before the expansion";
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Shown(Row(*window, i).detailsRoot), i == 2) << i;
    EXPECT_FLOAT_EQ(Row(*window, i).imgArrow->GetTransform().LocalScale().y, i == 2 ? -1 : 1) << i;
    EXPECT_EQ(Shown(Row(*window, i).completeNode), i < 2) << i;
  }
  EXPECT_EQ(window->txtDungeonName->GetText(), "Treasure");
  EXPECT_EQ(window->txtTimes->GetText(), "3/3");

  // Opening row 0 closes row 2, so the extra 286 now starts at row 1: -130 - 286 = -416. Rows 3
  // and 4 lie below the open row in both cases and keep their places.
  window->OnClickNameItem(0);
  EXPECT_THAT(Ys(*window), ElementsAre(0, -416, -546, -676, -806));
  EXPECT_FALSE(Shown(Row(*window, 2).detailsRoot));
  EXPECT_TRUE(Shown(Row(*window, 0).detailsRoot));
  EXPECT_FLOAT_EQ(window->scrollContent->SizeDelta().y, 936) << "not recomputed on expansion";
  // A second tap on the open row does not clear the choice.
  window->OnClickNameItem(0);
  EXPECT_EQ(window->mCurChoiceIndex, 0);

  // The same window is shown again for a shorter list. Type 1 has two dungeons and the first is
  // unfinished, so row 0 opens and row 1 lies at -416.
  window->ShowWindow(1, nullptr);
  EXPECT_THAT(Ys(*window), ElementsAre(0, -416)) << "rows beyond the type's dungeons are hidden";
  // The height is 416 for one open row plus 130 for each further one: 416 + 130 = 546 here, and
  // 416 + 4 * 130 = 936 for the five rows above.
  EXPECT_FLOAT_EQ(window->scrollContent->SizeDelta().y, 546);
}

TEST_F(UIDungeonChoiceWindowTest, AnUnknownTypeDoesNothingAndAnEmptyTypeHasTheBareContentHeight) {
  auto* window = flow.ui().GetWindow<tv::UIDungeonChoiceWindow>();
  ASSERT_NE(window, nullptr);
  // The window starts out hidden, so that its visibility afterwards tells whether ShowWindow
  // accepted the type.
  window->Hide();
  Frames(10);
  window->ShowWindow(7, nullptr);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(window->mDungeonType, nullptr);
  Dungeons({FixtureDungeon(30001, 3, "0")});
  manager()->Init();
  // Type 2 is accepted although no dungeon in the table belongs to it. With nothing to list, the
  // height still stays at the 130 + 286 of a single open row.
  window->ShowWindow(2, nullptr);
  EXPECT_TRUE(window->IsVisible());
  EXPECT_FLOAT_EQ(window->scrollContent->SizeDelta().y, 416);
}

TEST_F(UIDungeonChoiceWindowTest, RowsShowTheirLockStateSpritesAndThePowerStyle) {
  data.boat().m_iTotalPower = 110;
  tv::UIDungeonChoiceWindow* window = Open(1);
  ASSERT_NE(window, nullptr);
  tv::UIDungeonChoiceNameItem& open = Row(*window, 0);
  tv::UIDungeonChoiceNameItem& locked = Row(*window, 1);
  EXPECT_TRUE(Shown(open.infoRoot));
  EXPECT_FALSE(Shown(open.lockRoot));
  EXPECT_EQ(SpriteName(open.imgBg), "adventure_img_bottom01");
  EXPECT_EQ(SpriteName(open.imgDetailsBg), "adventure_img_bottom02");
  EXPECT_EQ(SpriteName(open.imgArrow), "adventure_btn_arrow01");
  EXPECT_FALSE(Shown(locked.infoRoot));
  EXPECT_TRUE(Shown(locked.lockRoot));
  EXPECT_TRUE(Shown(locked.imgLock));
  EXPECT_EQ(SpriteName(locked.imgBg), "adventure_img_bottom04");
  EXPECT_EQ(SpriteName(locked.imgDetailsBg), "adventure_img_bottom05");
  EXPECT_EQ(SpriteName(locked.imgArrow), "adventure_btn_arrow02");
  for (const auto& mark : open.imgMarkList) EXPECT_EQ(SpriteName(mark), "adventure_img_bottom03");
  for (const auto& mark : locked.imgMarkList) EXPECT_EQ(SpriteName(mark), "adventure_img_bottom06");
  EXPECT_EQ(open.txtLevelName->GetText(), "D10001");
  EXPECT_EQ(open.txtPowerHigherThen->GetText(), "110");
  EXPECT_TRUE(Shown(open.txtPowerHigherThen)) << "equal power is not below";
  EXPECT_FALSE(Shown(open.txtPowerLowerThen));

  // One point below the 110 the row asks for switches to the other label. The row references taken
  // above stay in use, because RefreshShow updates the existing rows.
  data.boat().m_iTotalPower = 109;
  window->RefreshShow();
  EXPECT_TRUE(Shown(open.txtPowerLowerThen));
  EXPECT_EQ(open.txtPowerLowerThen->GetText(), "110");
  EXPECT_FALSE(Shown(open.txtPowerHigherThen));

  // Invoking the event directly reaches the handler whatever the button looks like, so the refusal
  // has to come from the code behind it.
  locked.btnChallenge->onClick.Invoke();
  EXPECT_THAT(steps_, IsEmpty()) << "a locked row's challenge does nothing";
  EXPECT_EQ(flow.ui().FindWindow<tv::UIBattleLoadWindow>(), nullptr);
}

TEST_F(UIDungeonChoiceWindowTest, TilesShowQualityFramesAndFirstClearBadgesUntilTheFirstWin) {
  // Each rewardIcons entry is a flag and an item id: 1,1001 is the first-clear reward, while
  // 0,1002 and 0,1009 stay after the first win. No item row exists for 1009.
  Dungeons({{{"id", 10001},
             {"type", 1},
             {"name", "D"},
             {"condition", 0},
             {"enemyGroupId", 2001},
             {"mapId", 0},
             {"firstRewards", "1001,10"},
             {"rewardsOne", "1001,5,50"},
             {"rewardsOneNums", "1,100"},
             {"rewardIcons", "1,1001;0,1002;0,1009"}}});
  manager()->Init();
  tv::UIDungeonChoiceWindow* window = Open(1);
  ASSERT_NE(window, nullptr);
  std::vector<tv::UIDungeonChoiceRewardItem*> tiles = Tiles(Row(*window, 0));
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(SpriteName(tiles[0]->imgFrame), "universal_img_role02");
  EXPECT_EQ(SpriteName(tiles[0]->imgIcon), "iconA");
  EXPECT_TRUE(Shown(tiles[0]->imgFirstPass));
  EXPECT_EQ(SpriteName(tiles[1]->imgFrame), "universal_img_role05") << "quality 7 takes the last frame";
  EXPECT_FALSE(Shown(tiles[1]->imgFirstPass));
  EXPECT_FALSE(Shown(tiles[2]->imgIcon)) << "an item without a row shows no icon";
  EXPECT_FALSE(Shown(tiles[2]->imgFrame)) << "... and no frame";

  dungeons().CompleteDungeon(10001);
  window->RefreshShow();
  // The tiles are collected again because the earlier vector describes the row before the refresh.
  // With 1,1001 gone, 0,1002 takes the first place.
  tiles = Tiles(Row(*window, 0));
  ASSERT_EQ(tiles.size(), 2u) << "the first-clear pair is dropped";
  EXPECT_EQ(tiles[0]->mPropInfo, (std::vector<int32_t>{0, 1002}));
  EXPECT_TRUE(Shown(tiles[0]->imgIcon));
  for (auto* tile : tiles) EXPECT_FALSE(Shown(tile->imgFirstPass));
}

TEST_F(UIDungeonChoiceWindowTest, ATileTapOpensTheItemDetailsWhoseGoToHidesTheScreen) {
  tv::UIDungeonChoiceWindow* window = Open(1);
  ASSERT_NE(window, nullptr);
  Frames(10);
  tv::UIDungeonChoiceRewardItem* tile = Tiles(Row(*window, 0)).at(0);
  tile->btnItem->onClick.Invoke();
  auto* details = flow.ui().FindWindow<tv::UIItemDetailsWindow>();
  ASSERT_NE(details, nullptr);
  EXPECT_TRUE(details->IsVisible());
  EXPECT_EQ(details->GetPropId(), 1001);
  details->OnGoto();
  Frames(10);
  EXPECT_FALSE(window->IsVisible());
}

TEST_F(UIDungeonChoiceWindowTest, AWinRefreshesTheScreenAndTheHallItemOnClose) {
  // The window is handed a plain pointer to this object, so it has to outlive the window's use of
  // it.
  RecordingHallItem hallItem;
  tv::UIDungeonChoiceWindow* window = Open(3, &hallItem);
  ASSERT_NE(window, nullptr);
  // Forced draws keep the challenge the same on every run.
  runtime().GetRandom().Force({0, 0, 0});
  Row(*window, 0).btnChallenge->onClick.Invoke();
  ASSERT_FALSE(steps_.empty());
  EXPECT_EQ(steps_[0], "HideBoat");
  // Taken as a copy, so the callback can be called several times below without going back to the
  // load window.
  const tv::DataBattleParam param = flow.LoadWindow()->dataBattleParam;
  ASSERT_TRUE(param.callBack);
  EXPECT_EQ(param.enemyId, 2001);

  steps_.clear();
  // A loss uses up no try, leaves the chosen row alone and does not set mIsUpdateTimes.
  param.callBack(tv::BattleResult(tv::EBattleResponse::Fail));
  ASSERT_FALSE(steps_.empty());
  EXPECT_EQ(steps_.back(), "ShowBoat") << "the adventure view again";
  EXPECT_EQ(window->txtTimes->GetText(), "3/3");
  EXPECT_EQ(window->mCurChoiceIndex, 0);
  EXPECT_FALSE(window->mIsUpdateTimes);

  // The same callback now reports a win for 30001. One try is used, and mIsUpdateTimes records the
  // change that the hall item is told about when the screen closes.
  param.callBack(tv::BattleResult(tv::EBattleResponse::Success));
  EXPECT_EQ(window->txtTimes->GetText(), "2/3");
  EXPECT_EQ(window->mCurChoiceIndex, 1) << "the next unfinished dungeon";
  EXPECT_TRUE(Shown(Row(*window, 0).completeNode));
  EXPECT_TRUE(window->mIsUpdateTimes);
  window->OnClickClose();
  EXPECT_EQ(hallItem.refreshed, 1);

  // Opened by a jump: no hall item to refresh.
  Open(3)->OnBattleResult(tv::BattleResult(tv::EBattleResponse::Success));
  // The count stays at 1 although another win was reported, so showing the window with a null item
  // has replaced the hall item of the earlier opening.
  window->OnClickClose();
  EXPECT_EQ(hallItem.refreshed, 1);
}

TEST_F(UIDungeonChoiceWindowTest, AJumpFromTheResultScreenLeavesTheAdventureViewAlone) {
  tv::UIDungeonChoiceWindow* window = Open(3);
  ASSERT_NE(window, nullptr);
  runtime().GetRandom().Force({0, 0, 0});
  window->OnClickChallenge(*manager()->GetDungeonListByType(3)[0]);
  const tv::DataBattleParam param = flow.LoadWindow()->dataBattleParam;
  for (const bool jump : {true, false}) {
    // With the window switched off and the ship hidden before each round, a change afterwards must
    // come from the callback. Clearing steps_ after HideBoat keeps that call out of the record.
    window->GetObject().SetActive(false);
    boat_->HideBoat();
    steps_.clear();
    tv::BattleResult result(tv::EBattleResponse::Success);
    result.isHaveJump = jump;
    param.callBack(result);
    EXPECT_EQ(window->GetObject().IsActiveSelf(), !jump) << jump;
    ASSERT_FALSE(steps_.empty());
    EXPECT_EQ(steps_.back(), "ShowBoat") << "the ship comes back either way";
  }
  EXPECT_EQ(dungeons().GetChallengedTimes(3), 2) << "both wins count";
}

TEST_F(UIDungeonChoiceWindowTest, TheMonthCardEndingCanShowANegativeRemainder) {
  MonthCard();
  // Five tries are used before the card expires. Without the card the limit is 3, and the
  // remainder is not cut off at zero: 3 - 5 = -2.
  for (int i = 0; i < 5; ++i) dungeons().UpdateChallengeTimes(1);
  data.user().m_monthCardExpireTime = 0;
  tv::UIDungeonChoiceWindow* window = Open(1);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->txtTimes->GetText(), "-2/3");
}

TEST_F(UIDungeonChoiceWindowTest, TheFormationButtonOpensTheDungeonFormationAndItsConfirmRestoresTheView) {
  // The hall is listed and shown first, so that the formation button has a visible hall to hide
  // and the confirm has one to bring back.
  auto& hall = testing_support::ListBareWindow<tv::UIAdventureHallWindow>(runtime());
  hall.Show();
  tv::UIDungeonChoiceWindow* window = Open(3);
  ASSERT_NE(window, nullptr);
  Frames(10);
  window->btnFormation->onClick.Invoke();
  Frames(10);
  EXPECT_FALSE(window->GetObject().IsActiveSelf()) << "deactivated";
  EXPECT_FALSE(hall.IsVisible());
  auto* lobby = flow.ui().FindWindow<tv::UILobbyWindow>();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Sail);
  auto* formation = flow.ui().FindWindow<tv::UIFormationWindow>();
  ASSERT_NE(formation, nullptr) << "loaded from its shipped template";
  EXPECT_TRUE(formation->IsVisible());
  EXPECT_EQ(formation->formationType, tv::EFormationType::dungeon);
  EXPECT_TRUE(formation->content->IsActiveSelf()) << "the view without a camera switches at once";
  // Cleared so that the ShowBoat step below belongs to the confirm, which undoes what the button
  // did: the formation closes, the screen and hall return, and the lobby selection goes from Sail
  // back to Adventure.
  steps_.clear();
  formation->btnConfirm->onClick.Invoke();
  Frames(10);
  EXPECT_FALSE(formation->IsVisible());
  EXPECT_TRUE(window->GetObject().IsActiveSelf());
  EXPECT_TRUE(hall.IsVisible());
  ASSERT_FALSE(steps_.empty());
  EXPECT_EQ(steps_.back(), "ShowBoat");
  EXPECT_EQ(lobby->curLobbyBtn, tv::ELobbyBtnType::Adventure);
}

}  // namespace
}  // namespace adventure_test
