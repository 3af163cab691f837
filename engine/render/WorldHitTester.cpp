/*
 * Finds the colliders under a screen point for the event system. While enabled, the tester is
 * registered with EventSystem, and Raycast appends what HitsUnder finds to the caller's list
 * without disturbing hits already there. HitsUnder shoots a ray through the camera on its own
 * object, meets it with the plane of each collider that passes the layer mask, and returns the
 * hits sorted front to back.
 */
#include "engine/render/WorldHitTester.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Projector.h"

namespace engine {
namespace {

// Fills the sorting fields of a hit without a renderer; no real layer or order is lower.
constexpr int32_t kNoRenderer = std::numeric_limits<int32_t>::min();

struct Candidate {
  PointerHit hit;
  SortKey key;
  bool hasRenderer;
};

bool Before(const Candidate& a, const Candidate& b) {
  // This test must come before the keys: a candidate without a renderer has an all-zero key, which
  // would beat renderers with negative orders.
  if (a.hasRenderer != b.hasRenderer) return a.hasRenderer;
  // A greater key is drawn later and so lies on top, which is why it goes first.
  if (a.key != b.key) return a.key > b.key;
  return a.hit.distance < b.hit.distance;
}

}  // namespace

Projector* WorldHitTester::EventProjector() const {
  return GetObject().GetComponent<Camera>();
}

void WorldHitTester::Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) const {
  std::vector<PointerHit> mine = HitsUnder(pointer.position);
  hits.insert(hits.end(), mine.begin(), mine.end());
}

std::vector<PointerHit> WorldHitTester::HitsUnder(Vector2 screenPosition) const {
  std::vector<PointerHit> out;
  const Camera* camera = GetObject().GetComponent<Camera>();
  if (!camera || !camera->IsActiveAndEnabled()) return out;
  const auto* active = GetRuntime().FindService<ActiveColliders>();
  if (!active) return out;
  const Ray ray = camera->ScreenPointToRay(screenPosition);

  std::vector<Candidate> found;
  for (Collider* collider : active->All()) {
    Object& object = collider->GetObject();
    // The object's layer picks the mask bit: layer 3 tests 1 << 3 = 8. Colliders about to be
    // destroyed may still be listed and are skipped.
    if (collider->IsDestroyPending() || !(eventMask_ & (1u << static_cast<uint32_t>(object.Layer()))))
      continue;
    const Transform& transform = object.GetTransform();
    float distance = 0;
    // The plane passes through the object's position with its forward axis as normal; a negative
    // distance would lie behind the ray's start.
    if (!IntersectPlane(ray, transform.Position(), transform.Forward(), distance) || distance < 0) continue;
    const Vector3 world = ray.At(distance);
    // The collider is tested with the world x and y of the point where the ray meets its plane.
    if (!collider->Contains(ToVector2(world))) continue;

    Candidate candidate{};
    const Renderer* renderer = object.GetComponent<Renderer>();
    candidate.hasRenderer = renderer != nullptr;
    if (renderer) candidate.key = renderer->EffectiveSortKey();
    PointerHit& hit = candidate.hit;
    hit.object = &object;
    hit.tester = const_cast<WorldHitTester*>(this);
    hit.distance = distance;
    hit.worldPosition = world;
    hit.screenPosition = screenPosition;
    hit.category = 2;
    hit.sortingLayer = renderer ? candidate.key.groupLayer : kNoRenderer;
    hit.sortingOrder = renderer ? candidate.key.groupOrder : kNoRenderer;
    hit.layerInGroup = renderer ? candidate.key.layer : kNoRenderer;
    hit.orderInGroup = renderer ? candidate.key.order : kNoRenderer;
    found.push_back(std::move(candidate));
  }
  // A stable sort keeps the order of ActiveColliders for hits equal in both key and distance.
  std::stable_sort(found.begin(), found.end(), Before);
  out.reserve(found.size());
  for (auto& candidate : found) out.push_back(std::move(candidate.hit));
  return out;
}

void WorldHitTester::OnEnable() {
  GetRuntime().Service<EventSystem>().AddHitTester(*this);
}

void WorldHitTester::OnDisable() {
  // FindService can give null, and then there is nothing to unregister from.
  if (auto* events = GetRuntime().FindService<EventSystem>()) events->RemoveHitTester(*this);
}

}  // namespace engine
