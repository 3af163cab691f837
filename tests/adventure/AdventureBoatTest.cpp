/*
 * Sends the boat of an opened chapter map away from and towards cells, then checks where it ends
 * up, which way it faces and what is stored for the next opening. The constructor opens chapter 1;
 * a test then fires a start event, sets a position or reopens the map, lets frames pass with Tick
 * and reads the boat back. The end events gathered in ends_ carry the number of ticks since the
 * start event, so ArriveEnd@73 pins the length of a whole arrival.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/WorldSkeleton.h"
#include "tests/adventure/AdventureMapFixture.h"

namespace adventure_test {
namespace {

using Lines = std::vector<std::string>;

class AdventureBoatTest : public AdventureMapTest {
 protected:
  AdventureBoatTest() {
    Open(1);
    Tick(2);
  }
  engine::Vector3 BoatAt() { return Boat().GetObject().GetTransform().Position(); }
  // The sign of the x scale is the facing: 1 is right, -1 is left.
  float BoatFacing() { return Boat().GetObject().GetTransform().LocalScale().x; }
  // Current(0) is dereferenced unchecked, so the spray must be playing something when this is
  // called.
  std::string Spray(const char* path) {
    auto* spray = Child(path).GetObject().GetComponent<engine::WorldSkeleton>();
    return spray->State()->Current(0)->Name();
  }
  void Arrive(const tv::IntArray& output, std::string style = "building_2") {
    FireStart(tv::AdventureMapArriveLocationStartEventArgs::Create(std::move(style), {}, {}, output, false));
  }
};

TEST_F(AdventureBoatTest, LeavesRightUnlessInTheLastColumnsAndKeepsItsCell) {
  // Column 18 still leaves to the right; 19, the last of the map's 20 columns, turns the boat to
  // the left.
  for (const auto& [x, facing] : {std::pair{3, 1.0f}, std::pair{18, 1.0f}, std::pair{19, -1.0f}}) {
    SCOPED_TRACE(x);
    Boat().SetPosition(engine::Vector3Int{x, 6, 0});
    FireStart(tv::AdventureMapLeaveLocationStartEventArgs::Create());
    Tick();
    EXPECT_EQ(BoatFacing(), facing);
    EXPECT_EQ(Spray("boat/sprayUp"), "qibu_up");
    EXPECT_EQ(Spray("boat/sprayDown"), "qibu_down");
    Tick(71);
    // The glide covers four columns in the facing direction: 3 ends at 7, 18 at 22 beyond the
    // map's edge, and 19 at 15.
    EXPECT_EQ(BoatAt(), Centre(x + static_cast<int32_t>(facing) * 4, 6));
    EXPECT_EQ(Spray("boat/sprayUp"), "chuhang_up");
    EXPECT_EQ(Spray("boat/sprayDown"), "chuhang_down");
    EXPECT_EQ(Boat().mSkeleton->SkeletonColor().a, 1.0f);
    Tick(30);
    EXPECT_EQ(Boat().mSkeleton->SkeletonColor().a, 0.0f);
    EXPECT_EQ(Boat().mSprayUp->SkeletonColor().a, 0.0f);
    // Only the transform moved; the logical cell stays the one the boat left from.
    EXPECT_EQ(Boat().GetCurPositionX(), x);
    EXPECT_EQ(ends_.Take(), (Lines{"LeaveEnd@97"}));
  }
}

TEST_F(AdventureBoatTest, ArrivesFromTheSideAwayFromTheEdgeAndStoresTheCellCentre) {
  // Below x 6 the boat enters from 4 cells to the right facing left; from 6 on, from the left facing right.
  for (const auto& [x, facing] :
       {std::pair{3, -1.0f}, std::pair{5, -1.0f}, std::pair{6, 1.0f}, std::pair{12, 1.0f}}) {
    SCOPED_TRACE(x);
    Arrive(tv::IntArray{{x, 9}});
    Tick(2);
    EXPECT_EQ(BoatFacing(), facing);
    // Multiplying by the facing lets one pair of checks serve both directions. For x 3 the facing
    // is -1 and the start column 7, so the two lines say that the boat is between columns 3 and 7.
    EXPECT_LT(BoatAt().x * facing, Centre(x, 9).x * facing);
    EXPECT_GT(BoatAt().x * facing, Centre(x - 4 * static_cast<int32_t>(facing), 9).x * facing);
    EXPECT_EQ(Boat().GetCurPositionX(), 3);  // the cell changes only when the boat is there
    // This makes 72 ticks: cell, sprays and record are already final, but the end event comes one
    // tick later.
    Tick(70);
    EXPECT_EQ(ends_.Take(), Lines{});
    EXPECT_EQ(Boat().GetCurPositionX(), x);
    EXPECT_EQ(Boat().GetCurPositionY(), 9);
    EXPECT_EQ(Spray("boat/sprayUp"), "idle_up");
    EXPECT_EQ(Spray("boat/sprayDown"), "idle_down");
    // Stored in the frame the glide ends, before the glide's last step: the cell's centre all the same.
    const tv::AdventureMapSave& save = tv::AdventureMapSave::Get();
    ASSERT_TRUE(save.mBoatPosition.contains(1));
    EXPECT_EQ(save.mBoatPosition.at(1), Centre(x, 9));
    EXPECT_EQ(save.mBoatScale.at(1), (engine::Vector3{facing, 1, 1}));
    Tick();
    EXPECT_EQ(ends_.Take(), (Lines{"ArriveEnd@73"}));
    EXPECT_EQ(BoatAt(), Centre(x, 9));
    // Back to column 3, because the next pass again expects that column while its glide is under
    // way.
    Boat().SetPosition(engine::Vector3Int{3, 4, 0});
  }
}

TEST_F(AdventureBoatTest, AnArrivalWithoutOutputSailsToTheFogCentreAfterTheCamera) {
  Arrive({}, "");
  // The camera's move comes first and delays everything by 60 ticks: 73 for a plain arrival
  // becomes 133 here, and the boat's cell is still the old one at tick 61.
  Tick(61);
  EXPECT_EQ(Camera().GetObject().GetTransform().Position().x, Camera().HandleXPosition(Centre(10, 7).x));
  EXPECT_EQ(Boat().GetCurPositionX(), 3);
  Tick(72);
  EXPECT_EQ(ends_.Take(), (Lines{"ArriveEnd@133"}));
  EXPECT_EQ(Boat().GetCurPositionX(), 10);
  EXPECT_EQ(Boat().GetCurPositionY(), 7);
}

TEST_F(AdventureBoatTest, ReopeningPutsTheBoatOnItsSavedCellWithItsFacing) {
  Arrive(tv::IntArray{{4, 9}});
  Tick(80);
  map_->HideMap();
  Open(2);  // another chapter: its own start
  EXPECT_EQ(Boat().GetCurPositionX(), 10);
  EXPECT_EQ(BoatFacing(), 1.0f);
  map_->HideMap();
  Open(1);
  EXPECT_EQ(Boat().GetCurPositionX(), 4);
  EXPECT_EQ(Boat().GetCurPositionY(), 9);
  EXPECT_EQ(BoatAt(), Centre(4, 9));
  // Column 4 lies below 6, so the boat arrived facing left, and that facing comes back with the
  // cell.
  EXPECT_EQ(BoatFacing(), -1.0f);
}

TEST_F(AdventureBoatTest, TheBoatIsOnACaseWhenItsCellIsTheOutputCell) {
  Boat().SetPosition(engine::Vector3Int{2, 4, 0});
  EXPECT_TRUE(map_->CheckBoatPositionIsSame(cases.Case(21)));   // output 2,4
  EXPECT_FALSE(map_->CheckBoatPositionIsSame(cases.Case(22)));  // output 8,7
  EXPECT_FALSE(map_->CheckBoatPositionIsSame(cases.Case(24)));  // no output
}

TEST_F(AdventureBoatTest, StartPositionTexts) {
  struct Row {
    const char* text;
    bool accepted;
    engine::Vector3Int cell;
  };
  // The fog centre (10, 7.5) as a map position lies in cell (10, 10).
  for (const Row& row :
       {Row{"", true, {10, 10, 0}}, Row{"0", true, {10, 10, 0}}, Row{"7,2", true, {7, 2, 0}},
        Row{" 7 , 2 ,9", true, {7, 2, 0}}, Row{"5", false, {10, 10, 0}}, Row{"a,b", false, {10, 10, 0}}}) {
    SCOPED_TRACE(row.text);
    // Starting from another cell shows that a refused text also moves the boat to the centre
    // instead of leaving it at (1, 1).
    Boat().SetPosition(engine::Vector3Int{1, 1, 0});
    EXPECT_EQ(Boat().SetPosition(row.text), row.accepted);
    EXPECT_EQ(Boat().GetCurPositionX(), row.cell.x);
    EXPECT_EQ(Boat().GetCurPositionY(), row.cell.y);
  }
  // The last row was refused, and the boat stands on the exact fog centre.
  EXPECT_EQ(BoatAt().x, 10.0f);
  EXPECT_EQ(BoatAt().y, 7.5f);
}

TEST_F(AdventureBoatTest, AChapterStartOfOneNumberFallsBackToTheCentreNamingTheChapter) {
  world.Fill(data.tables->adventureChapterList,
             data_test::Table({"chapterId\tname\tpoolId\tstartPosition", "1\tBay\t1\t6"}));
  // No arrival has stored a position in this test, so reopening goes by the start text of the
  // table just filled in.
  map_->HideMap();
  log().Clear();
  Open(1);
  EXPECT_EQ(Boat().GetCurPositionX(), 10);
  EXPECT_EQ(Boat().GetCurPositionY(), 10);
  EXPECT_TRUE(
      log().Contains(engine::LogLevel::Error, "[冒险章节] 章节Id:1 船只起点配置无效:6，改用地图中心"));
}

}  // namespace
}  // namespace adventure_test
