// The ship view: its set-up at login, zoom and scene presets, the hull's box pile, stage swaps and its
// teardown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventComponent.h"
#include "framework/ShipEventArgs.h"
#include "port/AIManager.h"
#include "port/Role.h"
#include "port/RoleState_IdleWhenFormation.h"
#include "ship/BoatRoom.h"
#include "tests/ship/ShipSceneSupport.h"

namespace ship_scene_test {
namespace {

// Drives a complete ship view and checks what a set-up, a zoom, a scene switch, a level-up and a
// teardown leave behind. The usual order is to own and load the crew, seat it or set the ship's
// level in the data, and only then call SetUpView, which builds the model from that data. Later
// changes arrive as events fired at once or as direct calls on the view, and Frames lets tweens,
// skeleton events and end-of-frame destruction catch up. The waits count on a tenth of a second
// per frame: 21 frames pass an event at 2 s.
class BoatManagerTest : public ship_test::ShipTest {
 protected:
  ShipScene& scene = AddShipScene(world);
};

TEST_F(BoatManagerTest, TheSetUpShowsTheStagesModelWithTheSeatedCrewAtTheLobbyPresetAndSailing) {
  OwnAndLoad({10001, 10002});
  // Seating comes before SetUpView because the figures checked below are made from the seats the
  // data holds at that moment. Room 0 is the captain's room.
  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(0), 10001);
  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(1), 10002);
  // Cleared after loading and seating, so that the log check at the end of the test judges the
  // set-up alone.
  log().Clear();
  tv::BoatManager& view = scene.SetUpView();

  tv::Boat* model = view.boat.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Stage, 1);
  ASSERT_NE(model->boatContent, nullptr);
  EXPECT_EQ(model->GetTransform().Parent(), view.boatContent.Get());
  EXPECT_FLOAT_EQ(view.GetBoatScale(), 1.3f);
  EXPECT_EQ(model->boatContent->GetInteger("boatState"), 2) << "sailing";
  const tv::BoatCamera& cameras = *view.boatCamera;
  EXPECT_EQ(cameras.m_listCameraInfo[0].boatCameraDis, tv::EBoatCameraDis::SmallLobby);
  EXPECT_EQ(cameras.m_listCameraInfo[1].boatCameraDis, tv::EBoatCameraDis::normal) << "never a preset";
  EXPECT_FLOAT_EQ(cameras.cameraBoat->OrthographicSize(), 30);
  EXPECT_EQ(model->bottom->GetSprite()->Name(), "bottom1") << "no boxes yet";

  // The captain stands in the captain room at position 1, the other member at position 0 of room 1.
  const tv::BoatRoom& captainRoom = *model->boatRoomManager->rooms[0];
  ASSERT_EQ(captainRoom.boatRoles.size(), 1u);
  const tv::BoatRole& captain = *captainRoom.boatRoles[0];
  EXPECT_EQ(captain.roleId, 10001);
  EXPECT_NEAR(captain.GetTransform().LocalPosition().x, -0.33f, 1e-5f);
  EXPECT_FLOAT_EQ(captain.GetTransform().LocalPosition().y, -1);
  EXPECT_NEAR(model->boatRoomManager->rooms[1]->boatRoles[0]->GetTransform().LocalPosition().x, -1.5f, 1e-5f);
  EXPECT_EQ(captain.GetObject().Layer(), runtime().NameToLayer("Boat"));
  const auto* group = captain.GetObject().GetComponent<engine::SortingGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->SortingOrder(), 10);
  EXPECT_EQ(group->SortingLayerName(), "Top");
  EXPECT_EQ(view.aIManager->GetRole(10001), captain.GetObject().GetComponent<tv::Role>()) << "one actor each";
  EXPECT_FALSE(model->boatRoomManager->rooms[0]->mask->IsActiveSelf()) << "seated";
  EXPECT_TRUE(model->boatRoomManager->rooms[3]->mask->IsActiveSelf()) << "locked at level 1";

  // Only the range is checked, so the test passes whichever of the three periods is current when
  // it runs.
  const int32_t period = view.timePeriodManager->GetCurrentPeriod();
  EXPECT_GE(period, 0);
  EXPECT_LE(period, 2);
  EXPECT_TRUE(view.boatSceneManager->sceneAnim->cloudsTween.IsPlaying()) << "the scenery scrolls";
  EXPECT_NE(view.boatSceneManager->seaMatUse, view.boatSceneManager->seaMat) << "a copy";
  // Nothing about the ship's templates, atlas, layer or sorting layer (this world's crew rows name no crew
  // model: the loader says so, and the behaviour's idles find no animation).
  std::vector<std::string> lines = log().Texts(engine::LogLevel::Warning);
  for (const std::string& line : log().Texts(engine::LogLevel::Error)) lines.push_back(line);
  // Errors are merged with the warnings first, then the two expected kinds are struck out by their
  // text. A message of another kind stays in the list and fails the test, so a new harmless
  // message needs its own exception here.
  std::erase_if(lines, [](const std::string& line) {
    return line.starts_with("RoleAI ") || line.find("Role/.prefab") != std::string::npos;
  });
  EXPECT_THAT(lines, testing::IsEmpty());
}

