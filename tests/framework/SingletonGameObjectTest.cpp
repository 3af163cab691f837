/*
 * Follows the static instance pointer of tv::SingletonGameObject as objects carrying the component
 * are created and destroyed in a test world. The latest component made takes the pointer, and only
 * the destruction of that component's object or ImmediateDestroy clears it here. SceneStarter is
 * checked as a concrete singleton.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "framework/SceneStarter.h"
#include "framework/SingletonGameObject.h"
#include "support/TestWorld.h"

namespace {

class Solo : public tv::SingletonGameObject<Solo> {};

class SingletonGameObjectTest : public testing_support::WorldTest {
 protected:
  Solo* Make(const char* name) { return runtime().CreateObject(name)->AddComponent<Solo>(); }
};

TEST_F(SingletonGameObjectTest, NewestObjectIsTheInstanceUntilItIsDestroyed) {
  EXPECT_EQ(Solo::Get(), nullptr);
  Solo* first = Make("first");
  EXPECT_EQ(Solo::instance, first);
  Solo* second = Make("second");
  EXPECT_EQ(Solo::Get(), second) << "a newer object replaces the instance unchecked";

  runtime().DestroyNow(&first->GetObject());
  EXPECT_EQ(Solo::instance, second) << "the older object's destruction leaves the newer instance";

  // Destroy is deferred: the object and the pointer last until the next frame has run, unlike with
  // DestroyNow above.
  runtime().Destroy(&second->GetObject());
  EXPECT_EQ(Solo::instance, second);
  Frames(1);
  EXPECT_EQ(Solo::instance, nullptr);
}

TEST_F(SingletonGameObjectTest, ImmediateDestroyOnlyForgetsTheInstance) {
  Solo* solo = Make("solo");
  Solo::ImmediateDestroy();
  EXPECT_EQ(Solo::instance, nullptr);
  // The pointer is gone, yet the object and its component still live in the world.
  EXPECT_EQ(runtime().FindObject("solo"), &solo->GetObject());
  EXPECT_EQ(solo->GetObject().GetComponent<Solo>(), solo);
}

TEST_F(SingletonGameObjectTest, SceneStarterOnlyRegistersItself) {
  // Checked at compile time, so a changed enumerator value stops the build.
  static_assert(static_cast<int>(tv::EDomain::Null) == -1 && static_cast<int>(tv::EDomain::Login) == 1 &&
                static_cast<int>(tv::EDomain::Lobby) == 2 && static_cast<int>(tv::EDomain::Game) == 3 &&
                static_cast<int>(tv::EDomain::Battle) == 4);
  auto* starter = runtime().CreateObject("Starter")->AddComponent<tv::SceneStarter>();
  EXPECT_EQ(tv::SceneStarter::instance, starter);
  EXPECT_EQ(starter->domain, tv::EDomain::Login);
}

}  // namespace
