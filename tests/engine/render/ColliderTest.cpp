#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/PolygonCollider.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

struct PointCase {
  Vector2 point;
  bool inside;
};

class ColliderTest : public testing_support::EngineTest {};

// Points on the boundary count as inside, so a tap on a shared edge takes both buildings.
TEST_F(ColliderTest, BoxContainsItsInsideAndEdgesAfterTheTransform) {
  Object* object = runtime().CreateObject("icon");
  object->GetTransform().SetPosition({10, 10, 5});
  object->GetTransform().SetLocalScale({2, 2, 1});
  BoxCollider* box = object->AddComponent<BoxCollider>();
  box->SetSize({2, 1});
  box->SetOffset({1, 0});  // local box x in [0, 2], y in [-0.5, 0.5] -> world x in [10, 14], y in [9, 11]
  for (const PointCase& c :
       {PointCase{{12, 10}, true}, PointCase{{10, 10}, true}, PointCase{{14, 11}, true},
        PointCase{{14.01f, 10}, false}, PointCase{{9.99f, 10}, false}, PointCase{{12, 8.9f}, false}})
    EXPECT_EQ(box->Contains(c.point), c.inside) << c.point;
  object->GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
  EXPECT_FALSE(box->Contains({13, 10}));
  EXPECT_TRUE(box->Contains(ToVector2(object->GetTransform().LocalToWorld({1.5f, 0.4f, 0}))));
  object->GetTransform().SetLocalScale({0, 1, 1});  // squashed flat: nothing inside
  EXPECT_FALSE(box->Contains({10, 10}));
}

TEST_F(ColliderTest, PolygonUsesEvenOddWithEdgesAndCornersInside) {
  Object* object = runtime().CreateObject("building");
  object->GetTransform().SetPosition({1, 1, 0});
  PolygonCollider* polygon = object->AddComponent<PolygonCollider>();
  // A "U": the notch between x 1 and 2 above y 1 is outside.
  polygon->SetPoints({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  for (const PointCase& c : {PointCase{{1.5f, 1.5f}, true},   // local (0.5, 0.5)
                             PointCase{{2.5f, 2.5f}, false},  // the notch
                             PointCase{{3, 2}, true},         // the notch's corner (2, 1)
                             PointCase{{1, 1}, true},         // a corner
                             PointCase{{4, 3}, true},         // the corner (3, 2)
                             PointCase{{2.5f, 2}, true},      // on the notch's floor
                             PointCase{{4.01f, 2}, false}, PointCase{{0.5f, 0.5f}, false}})
    EXPECT_EQ(polygon->Contains(c.point), c.inside) << c.point;
  polygon->SetOffset({-1, -1});
  EXPECT_TRUE(polygon->Contains({0.5f, 0.5f}));

  polygon->SetPoints({{0, 0}, {2, 0}});  // a segment: only its points
  EXPECT_TRUE(polygon->Contains({0, 0}));
  EXPECT_FALSE(polygon->Contains({0, 0.5f}));
  polygon->SetPoints({});
  EXPECT_FALSE(polygon->Contains({0, 0}));
}

}  // namespace
}  // namespace engine