// With a capacity of 30 the sprite changes at 10, 20 and 30 boxes, and an empty hull has a sprite
// of its own. One box is enough to leave sprite 1, 19 boxes still show sprite 3 because the second
// third is not full, and 45 boxes stay at sprite 5 instead of running past the last one.
TEST_F(BoatManagerTest, TheHullShowsTheBoxPileByThirdsOfTheCapacity) {
  OwnAndLoad({});
  // The level is set before SetUpView, so the view starts with the model of that level's stage and
  // no swap happens during the test.
  data.boat().m_iBoatLevel = 3;  // a capacity of 30
  tv::BoatManager& view = scene.SetUpView();
  tv::Boat& model = *view.boat;
  struct Case {
    int32_t boxes;
    int32_t sprite;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{9, 2}, Case{10, 3}, Case{19, 3}, Case{20, 4}, Case{29, 4},
                       Case{30, 5}, Case{45, 5}}) {
    scene.sailing().curTotalBoxNum = c.boxes;
    // The sail's total and the event carry the same count, so the two never disagree here. The
    // event makes the hull refresh within the call, which is why no frame has to run before the
    // checks.
    tv::EventComponent::instance->FireNow(nullptr, tv::SailCreateBoxEventArgs::Create(1, c.boxes));
    EXPECT_EQ(model.GetBottomState(), c.sprite) << c.boxes;
    EXPECT_EQ(model.bottom->GetSprite()->Name(), "bottom" + std::to_string(c.sprite)) << c.boxes;
  }
}

