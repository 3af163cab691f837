/*
 * Checks what renderers share: world bounds, materials with their copies and overrides, and the
 * key that decides drawing order. The fixture points the asset store at the motion fixtures, and
 * each test builds its own objects. Materials resolve in steps: an override wins over the
 * renderer's material, which is the shared one until a renderer asks for its own copy. Sorting
 * compares the enclosing group's values first and the renderer's own values after them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Falls back to the working directory when the variable is unset, so the test must then run from
// the source root.
std::string MotionFixtures() {
  const char* root = std::getenv("TV_SOURCE_DIR");
  return (root ? std::string(root) : std::string(".")) + "/tests/fixtures/motion";
}

class RendererTest : public testing_support::EngineTest {
 protected:
  RendererTest() { runtime().Service<AssetStore>().SetRoot(MotionFixtures()); }

  SpriteRenderer* MakeSprite(const std::string& name, Object* parent = nullptr) {
    return runtime().CreateObject(name, parent)->AddComponent<SpriteRenderer>();
  }
  // Makes a new material on each call, so a change in one test cannot leak into another.
  static std::shared_ptr<Material> Sea() {
    MaterialProperties properties;
    properties.colors["_MainColor"] = Color::Blue();
    properties.floats["_Speed"] = 2;
    return std::make_shared<Material>("sea", "Scenery/Sea", nullptr, properties);
  }
};

TEST_F(RendererTest, SpriteBoundsAreItsRectangleInUnitsPlacedByThePivotThenTransformed) {
  auto texture = std::make_shared<Texture>("boat", 400, 400);
  SpriteRenderer* boat = MakeSprite("boat");
  // The pivot at a quarter of the width and at the bottom places the local rectangle at x -0.5 to
  // 1.5 and y 0 to 1.
  boat->SetSprite(Sprite::Cut(texture, {0, 0, 160, 80}, {0.25f, 0}, 80));  // 2 x 1 units
  boat->GetTransform().SetPosition({10, 5, 1});
  boat->GetTransform().SetLocalScale({2, 3, 1});
  Bounds bounds = boat->WorldBounds();
  // Scale comes before position: x is 10 + 2 * -0.5 = 9 to 10 + 2 * 1.5 = 13, and y is 5 to 5 + 3
  // * 1 = 8.
  EXPECT_EQ(bounds.Min(), (Vector3{9, 5, 1}));
  EXPECT_EQ(bounds.Max(), (Vector3{13, 8, 1}));
  boat->SetFlipX(true);  // mirrored about the pivot
  boat->SetFlipY(true);
  bounds = boat->WorldBounds();
  // Flipping turns local x into -1.5 to 0.5 and y into -1 to 0, so the box moves rather than
  // staying in place.
  EXPECT_EQ(bounds.Min(), (Vector3{7, 2, 1}));
  EXPECT_EQ(bounds.Max(), (Vector3{11, 5, 1}));
  boat->SetSprite(nullptr);
  // With no sprite the bounds shrink to a point at the object's position.
  EXPECT_EQ(boat->WorldBounds().Size(), Vector3::Zero());
  EXPECT_EQ(boat->WorldBounds().center, (Vector3{10, 5, 1}));

  MeshRenderer* sea = runtime().CreateObject("sea")->AddComponent<MeshRenderer>();
  sea->SetLocalBounds({{0, 0, 0}, {1, 2, 0}});
  sea->GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
  // A quarter turn swaps the half extents 1 and 2.
  EXPECT_NEAR(sea->WorldBounds().extents.x, 2, 1e-5f);
  EXPECT_NEAR(sea->WorldBounds().extents.y, 1, 1e-5f);
}

TEST_F(RendererTest, OwnMaterialIsCopiedOnFirstUseAndNeverReachesTheSharedOne) {
  auto shared = Sea();
  SpriteRenderer* a = MakeSprite("a");
  SpriteRenderer* b = MakeSprite("b");
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  EXPECT_FALSE(a->HasOwnMaterial());
  Material* own = a->GetMaterial();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared.get());
  EXPECT_NE(own->InstanceId(), shared->InstanceId());
  EXPECT_EQ(a->GetMaterial(), own);  // made once
  // Once the copy exists, the shared getter returns it too, so both getters agree on what is
  // drawn.
  EXPECT_EQ(a->SharedMaterial().get(), own);
  own->SetColor("_MainColor", Color::Red());
  EXPECT_EQ(shared->GetColor("_MainColor"), Color::Blue());
  EXPECT_EQ(b->SharedMaterial(), shared);
  EXPECT_EQ(a->EffectiveColor("_MainColor"), Color::Red());

  b->SetColorOverride("_MainColor", Color::Green());
  b->SetFloatOverride("_Speed", 5);
  EXPECT_EQ(b->EffectiveColor("_MainColor"), Color::Green());
  EXPECT_EQ(b->EffectiveFloat("_Speed"), 5);
  EXPECT_FALSE(b->HasOwnMaterial());  // overrides copy nothing
  b->ClearOverrides();
  // With the override gone the value comes from the material again, which holds 2.
  EXPECT_EQ(b->EffectiveFloat("_Speed"), 2);
  a->SetSharedMaterial(shared);  // a new shared material drops the own copy
  EXPECT_FALSE(a->HasOwnMaterial());
  // With no material there is nothing to copy, so the result is null.
  EXPECT_EQ(MakeSprite("none")->GetMaterial(), nullptr);
}

TEST_F(RendererTest, SortsByProjectLayerThenOrderAndSortingGroupsAsOne) {
  SpriteRenderer* sea = MakeSprite("sea");
  sea->SetSortingLayerName("Map");
  sea->SetSortingOrder(100);
  Object* crew = runtime().CreateObject("crew");
  SortingGroup* group = crew->AddComponent<SortingGroup>();
  group->SetSortingLayerName("Role");
  group->SetSortingOrder(-5);
  SpriteRenderer* body = MakeSprite("body", crew);
  body->SetSortingLayerName("Background");
  body->SetSortingOrder(7);
  SpriteRenderer* hat = MakeSprite("hat", crew);
  // The hat keeps its default layer, whose value is 1.
  hat->SetSortingOrder(8);

  EXPECT_EQ(sea->SortingLayerValue(), 2);
  // The key is group layer, group order, own layer, own order; a renderer outside a group repeats
  // its own pair.
  EXPECT_EQ(sea->EffectiveSortKey(), (SortKey{2, 100, 2, 100}));
  EXPECT_EQ(body->EffectiveSortKey(), (SortKey{3, -5, 0, 7}));
  // Layer 3 beats layer 2 before the orders -5 and 100 are looked at.
  EXPECT_GT(body->EffectiveSortKey(), sea->EffectiveSortKey());  // the group's layer wins
  EXPECT_GT(hat->EffectiveSortKey(), body->EffectiveSortKey());  // inside the group: Default above Background
  group->SetEnabled(false);
  // A disabled group no longer counts, so the body falls back to its own layer 0 and order 7.
  EXPECT_EQ(body->EffectiveSortKey(), (SortKey{0, 7, 0, 7}));

  sea->SetSortingLayerName("Nowhere");
  EXPECT_EQ(sea->SortingLayerValue(), 1);  // as Default
  // Asked a second time on purpose: the count below shows that the warning is logged once, not at
  // each read.
  EXPECT_EQ(sea->SortingLayerValue(), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log().Contains(LogLevel::Warning,
                             "Sorting layer 'Nowhere' is not in the project settings; it sorts as Default"));
}

}  // namespace
}  // namespace engine
