/*
 * Finds what lies under a pointer by turning its position into a ray and walking the object tree
 * down from the root canvas. Raycast fills a Walk with what stays fixed for the descent; Visit
 * passes transforms, canvas and group state down as arguments, while the depth counter, clip stack
 * and hit list are shared through the Walk. Hits are appended in tree order, and HitsUnder turns
 * them front to back. The tester is registered with the EventSystem only between OnEnable and
 * OnDisable.
 */
#include "engine/ui/CanvasHitTester.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Projector.h"
#include "engine/ui/RectClip.h"

namespace engine {
namespace {

// A rectangle's plane and its way back to local space, for testing the pointer against it.
struct Plane {
  Matrix4x4 toWorld;
  Rect rect;

  // Where the pointer's ray meets the plane, in local space and in the world.
  bool Meet(const Ray& ray, bool overlay, Vector2& local, Vector3& world, float& distance) const {
    if (!IntersectPlane(ray, toWorld.GetPosition(), toWorld.MultiplyVector(Vector3::Forward()), distance))
      return false;
    // With a projector, a negative distance lies behind the ray's start and is no hit. An overlay
    // ray starts at z = 0, so a rectangle at z = -5 gives a negative distance and must still
    // count.
    if (!overlay && distance < 0.0f) return false;
    world = ray.At(distance);
    local = ToVector2(toWorld.Inverse().MultiplyPoint3x4(world));
    return true;
  }
  bool Contains(const Ray& ray, bool overlay) const {
    Vector2 local;
    Vector3 world;
    float distance = 0.0f;
    return Meet(ray, overlay, local, world, distance) && rect.Contains(local);
  }
};

// `base` holds the fields shared by every hit of one walk and is copied for each; `clips` is a
// stack of the clips on the path from the root to the current object.
struct Walk {
  const Canvas* self;
  Ray ray;
  bool overlay;
  PointerHit base;
  std::vector<Plane> clips;
  int32_t depth = 0;
  std::vector<PointerHit>* out;
};

// `parentRect` is the parent's rectangle, or null when the parent has none.
void Visit(const Object& object, const Matrix4x4& parentToWorld, const Rect* parentRect,
           const Canvas* nearestAbove, bool blockedAbove, Walk& walk) {
  if (!object.IsActiveSelf()) return;
  // Each active object takes a number, graphic or not, before its children do. A root with
  // children A and B, where A has child C, gives root 0, A 1, C 2, B 3, so a higher depth is later
  // in the tree.
  const int32_t depth = walk.depth++;
  const Transform& transform = object.GetTransform();
  const Matrix4x4 toWorld = parentToWorld * Matrix4x4::TRS(transform.LocalPosition(),
                                                           transform.LocalRotation(), transform.LocalScale());

  // One pass over the components: the canvas the object belongs to, its groups, clips and graphics.
  const Canvas* nearest = nearestAbove;
  bool blocked = blockedAbove;
  const Graphic* target = nullptr;
  const size_t clipsBefore = walk.clips.size();
  const auto* rectTransform = dynamic_cast<const RectTransform*>(&transform);
  Rect rect;
  // The size comes from the rectangle just worked out for the parent; the walk's first object has
  // none passed in and uses its own.
  if (rectTransform)
    rect = parentRect ? rectTransform->RectInParentOfSize(parentRect->size()) : rectTransform->GetRect();
  for (const Component* component : object.Components()) {
    if (component == &transform) continue;
    // Graphics are by far the most common: test for them first.
    if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
      // The first eligible graphic becomes the target, so an object yields at most one hit.
      if (!target && graphic->RaycastTarget() && graphic->IsActiveAndEnabled() &&
          !graphic->IsDestroyPending())
        target = graphic;
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
      if (canvas->IsEnabled()) nearest = canvas;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
      // Ignoring parents drops a block inherited from above, then the group's own flag still
      // applies.
      if (group->IsEnabled())
        blocked = (group->IgnoreParentGroups() ? false : blocked) || !group->BlocksRaycasts();
    } else if (const auto* clip = dynamic_cast<const RectClip*>(component)) {
      if (clip->IsEnabled() && rectTransform) walk.clips.push_back({toWorld, rect});
    }
  }

