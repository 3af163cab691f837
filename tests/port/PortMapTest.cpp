// The port map: its set-up from the shipped template, the building pictures by phase, depth sorting,
// the overlay's marks, taps on buildings and the ship, and the camera's limits, drag and focus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/RoleModel.h"
#include "data/ConfigNeighbours.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "framework/BattleEventArgs.h"
#include "framework/TransformExtension.h"
#include "framework/UtilTime.h"
#include "port/PortMapView.h"
#include "port/PortRole.h"
#include "port/UIPortBuildingMenuWindow.h"
#include "ship/UIBoatWindow.h"
#include "tests/port/PortMapFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/TemplateReferenceSupport.h"
#include "ui/UIAlertWindow.h"

namespace port_test {
namespace {

using ::testing::ElementsAre;

// Plays the port map as the game would run it: Enter() makes the map and runs the frame that sets
// up its camera, then a test changes a record, the clock or the input and runs frames before it
// looks at the result. Building() gives the port's record and MapBuilding() the picture that
// stands for it, and many tests write to the first to see the second follow. The camera starts at
// x -17, from which the expected positions and frame counts of the focus tests are reckoned.
// Problems() gathers warnings and errors, so an empty list means that nothing on the way
// complained.
TEST_F(PortMapTest, TheShippedMapTiesEveryBuildingRenamesItAndLoadsWithoutWarnings) {
  tv::PortMap& map = Enter();
  EXPECT_THAT(Problems(), ElementsAre());
  std::vector<std::string> names;
  for (tv::PortMapBuilding* building : map.GetPortMapBuildings())
    names.push_back(building->GetObject().Name());
  // The order is the order of creation, on which the depth test relies when it takes index 3 for
  // the bakery. The names replace template names such as "buildingDormitory".
  EXPECT_THAT(names, ElementsAre("Lobby", "Shipyard", "Dormitory", "Bakery", "Bank", "Museum", "Trading"));
  // The names the guide and the jumps go by.
  for (const char* path : {"ViewRect/Buildings/Bakery", "ViewRect/Canvas/buildings/Bakery/imgUpgraded",
                           "ViewRect/Canvas/buildings/Trading/imgResBg", "ViewRect/Specials/Ship"})
    EXPECT_NE(tv::TransformExtension::FindByPath(map.GetTransform(), path), nullptr) << path;
  // The level table has no row for some of these phases, such as Museum2 and Trading3, so the
  // sprites are asked for by name instead of through a building.
  for (const char* sprite : {"Lobby1", "Shipyard1", "Bakery2", "Museum2", "Trading3"})
    EXPECT_NE(port().GetBuildingSprite(sprite), nullptr) << sprite;
  EXPECT_THAT(Problems(), ElementsAre()) << "every sprite of the atlas on its page";
}

TEST_F(PortMapTest, TheMapTemplateBindsEveryReferenceOfItsClasses) {
  tv::PortMap& map = Enter();
  std::set<std::string> seen;
  // Inactive objects are searched too, since overlay groups that are hidden at the start hold
  // references as well.
  for (engine::Behaviour* behaviour :
       map.GetObject().FindComponentsBelow<engine::Behaviour>(engine::Inactive::Include)) {
    // The name comes from the object's real type, not from the Behaviour base through which the
    // search returns it.
    const std::string name = engine::ClassNameOf(typeid(*behaviour));
    if (name == "MonoTracker" || name == "PortMapView" || name == "PortMapTower") continue;  // no references
    seen.insert(name);
    EXPECT_THAT(testing_support::UnboundReferences(*behaviour), ElementsAre())
        << name << " on '" << behaviour->GetObject().Name() << "'";
  }
  // Without this list the loop above would also pass on a template that had lost one of these
  // components altogether.
  for (const char* name : {"ChartPath_Dijkstra", "PathNode", "PortMap", "PortMapBuilding", "PortMapManifest",
                           "PortMapShip", "UIPortBuildingAppend", "UIPortShipAppend"})
    EXPECT_TRUE(seen.count(name)) << name;
  map.chartPath->BuildChart();
  EXPECT_GE(map.chartPath->pathNodeCount, 24);
}

// A meeting's caller always takes the first free meeting point, so that point needs a meeting point next
// to it for its partner; without one every meeting in the port is called off with an error.
TEST_F(PortMapTest, TheShippedMapsFirstMeetingPointHasAMeetingPointNextToItForThePartner) {
  tv::PortMap& map = Enter();
  tv::ChartPath_Dijkstra& chart = *map.chartPath;
  chart.BuildChart();
  tv::PathNode* caller = chart.GetFreeJoinNode();
  ASSERT_NE(caller, nullptr);
  // The partner is looked up from the caller's own point, as in a meeting, so this fails when the
  // template's first free point has no meeting point beside it.
  const tv::PathNode* partner = chart.FindJoinNode(*caller);
  ASSERT_NE(partner, nullptr) << "meeting point " << caller->id;
  EXPECT_NE(partner, caller);
  // A non-zero direction faces right, 0 left.
  EXPECT_NE(partner->joinStandDirection != 0, caller->joinStandDirection != 0)
      << "the partners face each other";
}

TEST_F(PortMapTest, TheCameraKeepsItsSizeAndItsViewRectangleFromTheTemplate) {
  tv::PortMap& map = Enter();
  EXPECT_FLOAT_EQ(Camera().OrthographicSize(), 5);
  // The four numbers are left, bottom, right and top. The second rectangle is half a unit wider on
  // each side and bounds a drag, while the first is where the camera comes to rest.
  EXPECT_THAT(map.m_viewRect, ElementsAre(-20, -5, 20, 5));
  EXPECT_THAT(map.m_overViewRect, ElementsAre(-20.5f, -5.5f, 20.5f, 5.5f));
  map.Zoom(3);
  EXPECT_FLOAT_EQ(Camera().OrthographicSize(), 5) << "a pinch changes nothing";
  map.Zoom(9);
  EXPECT_FLOAT_EQ(Camera().OrthographicSize(), 5);
}

TEST_F(PortMapTest, ADragStopsHalfAUnitPastTheViewAndGlidesBackATenthAFrame) {
  tv::PortMap& map = Enter();
  // The orthographic size is half the height of the picture, so half its width is 5 times the
  // aspect. A camera limit is the rectangle's edge moved inwards by this half.
  const float halfW = 5 * Camera().Aspect();
  const engine::Vector3 start = Camera().GetTransform().Position();
  const auto screenOf = [&](float x, float y) {
    const engine::Vector3 p = Camera().WorldToScreenPoint({x, y, 0});
    engine::PointerEvent event;
    event.position = {p.x, p.y};
    return event;
  };
  map.CameraMoveBegin(screenOf(start.x, 0));
  map.CameraMove(
      screenOf(start.x + 6, 3));  // the finger pulls the map right and down: the camera goes left, up
  // Followed freely, the drag would bring the camera from -17 to -23. It stops where the left side
  // of the picture meets the outer rectangle at -20.5.
  EXPECT_FLOAT_EQ(CameraX(), -20.5f + halfW);
  // The picture is 10 units high, just like the view rectangle, so vertically there is no room but
  // the half unit: -5.5 + 5 = -0.5.
  EXPECT_FLOAT_EQ(Camera().GetTransform().Position().y, -0.5f) << "only the overshoot downwards";
  map.CameraMoveEnd({});
  std::vector<float> xs;
  for (int i = 0; i < 7; ++i) {
    // Each sample is the distance from the resting limit, taken before the frame runs. It goes
    // -0.5, -0.4, -0.3 and so on to 0 at index 5, and index 6 shows that the glide stops there
    // without running past.
    xs.push_back(CameraX() - (-20 + halfW));
    world.Frames(1);
  }
  EXPECT_NEAR(xs[1], -0.4f, 1e-4f);
  EXPECT_NEAR(xs[2], -0.3f, 1e-4f);
  EXPECT_NEAR(xs[5], 0, 1e-4f);
  EXPECT_NEAR(xs[6], 0, 1e-4f);
  EXPECT_NEAR(Camera().GetTransform().Position().y, 0, 1e-4f);
  EXPECT_FALSE(map.IsSlowReturning());
}

TEST_F(PortMapTest, FocusMovesTwoUnitsAFrameUntilLevelOrAtTheEdgeThenCallsBack) {
  tv::PortMap& map = Enter();
  const float halfW = 5 * Camera().Aspect();
  int calls = 0;
  map.FocusPosition({9, 0, 0}, [&] { ++calls; });
  // FocusPosition takes a step of two units within the call itself, from -17 to -15, and each
  // frame adds another. The 26 units to 9 need 13 steps, so the 20 frames below are more than
  // enough.
  EXPECT_FLOAT_EQ(CameraX(), -15) << "the first step at once";
  world.Frames(1);
  EXPECT_FLOAT_EQ(CameraX(), -13);
  world.Frames(20);
  EXPECT_FLOAT_EQ(CameraX(), 9);
  EXPECT_EQ(calls, 1);

  // The target lies outside the map, so the camera can never be level with it. Reaching the edge
  // has to end the focus as well, or the callback would never come.
  map.FocusPosition({30, 0, 0}, [&] { calls += 10; });
  world.Frames(10);
  EXPECT_FLOAT_EQ(CameraX(), 20 - halfW) << "as far as the view rectangle allows";
  EXPECT_EQ(calls, 11);

  map.FocusPosition({-17, 0, 0}, [&] { calls += 100; });
  // The second focus replaces the first before it arrives. Each callback adds a different power of
  // ten, so the sum tells which ones ran: 1 + 10 + 1000 = 1011, with the 100 missing.
  map.FocusPosition({0, 0, 0}, [&] { calls += 1000; });
  world.Frames(20);
  EXPECT_EQ(calls, 1011) << "the stopped focus never calls back";
  EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST_F(PortMapTest, AFocusAskedBeforeTheCameraIsSetUpWaitsForIt) {
  // Into() is called without the frame that Enter() adds, which leaves the camera not yet set up.
  port().Into();
  tv::PortMap& map = *port().GetPortMap();
  ASSERT_FALSE(map.m_cameraInited);
  bool called = false;
  map.FocusPosition({-5, 0, 0}, [&] { called = true; });
  // The usual first step doesn't happen yet. The request is kept, and the 12 units to -5 take six
  // steps once the camera is ready, well within the ten frames.
  EXPECT_FLOAT_EQ(CameraX(), -17);
  world.Frames(10);
  EXPECT_TRUE(called);
  EXPECT_FLOAT_EQ(CameraX(), -5);
}

TEST_F(PortMapTest, TheShownRectangleIncludesItsEdges) {
  tv::PortMap& map = Enter();
  const float halfW = 5 * Camera().Aspect();
  struct Case {
    float x, y;
    bool in;
  };
  // With the camera at (-17, 0), the picture reaches halfW to each side and 5 up and down. Two
  // opposite corners lie exactly on the edge and count as shown, while a hundredth of a unit
  // beyond does not.
  for (const Case& c : {Case{-17, 0, true}, Case{-17 + halfW, 5, true}, Case{-17 - halfW, -5, true},
                        Case{-17 + halfW + 0.01f, 0, false}, Case{-17, 5.01f, false}})
    EXPECT_EQ(map.IsInShowRect({c.x, c.y, 0}), c.in) << c.x << ", " << c.y;
}

TEST_F(PortMapTest, LowerPicturesDrawOverHigherOnesAndEqualHeightsGoByCreation) {
  tv::PortMap& map = Enter();
  std::vector<int32_t> orders;
  for (tv::PortMapBuilding* building : map.GetPortMapBuildings())
    orders.push_back(building->GetManifest()->spriteRenderer->SortingOrder());
  // Ties get consecutive numbers and not one shared number, so two pictures at the same height
  // keep a fixed order.
  for (size_t i = 1; i < orders.size(); ++i)
    EXPECT_EQ(orders[i], orders[i - 1] + 1) << "equal heights, in creation order";
  const auto* crate = map.transDecorations->GetObject().Children()[2]->GetComponent<tv::PortMapManifest>();
  EXPECT_GT(crate->spriteRenderer->SortingOrder(), orders.back()) << "lower on the map";
  const int32_t site = MapBuilding(tv::EPortBuilding::Bakery).meshBuild->SortingOrder();
  EXPECT_EQ(site, orders[3]) << "the site animation sorts with its picture";

  // The lobby was created first and so had the lowest number of the buildings. Moved below the
  // others, it must pass even the last one after a single frame.
  MapBuilding(tv::EPortBuilding::Lobby).GetTransform().SetPosition({-16, -3, 0});
  world.Frames(1);
  EXPECT_GT(MapBuilding(tv::EPortBuilding::Lobby).GetManifest()->spriteRenderer->SortingOrder(),
            MapBuilding(tv::EPortBuilding::Trading).GetManifest()->spriteRenderer->SortingOrder())
      << "sorted again every frame";
}

TEST_F(PortMapTest, TheOverlayShowsTheFirstGroupThatApplies) {
  tv::PortBuilding& bakery = Building(tv::EPortBuilding::Bakery);
  using G = tv::EPortAppendGroup;
  const int64_t now = kStart;
  // The store holds 3 throughout, so each group that appears below wins over the ones that would
  // also apply. The groups are tried in this order: running build, finished build, output,
  // possible upgrade.
  bakery.m_outputCount = 3;
  bakery.m_outputLastGetTime = now - 4999;
  EXPECT_EQ(tv::UIPortBuildingAppend::ChooseGroup(bakery, now), G::CanUpgrade)
      << "4999 ms after a collection";
  // The output bubble stays away for 5000 ms after a collection, and exactly 5000 already shows
  // it.
  bakery.m_outputLastGetTime = now - 5000;
  EXPECT_EQ(tv::UIPortBuildingAppend::ChooseGroup(bakery, now), G::Output);
  bakery.m_upgradeEndTime = now + 1;
  EXPECT_EQ(tv::UIPortBuildingAppend::ChooseGroup(bakery, now), G::Timer);
  // A build counts as finished at its end time itself, so now + 1 still shows the timer and now
  // shows the mark.
  bakery.m_upgradeEndTime = now;
  EXPECT_EQ(tv::UIPortBuildingAppend::ChooseGroup(bakery, now), G::Upgraded);
  // The bank has no next row, nothing in store and no build, so no group is left for it.
  EXPECT_EQ(tv::UIPortBuildingAppend::ChooseGroup(Building(tv::EPortBuilding::Bank), now), G::None);
}

TEST_F(PortMapTest, AFullStoreShowsItsBubbleLargerAndATimerCountsWholeSeconds) {
  Enter();
  tv::PortBuilding& bakery = Building(tv::EPortBuilding::Bakery);
  tv::UIPortBuildingAppend& append = *MapBuilding(tv::EPortBuilding::Bakery).GetAppend();
  // The bakery's first row holds at most 10, so 10 fills the ring and enlarges the bubble to 1.2.
  // Four of ten brings back the normal size with a fill of 0.4.
  bakery.m_outputCount = 10;
  world.Frames(1);
  EXPECT_EQ(append.ShownGroup(), tv::EPortAppendGroup::Output);
  EXPECT_TRUE(append.imgResBg->GetObject().IsActiveSelf());
  EXPECT_FLOAT_EQ(append.imgResBg->GetTransform().LocalScale().x, 1.2f);
  EXPECT_FLOAT_EQ(append.imgPer->FillAmount(), 1);
  EXPECT_EQ(append.txtResPer->GetText(), "10");
  bakery.m_outputCount = 4;
  world.Frames(1);
  EXPECT_FLOAT_EQ(append.imgResBg->GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(append.imgPer->FillAmount(), 0.4f);

  // 3,725,999 ms lose their last 999 and leave 3725 seconds, which is 1 hour, 2 minutes and 5
  // seconds. Rounding up would show 06.
  bakery.m_upgradeEndTime = kStart + 3'725'999;
  world.Frames(1);
  EXPECT_EQ(append.ShownGroup(), tv::EPortAppendGroup::Timer);
  EXPECT_FALSE(append.imgResBg->GetObject().IsActiveSelf());
  EXPECT_EQ(append.txtUpgradeTime->GetText(), "01:02:05");
}

TEST_F(PortMapTest, AFinishedBuildShowsTheNextPictureAndATapEntersIt) {
  Enter();
  tv::PortBuilding& bakery = Building(tv::EPortBuilding::Bakery);
  tv::PortMapBuilding& picture = MapBuilding(tv::EPortBuilding::Bakery);
  // Kept from the first picture, because the next one may have another height and must stand on
  // the same ground line.
  const float bottom = picture.m_bottomY;
  bakery.StartUpgrade(*bakery.GetNextConfig());
  AtMs(bakery.m_upgradeEndTime);
  world.Frames(1);
  // The picture runs ahead of the record: the second phase is on show although the building moves
  // to row 402 only with the tap below.
  EXPECT_EQ(picture.GetManifestLoadResName(), "Bakery2") << "before the tap";
  EXPECT_EQ(picture.GetAppend()->ShownGroup(), tv::EPortAppendGroup::Upgraded);
  // The position is the middle of the picture, so the bottom is half the sprite's height below it.
  EXPECT_NEAR(picture.GetTransform().Position().y - picture.GetManifest()->SpriteHeight() / 2, bottom, 1e-4f)
      << "the bottom stays";
  // The object keeps the plain name without the phase, so paths that lead through it still hold
  // after a change of picture.
  EXPECT_EQ(picture.GetManifest()->GetObject().Name(), "Bakery");
  TapBuilding(tv::EPortBuilding::Bakery);
  world.Frames(20);
  EXPECT_EQ(bakery.m_config->buildingId, 402);
  EXPECT_EQ(bakery.m_upgradeEndTime, 0);
}

TEST_F(PortMapTest, AMissingPictureIsLoggedOnceAndTheOldOneStays) {
  Enter();
  tv::PortBuilding& bank = Building(tv::EPortBuilding::Bank);
  tv::PortMapBuilding& picture = MapBuilding(tv::EPortBuilding::Bank);
  // A copy of the row is changed, since the row itself belongs to the table.
  auto row = std::make_shared<tv::ConfigPortBuilding>(*bank.m_config);
  row->phase = 9;
  bank.m_config = row;
  log().Clear();
  // Three frames and a direct refresh all meet the same missing picture, yet only one error may be
  // logged. The old picture stays in place and its name is still reported.
  world.Frames(3);
  picture.RefreshManifest();
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "建筑资源未找到，Path = Port/Building/Bank9.prefab"));
  EXPECT_EQ(picture.GetManifestLoadResName(), "Bank1");
  EXPECT_NE(picture.GetManifest(), nullptr);
}

TEST_F(PortMapTest, TapsCollectOrSayComingSoonAndTheShipWaitsForItsFeature) {
  Enter();
  tv::PortBuilding& lobby = Building(tv::EPortBuilding::Lobby);
  (void)lobby;
  // The museum is far to the right of the first view. The tap moves the camera there in 13 steps
  // of two units, and the notice follows, all within 20 frames.
  TapBuilding(tv::EPortBuilding::Museum);
  world.Frames(20);
  EXPECT_FLOAT_EQ(CameraX(), 9) << "brought into view first";
  EXPECT_THAT(Toasts(), ElementsAre("敬请期待"));

  tv::PortBuilding& bakery = Building(tv::EPortBuilding::Bakery);
  // One tap does two things here: it empties the store and then opens the menu.
  bakery.m_outputCount = 3;
  TapBuilding(tv::EPortBuilding::Bakery);
  world.Frames(10);
  EXPECT_EQ(bakery.GetShowOutputCount(), 0) << "collected";
  auto* menu = tv::UI::instance->FindWindow<tv::UIPortBuildingMenuWindow>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsVisible()) << "then the building menu";
  menu->Hide();
  world.Frames(30);

