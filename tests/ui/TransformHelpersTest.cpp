// The layout and transform helpers: child searches, reparenting with a reset, re-activation, child
// destruction, scrolling to an element, the world centre of a rectangle and opening addresses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "ui/MonoExtension.h"
#include "ui/RectTransformExtension.h"
#include "ui/TransformEx.h"
#include "ui/UtilUI.h"

namespace ui_window_tests {
namespace {

using engine::KeepWorld;
using engine::Object;
using engine::Transform;
using engine::Vector3;
using tv::MonoExtension;
using tv::TransformEx;

// Shared by the HookNotes components in this program. It outlives single tests, so the fixture
// clears it, and a test clears it again just before the step whose hooks it wants to compare.
std::vector<std::string> notes;

// Notes its enable, disable and destroy hooks as "<object>.<hook>".
class HookNotes : public engine::Behaviour {
 protected:
  void OnEnable() override { notes.push_back(GetObject().Name() + ".OnEnable"); }
  void OnDisable() override { notes.push_back(GetObject().Name() + ".OnDisable"); }
  void OnDestroy() override { notes.push_back(GetObject().Name() + ".OnDestroy"); }
};

// Clears its parent's children from its own update and then goes on using itself.
class ClearsItsSiblings : public engine::Behaviour {
 public:
  // Written after the component's own object was among the cleared children, so the increment
  // would touch released memory if the clearing freed objects during the update.
  int updatesAfterClearing = 0;

 protected:
  // The component must sit on an object with a parent, because Parent() is dereferenced without a
  // check.
  void Update() override {
    TransformEx::DestroyChildrenImmediately(*GetTransform().Parent());
    ++updatesAfterClearing;
  }
};

// Builds the path from the leaf upwards by prepending parent names: "Icon", then "Title/Icon",
// then "Header/Title/Icon", then "Window/Header/Title/Icon". Null becomes "(none)", so a failed
// search can stand in the same expectation table as a hit.
std::string PathOf(const Transform* transform) {
  if (!transform) return "(none)";
  std::string path = transform->GetObject().Name();
  for (const Transform* p = transform->Parent(); p; p = p->Parent())
    path = p->GetObject().Name() + "/" + path;
  return path;
}

// Compares each axis within 0.001, since reparenting and space conversion go through float
// arithmetic that need not give exact values.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class TransformHelpersTest : public testing_support::EngineTest {
 protected:
  // The UI types are registered before a test body creates UI objects, and notes left by an
  // earlier test in the same process are dropped.
  TransformHelpersTest() {
    engine::RegisterUiTypes();
    notes.clear();
  }

  Object* Make(const std::string& name, Object* parent = nullptr) {
    return runtime().CreateObject(name, parent);
  }
  // Use this rather than Make where a RectTransform is needed: the tests dereference
  // RectTransform::Of on these objects without checking it.
  Object* MakeUI(const std::string& name, Object* parent = nullptr) {
    return engine::CreateUIObject(runtime(), name, parent);
  }

