/*
 * Checks pointer handling from hit testing to delivery: which objects lie under a point and in
 * what order, and which handlers then receive enter, down, up, click and exit. Injected input
 * takes effect as frames run, and small recording components append to one shared list, so a test
 * can compare the whole sequence of calls. Hits can also be queried directly, without input.
 * Several tests change the tree between or during events, by reordering, hiding or destroying
 * objects, to pin down what delivery does then. The fixture's screen is 1000 by 500, so (500, 250)
 * is the canvas centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasHitTester.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::EventSystem;
using engine::Object;
using engine::PointerEvent;
using engine::Vector2;

// Shared by the recording components and the tests. It outlives each fixture, so the fixture's
// constructor clears it; otherwise entries from an earlier test would appear in the next one's
// sequence.
std::vector<std::string> events;

// Records every pointer event it gets as "name.Kind".
class Recorder : public engine::Behaviour,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler {
 public:
  void OnPointerDown(PointerEvent&) override { Note("Down"); }
  void OnPointerUp(PointerEvent&) override { Note("Up"); }
  void OnPointerClick(PointerEvent&) override { Note("Click"); }
  void OnPointerEnter(PointerEvent&) override { Note("Enter"); }
  void OnPointerExit(PointerEvent&) override { Note("Exit"); }

 private:
  void Note(const char* kind) { events.push_back(GetObject().Name() + "." + kind); }
};

// Leaves out the down handler on purpose of the press tests: an object with this component can be
// pressed only by virtue of handling clicks.
class ClickOnly : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent&) override { events.push_back(GetObject().Name() + ".Click"); }
};

// Destroys its own object at once when pressed.
class SelfDestroyer : public engine::Behaviour,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler {
 public:
  void OnPointerDown(PointerEvent&) override {
    events.push_back("destroying");
    // This stays the last statement, because the component may no longer exist once the call
    // returns. The entry is recorded beforehand for the same reason.
    GetRuntime().DestroyNow(&GetObject());
  }
  void OnPointerUp(PointerEvent&) override { events.push_back("up after destroy"); }
};

// A label that takes clicks for itself, as a link label does.
class LinkLabel : public engine::Text, public engine::PointerClickHandler {
 public:
  Vector2 clickedAt;
  void OnPointerClick(PointerEvent& e) override {
    // Uses the projector of the press to turn the screen position into the label's local space,
    // where the origin is the pivot.
    engine::RectMath::ScreenPointToLocalPoint(*GetRectTransform(), e.position, e.PressProjector(), clickedAt);
    events.push_back("link");
  }
};

// A hit tester outside any canvas that reports one object everywhere.
class EverywhereTester : public engine::HitTester {
 public:
  Object* target = nullptr;
  void Raycast(const PointerEvent& pointer, std::vector<engine::PointerHit>& hits) const override {
    engine::PointerHit hit;
    hit.object = target;
    hit.category = 2;
    hit.screenPosition = pointer.position;
    hits.push_back(hit);
  }
  engine::Projector* EventProjector() const override { return nullptr; }
};

class EventSystemTest : public ui_tests::UiTest {
 protected:
  EventSystemTest() { events.clear(); }
  EventSystem& Events() { return runtime().Service<EventSystem>(); }
  // Keeps the order in which the hits are returned, so comparing the lists checks sorting as well
  // as membership. A hit without an object shows as "?" instead of being dereferenced.
  std::vector<std::string> Names(Vector2 at) {
    std::vector<std::string> out;
    for (const auto& hit : Events().HitsUnder(at)) out.push_back(hit.object ? hit.object->Name() : "?");
    return out;
  }
  // Two frames carry the tap through to its release and the final exit, so a test can compare the
  // complete sequence straight after the call.
  void Tap(Vector2 at) {
    Inject().Tap(at);
    Frames(2);
  }
};

// The three boxes share a centre and differ in size, so the centre point hits them all and order
// alone is tested. The higher canvas wins by its sorting order; within a canvas, the later sibling
// is in front.
TEST_F(EventSystemTest, HitsRunFrontToBack) {
  engine::Canvas* low = MakeCanvas("Low");
  engine::Canvas* high = MakeCanvas("High");
  high->SetSortingOrder(5);
  MakeGraphic(&low->GetObject(), "LowBack", {200, 200});
  MakeGraphic(&low->GetObject(), "LowFront", {100, 100});
  MakeGraphic(&high->GetObject(), "HighBox", {50, 50});
  EXPECT_EQ(Names({500, 250}), (std::vector<std::string>{"HighBox", "LowFront", "LowBack"}));
  // x = 450 lies exactly on the left edge of the 100-wide LowFront (450 to 550) and outside the
  // 50-wide HighBox (475 to 525).
  EXPECT_EQ(Names({450, 250}), (std::vector<std::string>{"LowFront", "LowBack"}));  // the edge counts

  // Child order decides at once.
  engine::RectTransform::Of(*runtime().FindObject("Low/LowBack"))->MoveToLast();
  EXPECT_EQ(Names({500, 250}), (std::vector<std::string>{"HighBox", "LowBack", "LowFront"}));

  // One canvas's tester alone.
  const auto alone = low->GetObject().GetComponent<engine::CanvasHitTester>()->HitsUnder(Vector2{500, 250});
  ASSERT_EQ(alone.size(), 2u);
  EXPECT_EQ(alone[0].object->Name(), "LowBack");

  // Overlays come before camera canvases, and those before other testers.
  auto* camera = runtime().CreateObject("Camera")->AddComponent<ui_tests::TestProjector>();
  engine::Canvas* world = MakeCanvas("CameraCanvas");
  world->SetRenderMode(engine::RenderMode::Camera);
  world->SetWorldCamera(camera);
  world->SetPlaneDistance(10);
  // Far above the overlay orders in use, 0 by default and 5, to show that the kind of canvas is
  // compared before its sorting order.
  world->SetSortingOrder(100);
  MakeStretched(&world->GetObject(), "CameraFill")->GetObject().AddComponent<engine::Graphic>();
  EverywhereTester other;
  other.target = runtime().CreateObject("WorldThing");
  // The tester is a local, so it has to be unregistered before the test ends, or the event system
  // would keep a dangling reference. The check in between is an EXPECT, which lets the removal run
  // even when it fails.
  Events().AddHitTester(other);
  EXPECT_EQ(Names({500, 250}),
            (std::vector<std::string>{"HighBox", "LowBack", "LowFront", "CameraFill", "WorldThing"}));
  Events().RemoveHitTester(other);
}

// Takes one box that can be hit and switches off one condition at a time, restoring it before the
// next, so each empty result has a single cause. The panel itself has no graphic and so does not
// show up in the hits.
TEST_F(EventSystemTest, OnlyLiveUnblockedUnclippedTargetsAreHit) {
  engine::Canvas* canvas = MakeCanvas();
  auto* panel = MakeRect(&canvas->GetObject(), "Panel", {100, 100});
  auto* box = MakeGraphic(&panel->GetObject(), "Box", {60, 60});
  const Vector2 centre{500, 250};
  ASSERT_EQ(Names(centre), (std::vector<std::string>{"Box"}));

  box->SetRaycastTarget(false);
  EXPECT_TRUE(Names(centre).empty());
  box->SetRaycastTarget(true);
  box->SetEnabled(false);
  EXPECT_TRUE(Names(centre).empty());
  box->SetEnabled(true);

  auto* group = panel->GetObject().AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_TRUE(Names(centre).empty());
  auto* inner = box->GetObject().AddComponent<engine::CanvasGroup>();
  // Ignoring parent groups cuts the box off from the panel's group, so the panel's refusal of
  // raycasts no longer reaches it.
  inner->SetIgnoreParentGroups(true);
  EXPECT_EQ(Names(centre), (std::vector<std::string>{"Box"}));
  // This destroys the whole box, since the inner group sits on the box's object; the next line
  // removes just the group component from the panel. The old box pointer must not be used until it
  // is reassigned below.
  runtime().DestroyNow(&inner->GetObject());
  runtime().DestroyNow(group);

  // A clip on the panel: the box sticks out to the right of a 20-wide clip.
  box = MakeGraphic(&panel->GetObject(), "Box2", {60, 60});
  panel->SetSizeDelta({20, 100});
  panel->GetObject().AddComponent<engine::RectClip>();
  EXPECT_EQ(Names(centre), (std::vector<std::string>{"Box2"}));
  // The box covers x 470 to 530 and the clip 490 to 510, so 520 is on the box but clipped away.
  // Partial overlap still counts as visible; once moved by 200, the box covers 670 to 730 and
  // nothing of it is left inside the clip.
  EXPECT_TRUE(Names({520, 250}).empty());
  EXPECT_TRUE(box->IsVisibleThroughClips());
  engine::RectTransform::Of(box->GetObject())->SetAnchoredPosition({200, 0});
  EXPECT_FALSE(box->IsVisibleThroughClips());

  // A destroyed canvas takes its tester with it.
  runtime().DestroyNow(&canvas->GetObject());
  EXPECT_TRUE(Names(centre).empty());
}

// The icon is the front hit at the centre, yet the events carry the button's name, because
// delivery climbs from the hit object to the nearest ancestor that handles the event. Enter comes
// before down, and exit follows the click once the finger has lifted.
TEST_F(EventSystemTest, TapDeliversDownUpAndClickToTheNearestHandlers) {
  engine::Canvas* canvas = MakeCanvas();
  auto* button = MakeGraphic(&canvas->GetObject(), "Button", {100, 100});
  button->GetObject().AddComponent<Recorder>();
  MakeGraphic(&button->GetObject(), "Icon", {20, 20});  // no handler of its own: the button's receive
  Tap({500, 250});
  EXPECT_EQ(events, (std::vector<std::string>{"Button.Enter", "Button.Down", "Button.Up", "Button.Click",
                                              "Button.Exit"}));

  // A click handler alone becomes the press target.
  events.clear();
  auto* clickable = MakeGraphic(&canvas->GetObject(), "Clickable", {40, 40}, {300, 0});
  clickable->GetObject().AddComponent<ClickOnly>();
  Tap({800, 250});
  EXPECT_EQ(events, (std::vector<std::string>{"Clickable.Click"}));
}

// Up goes to the object that took the press, even though the pointer is over another one by then.
// A click would need press and release on the same target, so neither object gets one. A frame
// runs after each injected step so that the move is seen before the release.
TEST_F(EventSystemTest, ReleasingOffThePressTargetGivesUpButNoClick) {
  engine::Canvas* canvas = MakeCanvas();
  MakeGraphic(&canvas->GetObject(), "Button", {100, 100})->GetObject().AddComponent<Recorder>();
  MakeGraphic(&canvas->GetObject(), "Other", {100, 100}, {300, 0})->GetObject().AddComponent<Recorder>();
  Inject().Press(0, {500, 250});
  Frames(1);
  Inject().Move(0, {800, 250});  // well past the drag threshold, but nothing here drags
  Frames(1);
  Inject().Release(0);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Button.Enter", "Button.Down", "Button.Exit", "Other.Enter",
                                              "Button.Up", "Other.Exit"}));
}

TEST_F(EventSystemTest, DragOnAButtonInsideAScrollRectScrollsWithoutAClick) {
  engine::Canvas* canvas = MakeCanvas();
  auto* view = MakeRect(&canvas->GetObject(), "View", {200, 200});
  // Gives the view something to hit where the button is not under the pointer, so a drag can also
  // start on the bare view.
  view->GetObject().AddComponent<engine::Graphic>();
  auto* scroll = view->GetObject().AddComponent<engine::ScrollRect>();
  auto* content = MakeRect(&view->GetObject(), "Content", {200, 1000});
  // Anchored and pivoted at the top edge, the content has position 0 when scrolled to the top, and
  // a positive y means scrolled down. The size is set after the anchors because it is relative to
  // them: 0 means the view's full width.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 1000});
  content->SetAnchoredPosition({0, 0});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  auto* button = MakeGraphic(&content->GetObject(), "Button", {100, 50}, {0, -100});
  // Moving the anchors to the top makes the -100 offset count down from the content's top edge
  // rather than from its centre.
  button->GetRectTransform()->SetAnchorMin({0.5f, 1});
  button->GetRectTransform()->SetAnchorMax({0.5f, 1});
  button->GetObject().AddComponent<Recorder>();
  bool clicked = false;
  auto* control = button->GetObject().AddComponent<engine::Button>();
  control->onClick.Add([&] { clicked = true; });
  std::vector<float> moves;
  scroll->onValueChanged.Add([&](Vector2 p) { moves.push_back(p.y); });

  // The button's centre is 100 below the view's top edge (350): screen y 250. The drag begins after
  // the first 20-pixel step; from there the content follows the pointer.
  Inject().Drag({500, 250}, {500, 310}, 3);
  Frames(5);
  EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 40}));
  EXPECT_FALSE(clicked);
  EXPECT_EQ(events, (std::vector<std::string>{"Button.Enter", "Button.Down", "Button.Up", "Button.Exit"}));
  ASSERT_FALSE(moves.empty());
  // The scrollable length is 1000 - 200 = 800, and the normalized position is 1 at the top, so 40
  // units down reads 0.95.
  EXPECT_FLOAT_EQ(moves.back(), 1 - 40.0f / 800);
  EXPECT_FALSE(scroll->IsDragging());

  // Dragging further down than the top is clamped.
  Inject().Drag({500, 250}, {500, 100}, 2);
  Frames(4);
  EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsOwnObject) {
  engine::Canvas* canvas = MakeCanvas();
  auto* doomed = MakeGraphic(&canvas->GetObject(), "Doomed", {100, 100});
  // Added ahead of the recorder, so the object is already gone when the recorder's turn for the
  // down event would come. No up, click or exit may follow for the dead object, hence just two
  // entries.
  doomed->GetObject().AddComponent<SelfDestroyer>();
  doomed->GetObject().AddComponent<Recorder>();
  Tap({500, 250});
  EXPECT_EQ(events, (std::vector<std::string>{"Doomed.Enter", "destroying"}));
  EXPECT_EQ(runtime().FindObject("Canvas/Doomed"), nullptr);
}

// The popup starts behind the opener at the same place, and the opener's click brings it to the
// front while the tap is still being handled. The first tap must leave no trace on the popup; the
// second finds it in front and delivers the full sequence to it.
TEST_F(EventSystemTest, AnObjectShownDuringDeliveryWaitsForTheNextEvent) {
  engine::Canvas* canvas = MakeCanvas();
  auto* popup = MakeGraphic(&canvas->GetObject(), "Popup", {100, 100});
  popup->GetObject().AddComponent<Recorder>();
  popup->GetObject().SetActive(false);
  auto* opener =
      MakeGraphic(&canvas->GetObject(), "Opener", {100, 100})->GetObject().AddComponent<engine::Button>();
  opener->onClick.Add([&] {
    popup->GetObject().SetActive(true);
    popup->GetRectTransform()->MoveToLast();
  });
  Tap({500, 250});
  EXPECT_TRUE(events.empty());
  Tap({500, 250});
  EXPECT_EQ(events,
            (std::vector<std::string>{"Popup.Enter", "Popup.Down", "Popup.Up", "Popup.Click", "Popup.Exit"}));
}

// Works on bare objects without a canvas or hits. The search climbs from the given object and
// returns the one that handled the event, or null when none does or the start is null. A disabled
// handler is passed over, as the last check shows.
TEST_F(EventSystemTest, SendToNearestFindsTheHandlerAboveAndSaysWhichItWas) {
  Object* parent = runtime().CreateObject("Parent");
  parent->AddComponent<ClickOnly>();
  Object* child = runtime().CreateObject("Child", parent);
  PointerEvent event;
  EXPECT_EQ(EventSystem::SendToNearest<engine::PointerClickHandler>(child, event), parent);
  EXPECT_EQ(events, (std::vector<std::string>{"Parent.Click"}));
  EXPECT_EQ(EventSystem::SendToNearest<engine::PointerDownHandler>(child, event), nullptr);
  EXPECT_EQ(EventSystem::SendToNearest<engine::PointerClickHandler>(nullptr, event), nullptr);
  parent->GetComponent<ClickOnly>()->SetEnabled(false);
  EXPECT_EQ(EventSystem::NearestHandler<engine::PointerClickHandler>(child), nullptr);
}

TEST_F(EventSystemTest, ALabelCanTakeItsOwnClicks) {
  engine::Canvas* canvas = MakeCanvas();
  auto* label = MakeGraphic<LinkLabel>(&canvas->GetObject(), "Label", {200, 40});
  Tap({450, 260});
  EXPECT_EQ(events, (std::vector<std::string>{"link"}));
  // The label is centred at (500, 250), so a tap at (450, 260) is 50 to the left and 10 up in its
  // local space.
  EXPECT_EQ(label->clickedAt, (Vector2{-50, 10}));
}

// Finger 0 is on the panel, which covers x 450 to 550 and y 200 to 300; finger 1 is down but
// outside it, and finger 2 was not pressed at all, which also reads as false. Being over the
// interface does not require a handler: the panel counts although the press found no target.
TEST_F(EventSystemTest, IsOverInterfaceAsksAboutAFingerThatIsDown) {
  engine::Canvas* canvas = MakeCanvas();
  MakeGraphic(&canvas->GetObject(), "Panel", {100, 100});
  Inject().Press(0, {500, 250});
  Inject().Press(1, {10, 10});
  Frames(1);
  EXPECT_TRUE(Events().IsOverInterface(0));
  EXPECT_FALSE(Events().IsOverInterface(1));
  EXPECT_FALSE(Events().IsOverInterface(2));
  // Asserted rather than expected, because the next line dereferences the pointer.
  ASSERT_NE(Events().Pointer(0), nullptr);
  EXPECT_EQ(Events().Pointer(0)->pointerPress, nullptr);  // nothing there handles a press
}

}  // namespace
