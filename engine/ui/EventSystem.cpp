/*
 * Turns the frame's touches into pointer events. Process runs in the input phase and keeps one
 * PointerEvent per finger in pointers_; it ray-casts each finger, then passes its event to
 * MoveOver, Press, Drag or Release. These methods share state through the event: Press records the
 * press and drag targets, Drag may take the press away, and Release uses up what is left. Hits
 * come from the registered testers and are sorted by Before, so the front hit decides where the
 * search for handlers starts.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasHitTester.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

bool Before(const PointerHit& a, const PointerHit& b) {
  if (a.category != b.category) return a.category < b.category;
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.layerInGroup != b.layerInGroup) return a.layerInGroup > b.layerInGroup;
  if (a.orderInGroup != b.orderInGroup) return a.orderInGroup > b.orderInGroup;
  // Both hits have the same category here, as a difference has already returned. In categories 0
  // and 1 group and depth decide next; other hits go straight to distance, so 3.0 comes before 5.0
  // whatever their depths.
  if (a.category < 2) {
    if (a.group != b.group) return a.group > b.group;
    if (a.depth != b.depth) return a.depth > b.depth;
  }
  return a.distance < b.distance;
}

// Walks up from a and compares each step with b and all its ancestors, so the first match is the
// deepest shared object. That can be a or b itself; null on either side gives null.
Object* CommonAncestor(Object* a, Object* b) {
  for (Object* x = a; x; x = x->Parent())
    for (Object* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}

}  // namespace

Projector* PointerEvent::PressProjector() const {
  const auto* tester = dynamic_cast<const HitTester*>(pressHit.tester.Get());
  return tester ? tester->EventProjector() : nullptr;
}

Projector* PointerEvent::CurrentProjector() const {
  const auto* tester = dynamic_cast<const HitTester*>(currentHit.tester.Get());
  return tester ? tester->EventProjector() : nullptr;
}

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime), input_(runtime.Service<Input>()) {
  // Input registered its handler first, so the frame's touches are in place when this one runs.
  phaseId_ = runtime_.AddPhaseHandler(Phase::Input, [this] { Process(); });
}

// The handler captures this, so it must be gone before the object is, or the next input phase
// would call Process on a destroyed system.
EventSystem::~EventSystem() {
  runtime_.RemovePhaseHandler(Phase::Input, phaseId_);
}

void EventSystem::AddHitTester(HitTester& tester) {
  // A second entry would ray-cast the tester twice and duplicate its hits.
  for (const InterfaceRef<HitTester>& e : testers_)
    if (e == &tester) return;
  testers_.push_back(&tester);
}

void EventSystem::RemoveHitTester(HitTester& tester) {
  testers_.erase(std::remove_if(testers_.begin(), testers_.end(),
                                [&](const InterfaceRef<HitTester>& e) { return e == &tester; }),
                 testers_.end());
}

// Prunes dead entries from the mutable list, then returns a snapshot of raw pointers. They are for
// immediate use only, since they do not follow a tester's destruction.
std::vector<HitTester*> EventSystem::LiveTesters() const {
  testers_.erase(
      std::remove_if(testers_.begin(), testers_.end(), [](const InterfaceRef<HitTester>& e) { return !e; }),
      testers_.end());
  std::vector<HitTester*> out;
  out.reserve(testers_.size());
  for (const InterfaceRef<HitTester>& e : testers_) out.push_back(e.Get());
  return out;
}

std::vector<PointerHit> EventSystem::HitsUnder(const PointerEvent& pointer) const {
  std::vector<PointerHit> hits;
  for (HitTester* tester : LiveTesters()) tester->Raycast(pointer, hits);
  // The stable sort leaves hits that tie completely in the order the testers appended them.
  std::stable_sort(hits.begin(), hits.end(), Before);
  return hits;
}

std::vector<PointerHit> EventSystem::HitsUnder(Vector2 screenPosition) const {
  PointerEvent pointer;
  pointer.position = screenPosition;
  return HitsUnder(pointer);
}

bool EventSystem::IsOverInterface(int32_t fingerId) const {
  for (const Touch& touch : input_.Touches()) {
    if (touch.fingerId != fingerId) continue;
    const auto hits = HitsUnder(touch.position);
    return !hits.empty() && dynamic_cast<const CanvasHitTester*>(hits.front().tester.Get()) != nullptr;
  }
  return false;
}

const PointerEvent* EventSystem::Pointer(int32_t fingerId) const {
  const auto found = pointers_.find(fingerId);
  return found == pointers_.end() ? nullptr : &found->second;
}

void EventSystem::Process() {
  const std::vector<Touch> touches = input_.Touches();
  // Forgets fingers that are no longer listed, so a later touch with the same id starts from a
  // fresh event.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    const bool present =
        std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == it->first; });
    it = present ? std::next(it) : pointers_.erase(it);
  }
  for (const Touch& touch : touches) {
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    auto [it, isNew] = pointers_.try_emplace(touch.fingerId);
    PointerEvent& event = it->second;
    event.pointerId = touch.fingerId;
    // Must be computed before position is overwritten: a finger going from (100, 40) to (104, 40)
    // gets (4, 0). A new finger has no earlier position, hence zero.
    event.delta = pressed || isNew ? Vector2::Zero() : touch.position - event.position;
    event.position = touch.position;
    const auto hits = HitsUnder(event);
    event.currentHit = hits.empty() ? PointerHit{} : hits.front();

    if (pressed) {
      // Enter is delivered before down, so the pressed object is already hovered when its down
      // handler runs.
      MoveOver(event, event.currentHit.object.Get());
      Press(event);
    }
    if (released) {
      Release(event);
      // This destroys the event that the reference names, so the loop has to move on without
      // touching it.
      pointers_.erase(touch.fingerId);
      continue;
    }
    // Right after a press this normally finds nothing changed. If the down handler destroyed the
    // object, the reference is null and the remaining hovered objects get their exits.
    MoveOver(event, event.currentHit.object.Get());
    if (!(event.delta == Vector2::Zero())) Drag(event);
  }
}

void EventSystem::Press(PointerEvent& event) {
  event.eligibleForClick = true;
  event.delta = Vector2::Zero();
  event.dragging = false;
  event.pressPosition = event.position;
  event.pressHit = event.currentHit;
  const Ref<Object> over = event.currentHit.object;
  // The drag handler is found before delivery: the down handler may change the tree.
  event.pointerDrag = NearestHandler<DragHandler>(over.Get());
  Ref<Object> pressed = NearestHandler<PointerDownHandler>(over.Get());
  if (pressed) {
    Execute<PointerDownHandler>(pressed.Get(), event);
  } else {
    pressed = NearestHandler<PointerClickHandler>(over.Get());
  }
  // Written only after the down delivery, so a down handler that reads pointerPress does not see
  // the new target yet.
  event.pointerPress = pressed;
  event.rawPointerPress = over;
}

void EventSystem::Release(PointerEvent& event) {
  const Ref<Object> over = event.currentHit.object;
  const Ref<Object> press = event.pointerPress;
  if (press) Execute<PointerUpHandler>(press.Get(), event);
  // The click handler is looked up after up was delivered, so changes that the up handler made to
  // the tree count. Pressing a button's label and releasing on its icon still clicks when both
  // lead up to the button.
  if (press && event.eligibleForClick && NearestHandler<PointerClickHandler>(over.Get()) == press.Get())
    Execute<PointerClickHandler>(press.Get(), event);
  event.eligibleForClick = false;
  event.pointerPress.Reset();
  event.rawPointerPress.Reset();
  const Ref<Object> drag = event.pointerDrag;
  // The dragging flag is cleared only afterwards, so the end-drag handler still sees it set.
  if (drag && event.dragging) Execute<EndDragHandler>(drag.Get(), event);
  event.dragging = false;
  event.pointerDrag.Reset();
  MoveOver(event, nullptr);
}

void EventSystem::MoveOver(PointerEvent& event, Object* over) {
  // Also taken when the entered object was destroyed: what survives in hovered gets its exit, and
  // the new chain is then entered from scratch. The list is moved out first, so handlers cannot
  // disturb the loop.
  if (!over || !event.pointerEnter) {
    const auto hovered = std::move(event.hovered);
    event.hovered.clear();
    for (const Ref<Object>& h : hovered)
      if (h) Execute<PointerExitHandler>(h.Get(), event);
    if (!over) {
      event.pointerEnter.Reset();
      return;
    }
  }
  if (event.pointerEnter.Get() == over) return;
  Object* common = CommonAncestor(event.pointerEnter.Get(), over);
  // Both chains are collected before any delivery, because a handler may move objects in the tree.
  // Going from Panel/A to Panel/B exits A and enters B, while Panel, the common ancestor, gets
  // neither.
  std::vector<Ref<Object>> exits;
  for (Object* t = event.pointerEnter.Get(); t && t != common; t = t->Parent()) exits.emplace_back(t);
  std::vector<Ref<Object>> enters;
  for (Object* t = over; t && t != common; t = t->Parent()) enters.emplace_back(t);
  event.pointerEnter = over;
  for (const Ref<Object>& t : exits) {
    event.hovered.erase(std::remove(event.hovered.begin(), event.hovered.end(), t), event.hovered.end());
    if (t) Execute<PointerExitHandler>(t.Get(), event);
  }
  for (const Ref<Object>& t : enters) {
    if (!t) continue;
    event.hovered.push_back(t);
    Execute<PointerEnterHandler>(t.Get(), event);
  }
}

void EventSystem::Drag(PointerEvent& event) {
  const Ref<Object> drag = event.pointerDrag;
  if (!drag) return;
  // Compares squares and measures from the press position, not from the last frame. With a
  // threshold of 10, an offset of (6, 8) gives 100 and starts the drag; (6, 7) gives 85 and does
  // not.
  if (!event.dragging &&
      (event.pressPosition - event.position).SqrMagnitude() >= dragThreshold_ * dragThreshold_) {
    Execute<BeginDragHandler>(drag.Get(), event);
    event.dragging = true;
  }
  if (!event.dragging) return;
  const Ref<Object> press = event.pointerPress;
  // Clearing the press here keeps Release from sending a second up or a click. When one object is
  // both targets the press stays, so a click can still follow the drag.
  if (press.Get() != drag.Get()) {
    if (press) Execute<PointerUpHandler>(press.Get(), event);
    event.eligibleForClick = false;
    event.pointerPress.Reset();
    event.rawPointerPress.Reset();
  }
  // Checked again because the begin-drag or up handler may have destroyed the target.
  if (drag) Execute<DragHandler>(drag.Get(), event);
}

}  // namespace engine
