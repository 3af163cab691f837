// The interface and world-drawing kinds are one-liners over the bound form; each must drive its own
// property from its value at the start to the end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TweenFixture.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTween.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace tween_test {
namespace {

using namespace engine;

// Adds object helpers to the shared fixture. The objects carry a RectTransform from birth, because
// the layout cases read it without checking.
class ShortcutTweenTest : public TweenFixture {
 protected:
  // The RectTransform goes on before the caller adds a component or a parent, so later code can
  // count on finding one. The object belongs to the runtime; callers keep a plain pointer.
  Object* Make(const std::string& name) {
    Object* o = runtime().CreateObject(name);
    RectTransform::AddTo(*o);
    return o;
  }
  // Dereferences the lookup without a null check, so the object must have come from Make.
  RectTransform& Rect(Object* o) { return *RectTransform::Of(*o); }
};

// Table test over the bound shortcuts. A case sets a known start, begins a linear 0.1 s tween and
// hands back a reading scaled to run from 0 to 1. With frames of 0.05 s the reading must be 0
// before a step, 0.5 after one and 1 after two, so a single loop can check quite different
// properties.
TEST_F(ShortcutTweenTest, EachKindMovesItsPropertyFromItsStartToItsEnd) {
  struct Case {
    const char* name;
    // Starts the tween (0.1 s) and returns a reading that should go from 0 to 1.
    std::function<std::function<float()>(Object*)> start;
  };
  // A new shortcut needs just a new row, provided its reading is 0 at the start and 1 at the end
  // whatever the real range or direction is.
  const Case cases[] = {
      {"AnchorPos",
       [](Object* o) {
         // The reading outlives this lambda, but it refers to the component itself and not to a
         // local copy, so it stays valid while the object lives.
         RectTransform& r = *RectTransform::Of(*o);
         r.SetAnchoredPosition({10, 20});
         UiTween::AnchorPos(r, {12, 24}, 0.1f).SetEase(Ease::Linear);
         // y runs from 20 to 24, so halfway it is 22 and the reading is (22 - 20) / 4 = 0.5.
         return std::function<float()>([&r] { return (r.AnchoredPosition().y - 20) / 4; });
       }},
      {"AnchorPosX",
       [](Object* o) {
         RectTransform& r = *RectTransform::Of(*o);
         // The 7 marks the axis that must not move. If the shortcut wrote both axes, the reading
         // below would turn to -1 and fail the comparisons.
         r.SetAnchoredPosition({0, 7});
         UiTween::AnchorPosX(r, 2, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>(
             [&r] { return r.AnchoredPosition().y == 7 ? r.AnchoredPosition().x / 2 : -1; });
       }},
      {"AnchorPosY",
       [](Object* o) {
         RectTransform& r = *RectTransform::Of(*o);
         r.SetAnchoredPosition({7, 0});
         UiTween::AnchorPosY(r, 2, 0.1f).SetEase(Ease::Linear);
         // Mirror of the previous case: x is the guarded axis here and y is the one being driven.
         return std::function<float()>(
             [&r] { return r.AnchoredPosition().x == 7 ? r.AnchoredPosition().y / 2 : -1; });
       }},
      {"Size",
       [](Object* o) {
         RectTransform& r = *RectTransform::Of(*o);
         r.SetSizeDelta({100, 100});
         UiTween::Size(r, {200, 300}, 0.1f).SetEase(Ease::Linear);
         // Height goes from 100 to 300, so 200 at the halfway frame reads as 0.5.
         return std::function<float()>([&r] { return (r.SizeDelta().y - 100) / 200; });
       }},
      {"Width",
       [](Object* o) {
         RectTransform& r = *RectTransform::Of(*o);
         r.SetSizeDelta({100, 50});
         UiTween::Width(r, 200, 0.1f).SetEase(Ease::Linear);
         // Width passes 150 halfway, which reads as 0.5. A height other than 50 gives -1, which
         // matches none of the expected values.
         return std::function<float()>(
             [&r] { return r.SizeDelta().y == 50 ? (r.SizeDelta().x - 100) / 100 : -1; });
       }},
      {"Height",
       [](Object* o) {
         RectTransform& r = *RectTransform::Of(*o);
         r.SetSizeDelta({50, 100});
         UiTween::Height(r, 200, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>(
             [&r] { return r.SizeDelta().x == 50 ? (r.SizeDelta().y - 100) / 100 : -1; });
       }},
      {"CanvasGroup fade",
       [](Object* o) {
         auto* g = o->AddComponent<CanvasGroup>();
         // No alpha is set first, so the case also relies on a new group being fully opaque: the
         // first reading is 1 - alpha and must be 0.
         UiTween::Fade(*g, 0.0f, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>([g] { return 1 - g->Alpha(); });
       }},
      {"Graphic fade",
       [](Object* o) {
         auto* i = o->AddComponent<Image>();
         // Red is 1 while alpha is 0, so the reading can tell a fade that keeps the colour from
         // one that overwrites it.
         i->SetColor(Color{1, 0, 0, 0});
         UiTween::Fade(*i, 1.0f, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>([i] { return i->GetColor().r == 1 ? i->GetColor().a : -1; });
       }},
      {"Graphic colour",
       [](Object* o) {
         auto* i = o->AddComponent<Image>();
         i->SetColor(Color::Black());
         // From black to green only the green channel changes, so that channel is itself the 0 to
         // 1 reading.
         UiTween::ColorTo(*i, Color{0, 1, 0, 1}, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>([i] { return i->GetColor().g; });
       }},
      {"Image fill",
       [](Object* o) {
         auto* i = o->AddComponent<Image>();
         // The fill is run downwards, from full to empty, and the reading is inverted to keep it
         // rising.
         i->SetFillAmount(1.0f);
         UiTween::FillAmount(*i, 0.0f, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>([i] { return 1 - i->FillAmount(); });
       }},
      {"Scrollbar value",
       [](Object* o) {
         auto* s = o->AddComponent<Scrollbar>();
         s->SetValueWithoutNotify(0.0f);
         UiTween::ScrollbarValue(*s, 1.0f, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>([s] { return s->Value(); });
       }},
      {"Sprite fade",
       [](Object* o) {
         auto* s = o->AddComponent<SpriteRenderer>();
         // Relies on a new sprite having alpha 1, since the start is read from the component and
         // not set here.
         RenderTween::Fade(*s, 0.0f, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>([s] { return 1 - s->GetColor().a; });
       }},
      {"Sprite colour",
       [](Object* o) {
         auto* s = o->AddComponent<SpriteRenderer>();
         // Yellow differs from white in blue alone, so blue falling from 1 to 0 gives the reading.
         RenderTween::ColorTo(*s, Color{1, 1, 0, 1}, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>([s] { return 1 - s->GetColor().b; });
       }},
      {"Camera size",
       [](Object* o) {
         auto* c = o->AddComponent<Camera>();
         c->SetOrthographicSize(5);
         RenderTween::OrthographicSize(*c, 8, 0.1f).SetEase(Ease::Linear);
         // The size goes from 5 to 8 and passes 6.5 halfway: (6.5 - 5) / 3 = 0.5.
         return std::function<float()>([c] { return (c->OrthographicSize() - 5) / 3; });
       }},
      {"Interface skeleton fade",
       [](Object* o) {
         auto* s = o->AddComponent<UiSkeleton>();
         // The skeleton drawn in the interface is tweened through RenderTween, like the world one,
         // and not through UiTween.
         RenderTween::Fade(*s, 0.0f, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>([s] { return 1 - s->SkeletonColor().a; });
       }},
      {"World skeleton colour",
       [](Object* o) {
         auto* s = o->AddComponent<WorldSkeleton>();
         RenderTween::ColorTo(*s, Color{0, 0, 0, 1}, 0.1f).SetEase(Ease::Linear);
         return std::function<float()>([s] { return 1 - s->SkeletonColor().r; });
       }},
  };
  // Each case gets an object of its own, so no start value or leftover tween carries over to the
  // next row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* o = Make(c.name);
    const auto read = c.start(o);
    // Nothing has been stepped yet, so starting a tween must leave the property exactly at its
    // start.
    EXPECT_EQ(read(), 0.0f);
    runtime().Step(kFrame);
    EXPECT_NEAR(read(), 0.5f, 1e-5f);
    runtime().Step(kFrame);
    // Compared exactly, unlike the halfway value: the last update has to land on the end value
    // with no rounding left over.
    EXPECT_EQ(read(), 1.0f);
  }
}

// Ten cells of 50 in a 100 high viewport: 400 to scroll.
class TenCells : public Component, public RecyclingListSource {
 public:
  // Not owned here. GetCellView dereferences it, so it has to be set before the list is reloaded.
  RecyclingCell* cellTemplate = nullptr;
  int32_t GetNumberOfCells(RecyclingList&) override { return 10; }
  float GetCellViewSize(RecyclingList&, int32_t) override { return 50.0f; }
  RecyclingCell* GetCellView(RecyclingList& list, int32_t, int32_t) override {
    return list.GetPooledCell(*cellTemplate);
  }
};

// Covers the shortcuts whose property moves other content. These need a real view and content, so
// they can't be rows of the table above.
TEST_F(ShortcutTweenTest, ScrollPositionsMoveTheContent) {
  Object* view = Make("view");
  Rect(view).SetSizeDelta({100, 100});
  Object* content = Make("content");
  Rect(content).SetParent(&Rect(view), KeepWorld::No);
  // The content hangs from the view's top edge and stretches over its width. With a size delta of
  // {0, 500} it is 100 wide and 500 high in a view of 100 by 100, which leaves 400 to scroll
  // vertically and nothing horizontally.
  Rect(content).SetAnchorMin({0, 1});
  Rect(content).SetAnchorMax({1, 1});
  Rect(content).SetPivot({0.5f, 1});
  Rect(content).SetSizeDelta({0, 500});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetContent(&Rect(content));

  // Begins at one end of the normalized range, so the run to 0 covers the whole of it and passes
  // 0.5 after one frame.
  scroll->SetVerticalNormalizedPosition(1.0f);
  UiTween::VerticalNormalizedPosition(*scroll, 0.0f, 0.1f).SetEase(Ease::Linear);
  runtime().Step(kFrame);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
  runtime().Step(kFrame);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
  UiTween::NormalizedPosition(*scroll, {0.0f, 0.75f}, 0.1f).SetEase(Ease::Linear);
  Frames(2, kFrame);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-5f);
  scroll->SetHorizontal(true);
  // The vertical position is checked afterwards, because a horizontal tween must leave the 0.75
  // reached above as it was.
  UiTween::HorizontalNormalizedPosition(*scroll, 1.0f, 0.1f);  // no hidden width: stays put, ends cleanly
  Frames(2, kFrame);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-5f);

  Object* cell = Make("cell");
  cell->SetActive(false);
  auto* cells = view->AddComponent<TenCells>();
  cells->cellTemplate = cell->AddComponent<RecyclingCell>();
  auto* list = view->AddComponent<RecyclingList>();
  // Source and template are both in place before Reload, since building cells calls back into the
  // source.
  list->SetSource(cells);
  list->Reload();
  // Ten cells of 50 make 500, less the 100 visible. An ASSERT, because the positions below mean
  // nothing if the scroll range is wrong.
  ASSERT_NEAR(list->ScrollSize(), 400.0f, 1e-3f);
  // This position is in layout units and not normalized: from 0 to 200, so 100 after the first
  // frame.
  UiTween::ScrollPosition(*list, 200.0f, 0.1f).SetEase(Ease::Linear);
  runtime().Step(kFrame);
  EXPECT_NEAR(list->ScrollPosition(), 100.0f, 1e-3f);
  runtime().Step(kFrame);
  EXPECT_NEAR(list->ScrollPosition(), 200.0f, 1e-3f);
}

// Two tweens run at once on one renderer. Both must write to the same private copy of the material
// and leave the shared one alone.
TEST_F(ShortcutTweenTest, MaterialTweensChangeTheRenderersOwnCopyOnly) {
  MaterialProperties properties;
  properties.colors["_Color"] = Color::White();
  properties.colors["_FillColor"] = Color::Black();
  auto shared = std::make_shared<Material>("tint", "Sprites/Default", nullptr, properties);
  Object* o = Make("sprite");
  auto* renderer = o->AddComponent<SpriteRenderer>();
  renderer->SetSharedMaterial(shared);
  // No property is named here, and the checks below expect the fade to land on _Color.
  RenderTween::MaterialFade(*renderer, 0.0f, 0.1f).SetEase(Ease::Linear);
  RenderTween::MaterialColor(*renderer, Color::Red(), 0.1f, "_FillColor").SetEase(Ease::Linear);
  Frames(2, kFrame);
  EXPECT_TRUE(renderer->HasOwnMaterial());
  // White faded to alpha 0 keeps its red, green and blue.
  EXPECT_EQ(renderer->GetMaterial()->GetColor("_Color"), (Color{1, 1, 1, 0}));
  EXPECT_EQ(renderer->GetMaterial()->GetColor("_FillColor"), Color::Red());
  // The test still holds the shared material, so it can be read after the renderer has moved to
  // its own copy.
  EXPECT_EQ(shared->GetColor("_Color"), Color::White());
}

TEST_F(ShortcutTweenTest, DestroyingTheComponentKillsItsTween) {
  Object* o = Make("group");
  auto* group = o->AddComponent<CanvasGroup>();
  // One second is far longer than the three frames stepped here, so a "complete" note could not
  // come from the tween simply running out.
  UiTween::Fade(*group, 0.0f, 1.0f).OnKill(Note("kill")).OnComplete(Note("complete"));
  runtime().Step(kFrame);
  // Destroys the component alone; its object stays. The tween is bound to the component, so that
  // is enough to end it.
  runtime().Destroy(group);
  Frames(2, kFrame);
  EXPECT_EQ(events_, std::vector<std::string>{"kill"});
}

}  // namespace
}  // namespace tween_test
