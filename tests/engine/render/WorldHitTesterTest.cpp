/*
 * Checks which world objects lie under a screen point, in which order, and that a tap reaches the
 * topmost one. The fixture loads a map prefab whose camera carries the hit tester, while its
 * building and boat carry colliders and renderers. A collider decides whether an object is hit,
 * and its renderer's sort key decides the order, with distance to break ties. The tests ask the
 * tester directly and also go through the event system, which passes injected taps on to the
 * handlers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/RegisterAnimTypes.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "engine/render/WorldHitTester.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputInjector.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Records the pointer events its object gets.
class TapRecorder : public Behaviour, public PointerDownHandler, public PointerClickHandler {
 public:
  // The name goes into the entry so that a failed comparison shows which object got the event.
  void OnPointerDown(PointerEvent&) override { calls.push_back(GetObject().Name() + " down"); }
  void OnPointerClick(PointerEvent&) override { calls.push_back(GetObject().Name() + " click"); }
  std::vector<std::string> calls;
};

// Reduces hits to names in their given order, so a test can compare order and content at once; a
// hit without an object shows as "?".
std::vector<std::string> Names(const std::vector<PointerHit>& hits) {
  std::vector<std::string> out;
  for (const auto& hit : hits) out.push_back(hit.object ? hit.object->Name() : "?");
  return out;
}

// The map scene: a 720 x 1280 screen, the camera at (4.5, 8, -10) with size 8, so world (2, 2) is
// screen (160, 160); a building (Map layer) and a boat skeleton (Role layer) both cover that point.
class WorldHitTesterTest : public testing_support::EngineTest {
 protected:
  // The component types are registered before the prefab is loaded, because building it needs
  // them. A failed load leaves map_ null; fatal assertions cannot be used in a constructor, so
  // each test checks map_ first.
  WorldHitTesterTest() {
    RegisterAnimTypes();
    RegisterRenderTypes();
    const char* root = std::getenv("TV_SOURCE_DIR");
    runtime().Service<AssetStore>().SetRoot((root ? std::string(root) : std::string(".")) +
                                            "/tests/fixtures/motion");
    runtime().SetScreenSize({720, 1280});
    auto handle = runtime().Service<AssetStore>().Load<ObjectTemplate>("Prefabs/AdventureMap.prefab");
    map_ = handle.Result() ? Instantiate(*handle.Result()) : nullptr;
  }
  // Needs a loaded map. Gives null for an unknown name, and most callers use the result unchecked,
  // so the names must match the prefab's.
  Object* Child(const char* name) {
    Transform* child = map_->GetTransform().Child(name);
    return child ? &child->GetObject() : nullptr;
  }
  // Looks the tester up on the camera at each call, so it must not be used once the camera object
  // is destroyed.
  WorldHitTester* Tester() { return Child("mapCamera")->GetComponent<WorldHitTester>(); }

  Object* map_ = nullptr;
};

TEST_F(WorldHitTesterTest, TheMapTemplateBuildsItsCameraSpritesCollidersTileMapAndSkeleton) {
  ASSERT_NE(map_, nullptr);
  // Counted before anything else is touched, so a warning here comes from registering, loading or
  // building.
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
  TileMap* water = Child("tilemapWater")->GetComponent<TileMap>();
  ASSERT_TRUE(water);
  EXPECT_EQ(water->AuthoredBounds(), (BoundsInt{{0, 0, 0}, {12, 10, 1}}));
  EXPECT_EQ(water->SortingLayerValue(), 2);
  EXPECT_EQ(water->LayoutGrid(), map_->GetComponent<Grid>());
  EXPECT_EQ(Child("mapCamera")->GetComponent<Camera>()->OrthographicSize(), 8);
  SpriteRenderer* building = Child("building")->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(building->GetSprite());
  EXPECT_EQ(building->GetColor().a, 0.5f);
  EXPECT_EQ(building->WorldBounds().Size(), (Vector3{8, 6, 0}));  // 800 x 600 at 100 pixels a unit
  EXPECT_EQ(Child("building")->GetComponent<PolygonCollider>()->Points().size(), 3u);
  WorldSkeleton* boat = Child("boat")->GetComponent<WorldSkeleton>();
  // The order matters: State() may be called only once boat is known not to be null.
  ASSERT_TRUE(boat && boat->State());
  EXPECT_EQ(boat->Pose()->Skin(), "cat01");
  EXPECT_EQ(boat->State()->Current(0)->Name(), "idle");
}

TEST_F(WorldHitTesterTest, HitsGoByRendererSortingThenDistance) {
  ASSERT_NE(map_, nullptr);
  // The boat stands behind the building yet sorts above it.
  EXPECT_EQ(Names(Tester()->HitsUnder({160, 160})), (std::vector<std::string>{"boat", "building"}));
  Child("boat")->GetComponent<WorldSkeleton>()->SetSortingLayerName("Map");
  // The boat now has the building's layer and order, so only the distance is left to decide.
  Child("boat")->GetComponent<WorldSkeleton>()->SetSortingOrder(2);  // alike: the nearer first
  EXPECT_EQ(Names(Tester()->HitsUnder({160, 160})), (std::vector<std::string>{"building", "boat"}));
  const auto hits = Tester()->HitsUnder({160, 160});
  // The building stands 10 in front of the camera, and pixel 160 at 80 pixels a unit is world x 2.
  EXPECT_NEAR(hits[0].distance, 10, 1e-4f);
  EXPECT_NEAR(hits[0].worldPosition.x, 2, 1e-4f);
  // The category is the value of the renderer's sorting layer, 2 for Map.
  EXPECT_EQ(hits[0].category, 2);
  // That pixel is world (7.5, 15), which no collider covers.
  EXPECT_TRUE(Tester()->HitsUnder({600, 1200}).empty());

  Child("boat")->GetComponent<BoxCollider>()->SetEnabled(false);
  // The boat is still drawn, but without an enabled collider it cannot be hit.
  EXPECT_EQ(Names(Tester()->HitsUnder({160, 160})), std::vector<std::string>{"building"});
  Tester()->SetEventMask(0);  // "Water" left out
  // A mask with no bits set matches no layer, so the building drops out as well.
  EXPECT_TRUE(Tester()->HitsUnder({160, 160}).empty());
}

TEST_F(WorldHitTesterTest, TapsReachPointerHandlersOnWorldObjects) {
  ASSERT_NE(map_, nullptr);
  Child("boat")->GetTransform().SetPosition({2, 2, -1});  // nearer and above: first by every rule
  auto* boat = Child("boat")->AddComponent<TapRecorder>();
  auto* building = Child("building")->AddComponent<TapRecorder>();
  EXPECT_EQ(Names(runtime().Service<EventSystem>().HitsUnder(Vector2{160, 160})),
            (std::vector<std::string>{"boat", "building"}));
  auto& injector = runtime().Service<InputInjector>();
  injector.Tap({160, 160});
  // The injected press and release are handled as frames run, so the calls are read only after a
  // few of them.
  Frames(3);
  EXPECT_EQ(boat->calls, (std::vector<std::string>{"boat down", "boat click"}));
  Child("boat")->GetComponent<BoxCollider>()->SetEnabled(false);
  injector.Tap({160, 160});
  Frames(3);
  // Just one pair is recorded although two taps were made: the first tap stopped at the boat and
  // did not pass through to the building.
  EXPECT_EQ(building->calls, (std::vector<std::string>{"building down", "building click"}));
  runtime().DestroyNow(Child("mapCamera"));
  // The tester went away with the camera object, so the event system has no source of world hits
  // left.
  EXPECT_TRUE(runtime().Service<EventSystem>().HitsUnder(Vector2{160, 160}).empty());
}

TEST_F(WorldHitTesterTest, InsideASortingGroupTheRendererDrawnOnTopTakesTheTap) {
  ASSERT_NE(map_, nullptr);
  // Both renderers sort as the group; inside it the farther boat (order 5) is drawn over the building.
  map_->AddComponent<SortingGroup>();
  auto* boatRenderer = Child("boat")->GetComponent<WorldSkeleton>();
  boatRenderer->SetSortingLayerName("Map");
  // Order 5 against the building's 1 decides inside the group, although the boat is farther away.
  boatRenderer->SetSortingOrder(5);
  Child("building")->GetComponent<SpriteRenderer>()->SetSortingOrder(1);
  auto* boat = Child("boat")->AddComponent<TapRecorder>();
  auto* building = Child("building")->AddComponent<TapRecorder>();

  const std::vector<std::string> topFirst{"boat", "building"};
  EXPECT_EQ(Names(Tester()->HitsUnder({160, 160})), topFirst);
  // The event system sorts hits as well, so its order is checked apart from the tester's; the two
  // must agree.
  EXPECT_EQ(Names(runtime().Service<EventSystem>().HitsUnder(Vector2{160, 160})), topFirst);
  runtime().Service<InputInjector>().Tap({160, 160});
  Frames(3);
  EXPECT_EQ(boat->calls, (std::vector<std::string>{"boat down", "boat click"}));
  // Only the top object gets the tap; the building is under the point but hears nothing.
  EXPECT_TRUE(building->calls.empty());
}

}  // namespace
}  // namespace engine