TEST_F(BoatManagerTest, AZoomStepIsCutToTheModelsLimitsAndTheSceneryFollowsByAThird) {
  OwnAndLoad({});
  tv::BoatManager& view = scene.SetUpView();
  engine::Transform& scenery = *view.boatSceneManager->sceneContent;
  view.BoatScaleChange(1.0f, true, 0);  // 1.3 + 1 beyond the maximum 2
  Frames(1);
  EXPECT_FLOAT_EQ(view.GetBoatScale(), 2.0f);
  // The scenery takes a third of the step really made, not of the step asked for. The ship goes
  // from 1.3 to 2.0, a step of 0.7, so the scenery grows to about 1.233; a third of the requested
  // 1.0 would give 1.333.
  EXPECT_NEAR(scenery.LocalScale().x, 1 + 0.7f / 3, 1e-5f);
  view.BoatScaleChange(-5.0f, true, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(view.GetBoatScale(), 1.0f) << "the minimum";
  // The scenery's steps add up. The ship falls from 2.0 to 1.0 although -5 was asked for, so a
  // third of 1.0 comes off 1.233 and leaves 0.9.
  EXPECT_NEAR(scenery.LocalScale().x, 1 + 0.7f / 3 - 1.0f / 3, 1e-5f);
  view.BoatScaleChange(0.0f, true, 0);
  Frames(1);
  EXPECT_NEAR(scenery.LocalScale().x, 1 + 0.7f / 3 - 1.0f / 3, 1e-5f) << "no step, no scenery tween";
}

// The recorded preset and the visible zoom change at different times: the preset within the call,
// the scale and the callback only once the tween has run. Code that reads the preset during the
// move therefore sees the target already.
TEST_F(BoatManagerTest, TheFormationSceneMovesThePresetAtOnceAndZoomsToItsScaleOverTheMoveTime) {
  OwnAndLoad({});
  tv::BoatManager& view = scene.SetUpView();
  int done = 0;
  view.ChangeBoatSceneType(
      tv::EBoatSceneType::Formation, [&done] { ++done; }, 0.5f);
  EXPECT_EQ(view.boatCamera->m_listCameraInfo[0].boatCameraDis, tv::EBoatCameraDis::SmallFormation)
      << "recorded at once";
  EXPECT_EQ(done, 0);
  // Six frames make 0.6 s, just past the move time of 0.5 s, so the tween has ended and its
  // callback has run exactly once.
  Frames(6);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(view.GetBoatScale(), 1.7f, 1e-5f);
  // Already there: the callback at once, no tween.
  const size_t running = engine::TweenManager::Of(runtime()).ActiveCount();
  view.boatCamera->BoatMoveToDis(
      tv::EBoatSceneType::Formation, [&done] { ++done; }, 0.5f);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(engine::TweenManager::Of(runtime()).ActiveCount(), running);
  // The immediate form to the lobby: scale and camera at once, then the callback.
  view.ChangeBoatSceneTypeImmediately(tv::EBoatSceneType::Lobby, [&done] { ++done; });
  EXPECT_EQ(done, 3);
  EXPECT_FLOAT_EQ(view.GetBoatScale(), 1.3f);
  EXPECT_EQ(view.boatCamera->m_listCameraInfo[0].boatCameraDis, tv::EBoatCameraDis::SmallLobby);
}

TEST_F(BoatManagerTest, AStageChangeSwapsTheModelKeepingTheZoomTheFiguresAndTheirActors) {
  OwnAndLoad({10001});
  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(0), 10001);
  tv::BoatManager& view = scene.SetUpView();
  // Raises the scale from the lobby's 1.3 to 1.7. A model that fell back to the lobby preset after
  // the swap would show 1.3 and fail the zoom check below.
  view.BoatScaleChange(0.4f, false, 0);
  // These references turn false when their object is destroyed. They can therefore be tested after
  // the swap, where a plain pointer to the old model would dangle.
  const engine::Ref<engine::Object> oldModel(&view.boat->GetObject());
  const engine::Ref<tv::BoatRole> captain(view.boat->boatRoomManager->rooms[0]->boatRoles[0].Get());
  const engine::Ref<tv::Role> actor(captain->GetObject().GetComponent<tv::Role>());

  // A level inside the stage keeps the model.
  data.boat().m_iBoatLevel = 2;
  tv::EventComponent::instance->FireNow(nullptr, tv::BoatLevelUpEventArgs::Create());
  EXPECT_EQ(&view.boat->GetObject(), oldModel.Get());

  data.boat().m_iBoatLevel = 3;
  tv::EventComponent::instance->FireNow(nullptr, tv::BoatLevelUpEventArgs::Create());
  ASSERT_NE(view.boat, nullptr);
  EXPECT_EQ(view.boat->Stage, 2);
  EXPECT_EQ(view.boat->boatRoomManager->rooms.size(), 7u);
  EXPECT_FLOAT_EQ(view.GetBoatScale(), 1.7f) << "the player's zoom";
  Frames(1);  // the end-of-frame flush
  EXPECT_FALSE(oldModel);
  ASSERT_TRUE(captain) << "the figure outlives the old model";
  ASSERT_TRUE(actor);
  // The very same figure has to sit in the new model's room, not an equal copy. It must be moved
  // to its new parent before the old model is destroyed, or it would go down with it.
  EXPECT_EQ(view.boat->boatRoomManager->rooms[0]->boatRoles[0].Get(), captain.Get());
  EXPECT_EQ(captain->GetTransform().Parent(), &view.boat->boatRoomManager->rooms[0]->GetTransform());
  EXPECT_EQ(view.aIManager->aiRoleList.size(), 1u) << "not registered again";
}