  // Window/{Header/Title/{Icon, Label}, Title/Label, Item_Icon}
  Object* Tree() {
    // Creation order is child order, and the searches depend on it. Header comes before the
    // first-level Title, so a depth-first walk meets the deep Icon and Label first. Title and
    // Label each occur twice on purpose, to make the choice between matches visible.
    Object* window = Make("Window");
    Object* header = Make("Header", window);
    Object* deepTitle = Make("Title", header);
    Make("Icon", deepTitle);
    Make("Label", deepTitle);
    Make("Label", Make("Title", window));
    Make("Item_Icon", window);
    return window;
  }
};

// Fuzzy search accepts part of a name and includes the root itself, so "Win" finds Window.
// FindObject wants a whole name or a path, so "Item" finds nothing there. "Label" yields the one
// three levels down, not the one at level two, which shows depth-first order.
TEST_F(TransformHelpersTest, ChildSearches) {
  Object* window = Tree();
  Transform& root = window->GetTransform();
  struct Case {
    const char* text;
    const char* fuzzy;
    const char* byPath;
  };
  const Case cases[] = {
      {"Win", "Window", "(none)"},
      {"Icon", "Window/Header/Title/Icon", "Window/Header/Title/Icon"},
      {"Label", "Window/Header/Title/Label", "Window/Header/Title/Label"},
      {"Title/Label", "(none)", "Window/Title/Label"},  // the path at the first level comes first
      {"Item", "Window/Item_Icon", "(none)"},
      {"Missing", "(none)", "(none)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathOf(MonoExtension::FuzzyFindChild(root, c.text)), c.fuzzy) << c.text;
    EXPECT_EQ(PathOf(MonoExtension::FindObject(root, c.text)), c.byPath) << c.text;
    // Compares the pointers themselves, so both calls must return the same node, or both null for
    // the text that is missing.
    EXPECT_EQ(MonoExtension::FindObjectByName(root, c.text), MonoExtension::FindObject(root, c.text));
  }
  // Child 0 is Header, so Icon stays active itself but now lies under an inactive ancestor.
  window->GetTransform().GetChild(0)->GetObject().SetActive(false);
  EXPECT_EQ(PathOf(MonoExtension::FindObject(root, "Icon")), "Window/Header/Title/Icon")
      << "inactive included";
  // Eight is the root plus its seven descendants. The list is in depth-first order with parents
  // first: Window 0, Header 1, Title 2, Icon 3.
  EXPECT_EQ(TransformEx::FindAllTransInParent(root).size(), 8u);
  EXPECT_EQ(TransformEx::FindAllTransInParent(root)[0], &root);
  EXPECT_EQ(PathOf(TransformEx::FindAllTransInParent(root)[3]), "Window/Header/Title/Icon");
}

TEST_F(TransformHelpersTest, SetLayerAndResetAndReActive) {
  Object* window = Tree();
  // The name overload turns "UI" into layer 5 and applies it to the root and its descendants,
  // inactive ones included if there were any to visit.
  MonoExtension::SetLayer(*window, "UI");
  for (Transform* t : TransformEx::FindAllTransInParent(window->GetTransform()))
    EXPECT_EQ(t->GetObject().Layer(), 5) << PathOf(t);
  MonoExtension::SetLayer(*window, 4);
  EXPECT_EQ(window->GetTransform().GetChild(2)->GetObject().Layer(), 4);
  // An unknown name must leave the layers as they were, here 4. The name has to be looked up once
  // before the walk; a lookup per object would log eight warnings for this tree.
  MonoExtension::SetLayer(*window, "NoSuchLayer");
  EXPECT_EQ(window->Layer(), 4);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u) << "one warning for the whole tree";

  Transform& t = window->GetTransform();
  // Position, rotation and scale all start away from their defaults, so Reset has to change every
  // one of them.
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalEulerAngles({0, 0, 45});
  t.SetLocalScale({2, 2, 2});
  MonoExtension::Reset(t);
  EXPECT_EQ(t.LocalPosition(), Vector3::Zero());
  EXPECT_EQ(t.LocalScale(), Vector3::One());
  EXPECT_EQ(t.LocalRotation(), engine::Quaternion::Identity());

  Object* hooked = Make("Hooked");
  hooked->AddComponent<HookNotes>();
  // Drops whatever adding the component has noted, leaving just the hooks that ReActive causes.
  notes.clear();
  // ReActive switches the object off and on again and returns a reference to the same object,
  // which allows chaining.
  EXPECT_EQ(&MonoExtension::ReActive(*hooked), hooked);
  EXPECT_EQ(notes, (std::vector<std::string>{"Hooked.OnDisable", "Hooked.OnEnable"}));
  EXPECT_TRUE(hooked->IsActiveSelf());
}

// Position and scale end at zero and one in every case; the rotation alone depends on the flag.
// Under From the world angle is 5 + 30 = 35 degrees, so keeping it under To, which is turned by
// 10, needs a local angle of 25. Without keeping, the local angle becomes 0, not the earlier 30.
TEST_F(TransformHelpersTest, SetParent2ZeroesPositionAndScaleAndKeepsRotationOnlyWhenAsked) {
  Object* from = Make("From");
  from->GetTransform().SetLocalEulerAngles({0, 0, 5});
  Object* to = Make("To");
  // With To moved away from the origin, keeping the world position would leave a non-zero local
  // one, so the zero expected below proves the reset.
  to->GetTransform().SetPosition({100, 0, 0});
  to->GetTransform().SetLocalEulerAngles({0, 0, 10});
  struct Case {
    const char* name;
    bool rect;
    bool objectParent;
    KeepWorld keep;
    float localZ;
  };
  const Case cases[] = {
      {"transform, keep", false, false, KeepWorld::Yes, 25},
      {"transform, no keep", false, false, KeepWorld::No, 0},
      {"rectangle, keep", true, false, KeepWorld::Yes, 25},
      {"rectangle, no keep", true, false, KeepWorld::No, 0},
      {"object parent, keep", false, true, KeepWorld::Yes, 25},
  };
  for (const Case& c : cases) {
    Object* moved = c.rect ? MakeUI(c.name, from) : Make(c.name, from);
    Transform& t = moved->GetTransform();
    t.SetLocalPosition({5, 6, 7});
    t.SetLocalEulerAngles({0, 0, 30});
    t.SetLocalScale({3, 3, 3});
    // The static types of the arguments choose the overload. t is a plain Transform& even for a
    // rectangle, so that branch passes the RectTransform explicitly.
    if (c.rect)
      TransformEx::SetParent2(*engine::RectTransform::Of(*moved), &to->GetTransform(), c.keep);
    else if (c.objectParent)
      TransformEx::SetParent2(t, to, c.keep);
    else
      TransformEx::SetParent2(t, &to->GetTransform(), c.keep);
    EXPECT_EQ(t.Parent(), &to->GetTransform()) << c.name;
    ExpectNear(t.LocalPosition(), Vector3::Zero(), c.name);
    ExpectNear(t.LocalScale(), Vector3::One(), c.name);
    EXPECT_NEAR(t.LocalRotation().EulerAngles().z, c.localZ, 1e-3f) << c.name;
  }
}

// The two ways differ in when the parent loses its children: the deferred one keeps them until the
// frame ends, the immediate one empties the parent before it returns.
TEST_F(TransformHelpersTest, DestroyChildrenWaitsForTheFrameEndImmediatelyDetachesLastToFirst) {
  Object* deferred = Make("Deferred");
  for (const char* name : {"A", "B", "C"}) Make(name, deferred)->AddComponent<HookNotes>();
  MonoExtension::DestroyChildren(*deferred);
  EXPECT_EQ(deferred->GetTransform().ChildCount(), 3u) << "still children until the frame ends";
  Frames(1);
  EXPECT_EQ(deferred->GetTransform().ChildCount(), 0u);

  Object* immediate = Make("Immediate");
  // These references are watched rather than relied on: they turn false once their objects are
  // destroyed, which a raw pointer could not show.
  std::vector<engine::Ref<Object>> children;
  for (const char* name : {"A", "B", "C"}) {
    children.emplace_back(Make(name, immediate));
    children.back()->AddComponent<HookNotes>();
  }
  // Removes the notes of the deferred half and of the components just added, so the comparison
  // below sees the immediate destruction alone.
  notes.clear();
  TransformEx::DestroyChildrenImmediately(immediate->GetTransform());
  EXPECT_EQ(immediate->GetTransform().ChildCount(), 0u) << "no longer children at once";
  Frames(1);
  for (const auto& child : children) EXPECT_FALSE(child);
  // Children go from last to first, each disabled before it is destroyed. Taking them from the end
  // leaves the indices of the remaining ones unchanged.
  EXPECT_EQ(notes, (std::vector<std::string>{"C.OnDisable", "C.OnDestroy", "B.OnDisable", "B.OnDestroy",
                                             "A.OnDisable", "A.OnDestroy"}));

  // A child may clear its own siblings (itself included) and finish its update safely.
  Object* list = Make("List");
  auto* clearer = Make("Clearer", list)->AddComponent<ClearsItsSiblings>();
  Make("Other", list);
  // Refers to the component, not its object, so it also shows that the component is gone after the
  // frame in which it cleared itself.
  const engine::Ref<ClearsItsSiblings> kept(clearer);
  Frames(1);
  EXPECT_EQ(list->GetTransform().ChildCount(), 0u);
  EXPECT_FALSE(kept);
}

// The starting object counts as well as its children. An inactive object or a disabled component
// keeps its alpha of 1.
TEST_F(TransformHelpersTest, ShowImagesInChildrenSetsTheAlphaOfActiveEnabledGraphics) {
  Object* panel = MakeUI("Panel");
  auto* own = panel->AddComponent<engine::Image>();
  // Red makes it visible that just the alpha is replaced and the other channels survive.
  own->SetColor({1, 0, 0, 1});
  auto* child = MakeUI("Child", panel)->AddComponent<engine::Image>();
  auto* hidden = MakeUI("Hidden", panel)->AddComponent<engine::Image>();
  hidden->GetObject().SetActive(false);
  auto* disabled = MakeUI("Disabled", panel)->AddComponent<engine::Image>();
  disabled->SetEnabled(false);
  TransformEx::ShowImagesInChildren(panel->GetTransform(), 0.25f);
  EXPECT_EQ(own->GetColor(), (engine::Color{1, 0, 0, 0.25f}));
  EXPECT_FLOAT_EQ(child->GetColor().a, 0.25f);
  EXPECT_FLOAT_EQ(hidden->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(disabled->GetColor().a, 1.0f);
  EXPECT_EQ(TransformEx::RectTransform(*own), engine::RectTransform::Of(*panel));
  // An object made without a rectangle gives null, so callers must check the result for components
  // on plain objects.
  EXPECT_EQ(TransformEx::RectTransform(*Make("Plain")->AddComponent<HookNotes>()), nullptr);
}

// The target's pivot is its top left corner, so its local position (-20, -640) is that corner.
// Bringing it to the content's starting point means moving the content by the opposite amount, to
// (20, 640).
TEST_F(TransformHelpersTest, JumpToTargetMovesTheContentToTheTargetsTopLeftCorner) {
  for (float moveTime : {0.0f, 0.5f}) {
    SCOPED_TRACE(moveTime);
    Object* view = MakeUI("View");
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Unrestricted movement keeps the scroll view from pulling the content back into its bounds,
    // so the exact offset can be compared.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    engine::RectTransform* content = engine::RectTransform::Of(*MakeUI("Content", view));
    content->SetSizeDelta({2000, 2000});
    scroll->SetContent(content);
    engine::RectTransform* target = engine::RectTransform::Of(*MakeUI("Target", &content->GetObject()));
    target->SetPivot({0, 1});
    target->SetSizeDelta({50, 50});
    target->SetLocalPosition({-20, -640, 0});
    TransformEx::JumpToTarget(*scroll, *target, moveTime);
    // A timed move has not begun when the call returns. After two frames the content is strictly
    // between 0 and 640, and after three more it has arrived.
    if (moveTime > 0) {
      ExpectNear(content->LocalPosition(), Vector3::Zero(), "not yet");
      Frames(2);
      EXPECT_GT(content->LocalPosition().y, 0.0f);
      EXPECT_LT(content->LocalPosition().y, 640.0f);
      Frames(3);
    }
    ExpectNear(content->LocalPosition(), {20, 640, 0}, "arrived");
  }
}

TEST_F(TransformHelpersTest, RectangleSettersChainAndMeasure) {
  engine::RectTransform& rect = *engine::RectTransform::Of(*MakeUI("Rect"));
  rect.SetAnchoredPosition({1, 2});
  rect.SetSizeDelta({10, 20});
  using tv::RectTransformExtension;
  // The calls nest, so they run from the inside out: x 1 to 5, y 2 to 6, width 10 to 300, height
  // 20 to 200. Each setter must leave the other component alone.
  engine::RectTransform& same = RectTransformExtension::SetSizeHeight(
      RectTransformExtension::SetSizeWidth(
          RectTransformExtension::AnchorPosY(RectTransformExtension::AnchorPosX(rect, 5), 6), 300),
      200);
  EXPECT_EQ(&same, &rect);
  EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{5, 6}));
  EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{300, 200}));

  engine::RectTransform& inner = *engine::RectTransform::Of(*MakeUI("Inner", &rect.GetObject()));
  inner.SetSizeDelta({100, 100});
  inner.SetAnchoredPosition({200, 0});  // reaches 100 past the outer right edge (150)
  // The size covers the children too. The outer rectangle spans -150 to 150 and the inner one 150
  // to 250, giving 400 in width; the inner height of 100 fits inside 200.
  const engine::Vector2 size = RectTransformExtension::GetWorldSize(rect);
  EXPECT_FLOAT_EQ(size.x, 400.0f);
  EXPECT_FLOAT_EQ(size.y, 200.0f);
  // The centre of the combined span -150 to 250 is 50. It is measured in the rectangle's own
  // space, so its anchored position (5, 6) does not appear.
  const engine::Vector2 centre = RectTransformExtension::GetPosInRootTrans(rect, rect.GetTransform());
  EXPECT_FLOAT_EQ(centre.x, 50.0f);
  EXPECT_FLOAT_EQ(centre.y, 0.0f);
}