  TapWorld(port().GetPortMap()->transSpecials->GetObject().Children()[0]->GetTransform().Position());
  world.Frames(20);
  TapWorld(port().GetPortMap()->transSpecials->GetObject().Children()[0]->GetTransform().Position());
  EXPECT_THAT(Toasts(), testing::Contains("船长等级达到3级后解锁"));
  EXPECT_EQ(tv::UI::instance->FindWindow<tv::UIBoatWindow>(), nullptr);
  // Earlier toasts may still be on screen, so the number before and after the tap is compared
  // instead of looking for an empty list.
  const size_t toasts = Toasts().size();
  // The feature is put straight into the unlocked list, so the captain's level need not change for
  // the ship to open its window.
  tv::FrameworkEntry::GetModule<tv::FunctionManager>()->m_unlockFunctions.push_back(12);
  TapWorld(port().GetPortMap()->transSpecials->GetObject().Children()[0]->GetTransform().Position());
  EXPECT_EQ(Toasts().size(), toasts) << "no lock notice once the feature is unlocked";
  world.Frames(2);
  auto* boat = tv::UI::instance->FindWindow<tv::UIBoatWindow>();
  ASSERT_NE(boat, nullptr);
  EXPECT_TRUE(boat->IsVisible()) << "the ship window";
  EXPECT_FALSE(world.Logged(engine::LogLevel::Warning, "UIPrefab/UIBoatWindow/UIBoatWindow.prefab"));
}

TEST_F(PortMapTest, FewerThanFiveCrewAllWalkInThePort) {
  OwnCrew(3);
  Enter();
  // One crew member stands in the port right after entering. The others come with later frames, so
  // the full set is asked for only after 120.
  EXPECT_EQ(Walking().size(), 1u) << "the first at once";
  world.Frames(120);
  EXPECT_EQ(Walking(), (std::set<int32_t>{10001, 10002, 10003}));
  EXPECT_THAT(Problems(), ElementsAre());
}

TEST_F(PortMapTest, OfManyCrewFiveChosenAtRandomWalkAndAMissingFigureStillCounts) {
  // Nine are owned and 10004 has no figure to load.
  OwnCrew(9, {10004});
  Enter();
  world.Frames(400);
  const std::set<int32_t> walking = Walking();
  const bool missed = log().Contains(engine::LogLevel::Error, "未找到对应的人物模型:10004");
  // The choice is random, so both outcomes have to fit. If 10004 is drawn, its failed load uses up
  // a place and four walk, 4 + 1; if not, five walk, 5 + 0.
  EXPECT_EQ(walking.size() + (missed ? 1 : 0), 5u);
  EXPECT_FALSE(walking.count(10004));
  for (tv::PortRole* actor : [&] {
         std::vector<tv::PortRole*> out;
         for (const auto& a : port().GetPortMap()->m_roleList) out.push_back(a.Get());
         return out;
       }())
    EXPECT_EQ(actor->roleModel->GetObject().Layer(), runtime().NameToLayer("PortMap"));
  // The crew grows and the port is left and entered again. The choice made on the first entry
  // stands, so the same set walks.
  OwnCrew(12);
  port().Leave();
  port().Into();
  world.Frames(200);
  EXPECT_EQ(Walking(), walking) << "crew gained later are not spawned";
}

TEST_F(PortMapTest, OneFingerAfterTwoRestartsTheDragWhereItIsSoTheCameraDoesNotJump) {
  tv::PortMap& map = Enter();
  // The camera is brought to 0 first, so that the positions below read directly as the distance
  // moved.
  map.FocusPosition({0, 0, 0}, {});
  world.Frames(20);
  tv::PortMapView& view = *map.portMapView;
  engine::InputInjector input(runtime());
  const auto at = [](float x) {
    engine::PointerEvent event;
    event.position = {x, 900};
    return event;
  };
  // The injector decides how many fingers are down, while the drag events go to the view by hand.
  // Both are needed, because the view has to know of the second finger when OnDrag comes.
  input.Press(0, {500, 900});
  world.Frames(1);
  view.OnBeginDrag(*std::make_unique<engine::PointerEvent>(at(500)));
  input.Press(1, {700, 900});
  world.Frames(1);
  engine::PointerEvent two = at(300);
  view.OnDrag(two);
  EXPECT_FLOAT_EQ(CameraX(), 0) << "two fingers: no move";
  input.Release(1);
  world.Frames(2);  // the lifted finger is gone the frame after it ends
  engine::PointerEvent restart = at(100);
  // The first event with one finger only sets a new starting point. Measured from the old start at
  // 500, the 400 pixels to 100 would throw the camera about two units aside.
  view.OnDrag(restart);
  EXPECT_FLOAT_EQ(CameraX(), 0) << "the drag begins again where the finger is";
  engine::PointerEvent step = at(100 - 192);
  view.OnDrag(step);
  EXPECT_NEAR(CameraX(), 1, 1e-3f) << "192 pixels are one unit";
}

TEST_F(PortMapTest, ABuildingObjectWithoutABuildingStaysAsPlacedWithOneLine) {
  // The record is taken away before the first entry, so the map is made with a building object
  // that has nothing to stand for. Six are tied, and the third child keeps its template name.
  port().m_buildingDic.erase(static_cast<int32_t>(tv::EPortBuilding::Dormitory));
  tv::PortMap& map = Enter();
  EXPECT_EQ(map.GetPortMapBuilding(tv::EPortBuilding::Dormitory), nullptr);
  EXPECT_EQ(map.GetPortMapBuildings().size(), 6u);
  EXPECT_THAT(Problems(), ElementsAre("港口地图建筑没有对应的建筑：buildingDormitory type = 3"));
  EXPECT_EQ(map.transBuildings->GetObject().Children()[2]->Name(), "buildingDormitory");
}

TEST_F(PortMapTest, ACharacterUnlockedLaterComesWithTheNextProgressEventWhileShown) {
  world.Fill(data.tables->npcList,
             data_test::Table({"id\tmodelName\troleId\tscene\tstand\tai\tunLockType\tunLockLv\tnpcType",
                               "1\tnpc/cat\t0\t2\t1\t100\t0\t0\t100", "2\tnpc/bird\t0\t2\t1\t101\t1\t2\t101",
                               "3\t\t0\t2\t1\t102\t0\t0\t102"}));
  tv::PortMap& map = Enter();
  ASSERT_EQ(map.roleNpcList.size(), 1u)
      << "the bird waits for captain level 2; a row without a figure is skipped";
  // The level alone adds nobody. The map looks again when a progress event arrives, and here a
  // completed stage makes it find the bird.
  runtime().Service<tv::ConfigNeighbours>().userLevel = [] { return 2; };
  tv::EventComponent::instance->Fire(this, tv::MainStageCompleteEventArgs::Create(1));
  PortEvents();
  EXPECT_EQ(map.roleNpcList.size(), 2u);
  // The same event again must add neither the cat nor the bird a second time.
  tv::EventComponent::instance->Fire(this, tv::MainStageCompleteEventArgs::Create(1));
  PortEvents();
  EXPECT_EQ(map.roleNpcList.size(), 2u) << "each character once";
  EXPECT_THAT(Problems(), ElementsAre());
}

TEST_F(PortMapTest, FinishingNowAsksThenTakesThePriceReckonedAgainOnConfirm) {
  Enter();
  tv::PortBuilding& bakery = Building(tv::EPortBuilding::Bakery);
  tv::PortMapBuilding& picture = MapBuilding(tv::EPortBuilding::Bakery);
  bakery.StartUpgrade(*bakery.GetNextConfig());  // a minute to build
  data.user().AddDiamond(100);
  const int32_t diamonds = data.user().GetDiamond();
  EXPECT_EQ(picture.CountPayDiamond(), 5);
  int paid = 0;
  // PayDiamond only asks. The diamonds go and the callback runs after the confirm, and the minute
  // still left costs 5.
  picture.PayDiamond([&] { ++paid; });
  auto* alert = tv::UI::instance->FindWindow<tv::UIAlertWindow>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->txtMsg->GetText(), "是否消耗5钻石立即完成建设？");
  alert->OnClickConfirm();
  world.Frames(30);
  EXPECT_EQ(data.user().GetDiamond(), diamonds - 5);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(picture.CountPayDiamond(), 0);
  EXPECT_EQ(picture.GetAppend()->ShownGroup(), tv::EPortAppendGroup::Upgraded);

  picture.PayDiamond([&] { ++paid; });  // nothing left to pay: no question
  EXPECT_FALSE(alert->GetObject().IsActiveSelf());
  tv::PortBuilding& lobby = Building(tv::EPortBuilding::Lobby);
  lobby.StartUpgrade(*lobby.GetNextConfig());
  // The lobby's rows have no building time, so the end is set by hand an hour ahead to give the
  // question a price.
  lobby.m_upgradeEndTime = kStart + 3'600'000;
  MapBuilding(tv::EPortBuilding::Lobby).PayDiamond([&] { ++paid; });
  lobby.m_upgradeEndTime =
      tv::UtilTime::GetServerMSTime(runtime());  // finished meanwhile: the confirm finds nothing to pay
  alert->OnClickConfirm();
  world.Frames(30);
  // The price is worked out again on confirm and is now 0, so neither the diamonds nor the
  // callback count may move, although the question named a price.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(data.user().GetDiamond(), diamonds - 5);
}

}  // namespace
}  // namespace port_test
