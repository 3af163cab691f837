// The dragged crew image of the crew assignment window: it follows the pointer while held and hands the
// crew id to the receiver under the pointer at the release.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "port/UIPortBuildingDispathRole.h"
#include "ship/BoatRoleDragHandler.h"
#include "ship/RegisterTypes.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/UtilUI.h"

namespace {

// Records what a dragged crew image tells its window and the receivers below it. Three fakes
// override the calls that matter and append to this one list, so their order across objects can be
// checked. The fixture empties the list and builds a window with two seats, two slots and the
// image; DragTo then plays a press, a hold and a release through injected input, and the test
// reads the list.
std::vector<std::string> drops;

class RecordingRoomWindow : public tv::UIFormationRoomWindow {
 public:
  void RemoveDragRole() override { drops.push_back("removed"); }
};
class RecordingSeat : public tv::UIFormationRoomRoleItem {
 public:
  void OnClickItem(int32_t roleId) override {
    drops.push_back(GetObject().Name() + " " + std::to_string(roleId));
  }
};
class RecordingSlot : public tv::UIPortBuildingDispathRole {
 public:
  void OnClickItem(int32_t roleId) override {
    drops.push_back(GetObject().Name() + " " + std::to_string(roleId));
  }
};

class BoatRoleDragHandlerTest : public ui_window_tests::WindowTest {
 protected:
  BoatRoleDragHandlerTest() {
    tv::ship::RegisterTypes();
    // The list is global and outlives a test, so each fixture starts by emptying it.
    drops.clear();
    windows.Boot();
    engine::Object* root = runtime().CreateObject(
        "UIFormationRoomWindow",
        &ui_window_tests::ui().GetWindowLayer(tv::EUIWindowLayer::Normal)->GetObject());
    engine::RectTransform* area = engine::RectTransform::AddTo(*root);
    area->SetSizeDelta({1080, 1920});
    window_ = root->AddComponent<RecordingRoomWindow>();
    for (int i = 0; i < 2; ++i) {
      // Each seat shares its centre with a slot, at x = -300 and x = 0. A release there lies over
      // both kinds, so the window's dispatch type has to decide between them. At 200 wide,
      // neighbours leave a gap of 100 and cannot be confused.
      window_->roleItems.emplace_back(
          Receiver<RecordingSeat>(*root, "seat" + std::to_string(i), -300.0f + i * 300));
      window_->buildingRoleItems.emplace_back(
          Receiver<RecordingSlot>(*root, "slot" + std::to_string(i), -300.0f + i * 300));
    }
    engine::Object* image = runtime().CreateObject("dragRole", root);
    drag_ = image->AddComponent<tv::BoatRoleDragHandler>();
    drag_->parent = area;
    drag_->rect = engine::RectTransform::AddTo(*image);
    Frames(1);
  }
  // A receiver with a graphic of 200 × 200 at (x, 0) of the window; the seats and the slots overlap.
  template <class T>
  T* Receiver(engine::Object& root, const std::string& name, float x) {
    engine::Object* object = runtime().CreateObject(name, &root);
    engine::RectTransform* rect = engine::RectTransform::AddTo(*object);
    rect->SetSizeDelta({200, 200});
    rect->SetAnchoredPosition({x, 0});
    // The pointer's hit test needs a graphic that accepts raycasts on the receiver; without one
    // the release would find nothing.
    object->AddComponent<engine::Image>()->SetRaycastTarget(true);
    return object->AddComponent<T>();
  }
  engine::Vector2 ScreenOf(const tv::UIFormationRoomRoleItem& item) {
    return engine::RectMath::WorldToScreenPoint(
        nullptr, tv::UtilUI::GetUICenterWorldPosition(*engine::RectTransform::Of(item.GetObject())));
  }
  // Presses at `from`, holds while moving to `to`, and releases there.
  void DragTo(engine::Vector2 from, engine::Vector2 to) {
    engine::InputInjector input(runtime());
    input.Press(0, from);
    Frames(1);
    // Init runs while the pointer is already down, and each input step gets its own frame so that
    // press, move and release are not merged.
    drag_->Init(10002, *window_);
    input.Move(0, to);
    Frames(1);
    input.Release(0);
    Frames(1);
  }

  RecordingRoomWindow* window_ = nullptr;
  tv::BoatRoleDragHandler* drag_ = nullptr;
};

TEST_F(BoatRoleDragHandlerTest, TheReleaseHandsTheCrewIdToTheFirstSeatHitAndOverNothingToNoOne) {
  const engine::Vector2 second = ScreenOf(*window_->roleItems[1]);
  DragTo(ScreenOf(*window_->roleItems[0]), second);
  // The window is told to remove the image before the seat gets the id. The next case shows that
  // the removal also happens when no receiver is hit.
  EXPECT_THAT(drops, testing::ElementsAre("removed", "seat1 10002"));
  EXPECT_EQ(drag_->modelOffset, (engine::Vector2{0, 100}));

  drops.clear();
  DragTo(second, {5, 5});
  EXPECT_THAT(drops, testing::ElementsAre("removed")) << "over no seat";

  drops.clear();
  // The release point lies over seat0 as well as slot0. With this dispatch type only the slot may
  // answer.
  window_->roleDispathType = tv::ERoleDispatchType::PortBuilding;
  DragTo(second, ScreenOf(*window_->roleItems[0]));
  EXPECT_THAT(drops, testing::ElementsAre("removed", "slot0 10002")) << "the building panel's slot";
}

}  // namespace