TEST_F(BoatManagerTest, AStageChangeInTheFormationViewKeepsTheFormationPresetAndIdle) {
  OwnAndLoad({10001});
  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(0), 10001);
  tv::BoatManager& view = scene.SetUpView();
  // State 1 enters the formation view and state 2, fired at the end of the test, leaves it.
  // Entering stops pan and pinch and sets the ship's boatState to 1; leaving allows them again and
  // sets it to 2.
  tv::EventComponent::instance->FireNow(nullptr,
                                        tv::RoleFormationEventArgs::Create(1, tv::EFormationType::dungeon));
  EXPECT_TRUE(view.m_bIsInFormation);
  EXPECT_EQ(view.boat->boatContent->GetInteger("boatState"), 1);
  EXPECT_FALSE(view.boatCameraMove->enableOperation) << "no pan or pinch in the formation view";
  data.boat().m_iBoatLevel = 3;
  tv::EventComponent::instance->FireNow(nullptr, tv::BoatLevelUpEventArgs::Create());
  // The preset follows the new stage, from the small formation one to the middle one, while the
  // scale stays at 1.7. The swap must not drop back to a lobby preset while the formation view is
  // open.
  EXPECT_EQ(view.boatCamera->m_listCameraInfo[0].boatCameraDis, tv::EBoatCameraDis::MiddleFormation);
  EXPECT_FLOAT_EQ(view.GetBoatScale(), 1.7f);
  EXPECT_EQ(view.boat->boatContent->GetInteger("boatState"), 0) << "a swapped model gets no state";
  const tv::Role* actor = view.aIManager->GetRole(10001);
  ASSERT_NE(actor, nullptr);
  EXPECT_NE(dynamic_cast<tv::RoleState_IdleWhenFormation*>(actor->GetRoleAI()->GetCurAIState()), nullptr);
  tv::EventComponent::instance->FireNow(nullptr,
                                        tv::RoleFormationEventArgs::Create(2, tv::EFormationType::dungeon));
  EXPECT_TRUE(view.boatCameraMove->enableOperation);
  EXPECT_EQ(view.boat->boatContent->GetInteger("boatState"), 2);
}

TEST_F(BoatManagerTest, TheSailsSpeedEventsSpeedTheSeaAndTheModelForwardsCrewRequestsToTheShipsActors) {
  OwnAndLoad({10001});
  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(0), 10001);
  tv::BoatManager& view = scene.SetUpView();
  engine::WorldSkeleton& sea = *view.boatSceneManager->seaUp;
  // 2.1 s have passed after these frames and 6.1 s after the next 40, so each check falls just
  // behind its event. The sea keeps the speed of 1.5 from one event until the other resets it.
  Frames(21);  // the sail's "jiasu" at 2 s
  EXPECT_FLOAT_EQ(sea.TimeScale(), 1.5f);
  EXPECT_FLOAT_EQ(view.boatSceneManager->seaDown->TimeScale(), 1.5f);
  Frames(40);  // "jiansu" at 6 s
  EXPECT_FLOAT_EQ(sea.TimeScale(), 1);

  const tv::Role& actor = *view.aIManager->GetRole(10001);
  // The requested state travels as a type in the event. The model hands it on to the actors of its
  // crew, and the actor is in that state when FireNow returns.
  tv::EventComponent::instance->FireNow(
      nullptr, tv::BoatChangeAIEventArgs::Create(tv::RoleAI::TypeOf<tv::RoleState_IdleWhenFormation>()));
  EXPECT_NE(dynamic_cast<tv::RoleState_IdleWhenFormation*>(actor.GetRoleAI()->GetCurAIState()), nullptr);
  tv::EventComponent::instance->FireNow(nullptr, tv::BoatStopCurrentAIEventArgs::Create(false));
  EXPECT_EQ(dynamic_cast<tv::RoleState_IdleWhenFormation*>(actor.GetRoleAI()->GetCurAIState()), nullptr)
      << "stopped";
}