// The centre is the local position plus (0.5 - pivot) times the size: 10 + 0.5 * 200 = 110 and 10
// - 0.5 * 100 = -40. The parent then scales by 2 and adds 1000 to x, giving (1220, -80).
TEST_F(TransformHelpersTest, GetUICenterWorldPositionCorrectsForThePivotThenConverts) {
  Object* parent = Make("Parent");
  parent->GetTransform().SetPosition({1000, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  engine::RectTransform& rect = *engine::RectTransform::Of(*MakeUI("Rect", parent));
  rect.SetSizeDelta({200, 100});
  rect.SetPivot({0, 1});
  rect.SetLocalPosition({10, 10, 0});
  // (110, −40) in the parent's space before the conversion.
  ExpectNear(tv::UtilUI::GetUICenterWorldPosition(rect), {1220, -80, 0}, "centre");
  // Offsets are added before the conversion, so the parent's scale doubles them: (115, -34)
  // becomes (1230, -68).
  ExpectNear(tv::UtilUI::GetUICenterWorldPosition(rect, 5, 6), {1230, -68, 0}, "with offsets");
  rect.SetPivot({0.5f, 0.5f});
  // Set again so this case starts from (10, 10) whatever the pivot change did to the position.
  rect.SetLocalPosition({10, 10, 0});
  ExpectNear(tv::UtilUI::GetUICenterWorldPosition(rect), {1020, 20, 0}, "a centred pivot needs nothing");
}

// An address counts as having a scheme when a letter, then letters, digits, plus, dot or minus,
// lead up to "://". "mailto:someone" lacks the slashes and so gets the prefix.
TEST_F(TransformHelpersTest, OpenURLAddsHttpsOnlyToAnAddressWithoutAScheme) {
  struct Case {
    const char* address;
    bool isAddHttps;
    const char* opened;  // null: nothing opened
    bool logged;         // the prefixed address written to the log
  };
  const Case cases[] = {
      {"example.com/a", true, "https://example.com/a", true},
      {"https://example.com", true, "https://example.com", false},
      {"http://example.com", true, "http://example.com", false},  // not "https://http://..."
      {"HTTP://example.com", true, "HTTP://example.com", false},
      {"market+x.v-2://details", true, "market+x.v-2://details", false},
      {"1ab://x", true, "https://1ab://x", true},  // a scheme begins with a letter
      {"mailto:someone", true, "https://mailto:someone", true},
      {"example.com", false, "example.com", false},
      {"http://example.com", false, "http://example.com", false},
      {"", true, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    auto& device = runtime().Service<engine::Device>();
    // The device's list grows over the cases, so each one is judged by the difference from this
    // count.
    const size_t before = device.OpenedUrls().size();
    log().Clear();
    tv::UtilUI::OpenURL(c.address, c.isAddHttps, runtime());
    // An empty address opens nothing even when the prefix is asked for.
    if (!c.opened) {
      EXPECT_EQ(device.OpenedUrls().size(), before);
      continue;
    }
    // Fatal on purpose: back() below needs a non-empty list.
    ASSERT_EQ(device.OpenedUrls().size(), before + 1);
    EXPECT_EQ(device.OpenedUrls().back(), c.opened);
    EXPECT_EQ(log().Contains(engine::LogLevel::Info, c.opened), c.logged);
  }
}

}  // namespace
}  // namespace ui_window_tests