  // Tested after the loop, so component order doesn't matter and a clip on the object itself
  // limits its own graphic. The walk also passes through objects of other canvases, which add
  // clips and depth but no hits here.
  if (target && rectTransform && nearest == walk.self && !blocked) {
    const Plane plane{toWorld, rect};
    Vector2 local;
    Vector3 world;
    float distance = 0.0f;
    if (plane.Meet(walk.ray, walk.overlay, local, world, distance) && plane.rect.Contains(local) &&
        std::all_of(walk.clips.begin(), walk.clips.end(),
                    [&](const Plane& clip) { return clip.Contains(walk.ray, walk.overlay); })) {
      PointerHit hit = walk.base;
      hit.object = const_cast<Object*>(&object);
      hit.depth = depth;
      hit.worldPosition = world;
      hit.distance = walk.overlay ? 0.0f : distance;
      walk.out->push_back(hit);
    }
  }
  for (const Object* child : object.Children())
    Visit(*child, toWorld, rectTransform ? &rect : nullptr, nearest, blocked, walk);
  // Drops the clips this object pushed, so they bind its descendants but not its siblings.
  walk.clips.resize(clipsBefore);
}

}  // namespace

Canvas* CanvasHitTester::GetCanvas() const {
  return GetComponent<Canvas>();
}

Projector* CanvasHitTester::EventProjector() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return nullptr;
  const Canvas* root = canvas->RootCanvas();
  // An overlay root gives null even if a camera is set on it. A camera root without a projector
  // gives null too, and Raycast then treats it as an overlay.
  return root->GetRenderMode() == RenderMode::Overlay ? nullptr : root->WorldCamera();
}

void CanvasHitTester::Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) const {
  const Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->IsActiveAndEnabled() || !IsActiveAndEnabled()) return;
  Canvas* root = canvas->RootCanvas();
  const Projector* projector = EventProjector();
  // A world canvas without a camera cannot be reached from the screen.
  if (root->GetRenderMode() == RenderMode::World && !projector) return;
  // Must come before the walk, which reads the root's rectangle and transform.
  root->PlaceRoot();

  Walk walk;
  walk.self = canvas;
  walk.overlay = projector == nullptr;
  // Overlay world space is in pixels, so a pointer at (200, 150) becomes a ray from (200, 150, 0)
  // straight along z.
  walk.ray = projector ? projector->ScreenPointToRay(pointer.position)
                       : Ray{{pointer.position.x, pointer.position.y, 0.0f}, Vector3::Forward()};
  walk.out = &hits;
  walk.base.tester = const_cast<CanvasHitTester*>(this);
  walk.base.screenPosition = pointer.position;
  walk.base.category = projector ? 1 : 0;
  walk.base.sortingLayer = canvas->EffectiveSortingLayer();
  walk.base.sortingOrder = canvas->EffectiveSortingOrder();
  walk.base.group = root->GetObject().InstanceId();

  const Object& rootObject = root->GetObject();
  // The walk starts at the root canvas's object, so groups and transforms above it have to be
  // folded in beforehand.
  const bool blockedAbove = rootObject.Parent() && !CanvasGroup::AllowsRaycasts(*rootObject.Parent());
  const Matrix4x4 above =
      rootObject.Parent() ? rootObject.Parent()->GetTransform().LocalToWorldMatrix() : Matrix4x4::Identity();
  Visit(rootObject, above, nullptr, nullptr, blockedAbove, walk);
}

std::vector<PointerHit> CanvasHitTester::HitsUnder(const PointerEvent& pointer) const {
  std::vector<PointerHit> hits;
  Raycast(pointer, hits);
  // Depths 1, 3, 4 come out as 4, 3, 1.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const PointerHit& a, const PointerHit& b) { return a.depth > b.depth; });
  return hits;
}

std::vector<PointerHit> CanvasHitTester::HitsUnder(Vector2 screenPosition) const {
  PointerEvent pointer;
  pointer.position = screenPosition;
  return HitsUnder(pointer);
}

void CanvasHitTester::OnEnable() {
  GetRuntime().Service<EventSystem>().AddHitTester(*this);
}

void CanvasHitTester::OnDisable() {
  if (auto* events = GetRuntime().FindService<EventSystem>()) events->RemoveHitTester(*this);
}

}  // namespace engine