TEST_F(BoatManagerTest, ASailWithoutASpeedEventOrAWaveWithoutThePeriodsSkinGivesOneWarningEach) {
  OwnAndLoad({});
  tv::BoatManager& view = scene.SetUpView();
  // Looks at warnings only, while the counts beside its calls cover warnings and errors together.
  // A count of one plus a hit here proves that the single message is a warning and names the
  // missing item.
  const auto warned = [this](const std::string& name) {
    for (const engine::LogEntry& entry : log().Entries())
      if (entry.level == engine::LogLevel::Warning && entry.text.find(name) != std::string::npos) return true;
    return false;
  };
  engine::WorldSkeleton& sail = *view.boat->sailSkeleton;
  // This sail lacks "jiasu" but keeps "jiansu" and an unrelated event. The single warning below
  // thus shows that the unrelated event is passed over without a message.
  sail.SetData(engine::SkeletonData::Parse(
      R"({"kind": "skeleton", "skins": ["default"], "animations": [{"name": "idle", "duration": 8,
          "events": [{"name": "jiansu", "time": 6}, {"name": "other", "time": 7}]}]})",
      "sail without jiasu"));
  sail.Rebuild();
  // Setting and rebuilding the skeleton may log too, so the log is emptied just before InitBoat
  // looks for the speed events again.
  log().Clear();
  view.boat->InitBoat();
  EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(warned("jiasu"));
  Frames(81);  // a whole pass of the sail
  EXPECT_FLOAT_EQ(view.boatSceneManager->seaUp->TimeScale(), 1);

  view.boat->upWaveSkeleton->SetData(engine::SkeletonData::Parse(
      R"({"kind": "skeleton", "skins": ["default"], "animations": [{"name": "idle", "duration": 1}]})",
      "wave without skins"));
  log().Clear();
  // Period 2 asks the waves for the skin "yewan". The upper wave no longer has it and warns; the
  // lower one must still switch, so one failed skin may not end the period change early.
  view.timePeriodManager->ForceChangePeriod(2);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(warned("yewan"));
  EXPECT_EQ(view.boat->downWaveSkeleton->Pose()->Skin(), "yewan");
  ASSERT_TRUE(sail.State()->Current(0));
  EXPECT_EQ(sail.State()->Current(0)->Name(), "idle") << "the sail plays on";
}

TEST_F(BoatManagerTest, CameraZoomStepsStopAtTheViewLimitsAndTheSceneCameraFollowsByAThird) {
  OwnAndLoad({});
  tv::BoatManager& view = scene.SetUpView();
  tv::BoatCamera& cameras = *view.boatCamera;
  engine::Camera& ship = *cameras.cameraBoat;
  // From here on this name hides the fixture's member, which is why the view has to be set up
  // above.
  engine::Camera& scene = *cameras.cameraScene;
  ship.SetOrthographicSize(12);
  scene.SetOrthographicSize(30);
  cameras.BoatClose();  // only 2 to the minimum 10
  Frames(7);
  EXPECT_NEAR(ship.OrthographicSize(), 10, 1e-4f);
  // A smaller orthographic size is a closer view. The ship camera can only go from 12 to 10, and
  // the scene camera follows by a third of those 2 units, from 30 to about 29.33.
  EXPECT_NEAR(scene.OrthographicSize(), 30 - 2.0f / 3, 1e-4f);
  const size_t running = engine::TweenManager::Of(runtime()).ActiveCount();
  cameras.BoatClose();
  EXPECT_EQ(engine::TweenManager::Of(runtime()).ActiveCount(), running) << "at the minimum: nothing";
  ship.SetOrthographicSize(45);
  cameras.BoatFar();
  Frames(7);
  EXPECT_NEAR(ship.OrthographicSize(), 45, 1e-4f) << "at the maximum: a tween to the same size";
}

