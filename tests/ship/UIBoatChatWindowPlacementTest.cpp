// The ship's speech bubble over its crew figure: its height above the figure follows the ship's zoom, and
// a figure that goes takes the bubble down with it.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "port/Role.h"
#include "ship/UIBoatChatWindow.h"
#include "tests/ship/ShipSceneSupport.h"

namespace ship_scene_test {
namespace {

class UIBoatChatWindowPlacementTest : public ship_test::ShipTest {
 protected:
  ShipScene& scene = AddShipScene(world);

  UIBoatChatWindowPlacementTest() {
    OwnAndLoad({10001});
    data.boat().AddRoleToRoom(*data.boat().GetBoatRoom(0), 10001);
    view_ = &scene.SetUpView();
    engine::Object* root = runtime().CreateObject("UIBoatChatWindow");
    root->SetActive(false);
    engine::RectTransform::AddTo(*root);
    engine::Object* bubble = runtime().CreateObject("chatContent", root);
    engine::RectTransform::AddTo(*bubble);
    chat_ = root->AddComponent<tv::UIBoatChatWindow>();
    chat_->chatContent = bubble;
    chat_->chatText = bubble->AddComponent<engine::Text>();
    root->SetActive(true);
  }
  tv::BoatRole& Captain() { return *view_->boat->boatRoomManager->rooms[0]->boatRoles[0]; }
  tv::Role& Actor() { return *Captain().GetObject().GetComponent<tv::Role>(); }
  // The bubble's height above the figure's screen point.
  float Height() {
    const engine::Vector3 screen =
        view_->boatCamera->cameraBoat->WorldToScreenPoint(Captain().GetTransform().Position());
    return engine::RectTransform::Of(*chat_->chatContent)->LocalPosition().y - screen.y;
  }

  tv::BoatManager* view_ = nullptr;
  tv::UIBoatChatWindow* chat_ = nullptr;
};

TEST_F(UIBoatChatWindowPlacementTest, TheBubbleStandsHigherAboveItsFigureTheMoreTheShipIsZoomedIn) {
  chat_->SetContent(&Captain().GetObject(), &Actor(), "hello");
  EXPECT_TRUE(chat_->chatContent->IsActiveSelf());
  struct Case {
    float scale;
    float height;
  };
  for (const Case c : {Case{1.3f, 122}, Case{1.7f, 138}, Case{1.0f, 110}, Case{0.9f, 110}}) {
    view_->boat->boatScale->SetLocalScale({c.scale, c.scale, c.scale});
    Frames(1);
    EXPECT_NEAR(Height(), c.height, 1e-3f) << c.scale;
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*chat_->chatContent)->LocalPosition().z, 0);
  }
}

TEST_F(UIBoatChatWindowPlacementTest, ABubbleWhoseFigureIsDestroyedHidesAndFreesItself) {
  chat_->SetContent(&Captain().GetObject(), &Actor(), "hello");
  Frames(1);
  ASSERT_NE(chat_->GetOwner(), nullptr);
  view_->DestroyBoat();
  Frames(1);  // the figures go with the view at the end of the frame
  Frames(1);
  EXPECT_FALSE(chat_->chatContent->IsActiveSelf());
  EXPECT_EQ(chat_->GetOwner(), nullptr);
  EXPECT_EQ(chat_->targetGo, nullptr);
}

}  // namespace
}  // namespace ship_scene_test