TEST_F(BoatManagerTest,
       RoomPositionsReachTheInterfaceThroughTheShipCameraAndTheAppearEffectPlaysOnTheNewCrew) {
  OwnAndLoad({10001});
  data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(0), 10001);
  tv::BoatManager& view = scene.SetUpView();
  engine::Object* panel = runtime().CreateObject("panel");
  engine::RectTransform& rect = *engine::RectTransform::AddTo(*panel);
  // Places the panel at (540, 960). The interface position of a room is then its screen point
  // minus these numbers, as the checks below compute it.
  rect.SetPosition({540, 960, 0});
  const engine::Camera& ship = *view.boatCamera->cameraBoat;
  const tv::BoatRoom& room = *view.boat->boatRoomManager->rooms[0];
  const engine::Vector3 screen = ship.WorldToScreenPoint(room.GetTransform().Position());
  const engine::Vector2 local = view.GetRoomUIPosition(rect, 0);
  EXPECT_NEAR(local.x, screen.x - 540, 1e-2f);
  EXPECT_NEAR(local.y, screen.y - 960, 1e-2f);
  const engine::Vector3 free = ship.WorldToScreenPoint(room.GetEmptyPos());
  EXPECT_NEAR(view.GetRoomEmptyPos(rect, 0).y, free.y - 960, 1e-2f);
  EXPECT_EQ(view.GetRoomUIPosition(rect, 40), (engine::Vector2{})) << "no such room";

  // Crew member 10005 is not aboard. The call has to skip that id and still start the effect on
  // 10001.
  view.boat->PlayRoleAppearAnim({10001, 10005});
  const engine::WorldSkeleton& effect = *room.boatRoles[0]->sa;
  EXPECT_TRUE(effect.GetObject().IsActiveSelf());
  ASSERT_TRUE(effect.State()->Current(0));
  EXPECT_EQ(effect.State()->Current(0)->Name(), "chushengguangxiao");
}

TEST_F(BoatManagerTest, ATemplateThatDoesNotLoadLeavesAViewWithoutAModelWhoseSwitchesStillCallBack) {
  OwnAndLoad({});
  tv::BoatManager* view = scene.MakeView();
  ASSERT_NE(view, nullptr);
  // The root is changed after MakeView, so the view itself exists and only the ship's template
  // fails to load in InitBoatManager.
  runtime().Service<engine::AssetStore>().SetRoot(testing_support::SourceDir() / "tests" / "fixtures" /
                                                  "crew");
  log().Clear();
  view->InitBoatManager();
  EXPECT_EQ(view->boat, nullptr);
  EXPECT_GE(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 1u);
  int done = 0;
  view->ChangeBoatSceneType(
      tv::EBoatSceneType::Formation, [&done] { ++done; }, 0.3f);
  // Half a second covers the 0.3 s move. Callers waiting for the callback must not hang when there
  // is no model to zoom.
  Frames(5);
  view->ChangeBoatSceneTypeImmediately(tv::EBoatSceneType::Lobby, [&done] { ++done; });
  EXPECT_EQ(done, 2);
  // These calls have nothing to act on and only have to return. Without a model the scale reads as
  // 1.
  view->BoatScaleChange(0.5f, true, 0.2f);
  view->ShowBoat();
  view->HideBoat();
  EXPECT_FLOAT_EQ(view->GetBoatScale(), 1);
}

TEST_F(BoatManagerTest, DestroyBoatClearsTheInstanceAtOnceStopsTheScrollingAndRemovesTheView) {
  OwnAndLoad({});
  tv::BoatManager& view = scene.SetUpView();
  const engine::Ref<engine::Object> object(&view.GetObject());
  tv::BoatSceneAnim& scroll = *view.boatSceneManager->sceneAnim;
  view.DestroyBoat();
  EXPECT_EQ(tv::BoatManager::instance, nullptr);
  // Read before the next frame, because the view is destroyed at its end and this reference would
  // then dangle.
  EXPECT_FALSE(scroll.cloudsTween.IsActive());
  Frames(1);
  EXPECT_FALSE(object);
  // The next view is a new one.
  EXPECT_NE(scene.MakeView(), nullptr);
  EXPECT_NE(tv::BoatManager::instance, nullptr);
}

}  // namespace
}  // namespace ship_scene_test
