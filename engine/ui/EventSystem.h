#pragma once
// Pointer events for one runtime (runtime.Service<EventSystem>()): in every input phase, after Input
// has taken the frame's touches, each finger is ray-cast and its events delivered.
//
// Delivery, per finger:
//  - press: down goes to the nearest down handler at or above the top hit, which becomes the press
//    target (else the nearest click handler does); the nearest drag handler is remembered.
//  - move: exit and enter as the object under the pointer changes (to each object up to the common
//    ancestor); after DragThreshold pixels from the press, begin-drag, then drag on every move, go to
//    the drag handler. When that is not the press target, the press target gets up and no click.
//  - release: up to the press target; click when the nearest click handler above the release point
//    is the press target and no drag took it away; end-drag; exit to everything hovered.
// Targets are held by Ref: a handler may destroy its own object (or any other) mid-delivery; what is
// gone, or waiting to be destroyed, receives nothing more.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/HitTester.h"

namespace engine {

class Runtime;
class Input;

class EventSystem {
 public:
  explicit EventSystem(Runtime& runtime);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // A hit tester that is a component is dropped by itself when destroyed; any other must be removed
  // before it goes.
  void AddHitTester(HitTester& tester);
  void RemoveHitTester(HitTester& tester);

  // Everything under the pointer, front to back: overlay canvases, then camera and world canvases,
  // then other hit testers (PointerHit::category). Within each, by sorting layer, then order, highest
  // first; world hits of one sorting group then by their renderer's own layer and order inside it, as
  // WorldHitTester::HitsUnder has them. Inside one canvas tree the later drawn (later in hierarchy order)
  // comes first, and canvas trees that sort alike are taken newest first; other hits that sort alike go
  // nearer first.
  std::vector<PointerHit> HitsUnder(const PointerEvent& pointer) const;
  std::vector<PointerHit> HitsUnder(Vector2 screenPosition) const;
  // Whether the finger is down over an interface element (the front hit under it is a canvas's).
  bool IsOverInterface(int32_t fingerId) const;

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The state of a finger being tracked, or null.
  const PointerEvent* Pointer(int32_t fingerId) const;

  // Delivers to the nearest object at or above `object` that has an active handler of kind H, and
  // returns that object (null when none).
  template <class H>
  static Object* SendToNearest(Object* object, PointerEvent& event) {
    Object* target = NearestHandler<H>(object);
    if (target) Execute<H>(target, event);
    return target;
  }
  // The nearest object at or above `object` with an active handler of kind H.
  template <class H>
  static Object* NearestHandler(Object* object) {
    for (Object* o = object; o; o = o->Parent())
      if (HasHandler<H>(*o)) return o;
    return nullptr;
  }
  // Delivers to every active handler of kind H on the object itself; false when there was none.
  template <class H>
  static bool Execute(Object* object, PointerEvent& event) {
    if (!object) return false;
    std::vector<Ref<Component>> handlers;
    for (Component* c : object->Components())
      if (Accepts<H>(c)) handlers.emplace_back(c);
    for (const Ref<Component>& ref : handlers) {
      Component* c = ref.Get();
      if (c && Accepts<H>(c)) H::Deliver(*dynamic_cast<H*>(c), event);
    }
    return !handlers.empty();
  }
  template <class H>
  static bool HasHandler(const Object& object) {
    for (Component* c : object.Components())
      if (Accepts<H>(c)) return true;
    return false;
  }

 private:
  template <class H>
  static bool Accepts(Component* c) {
    if (!dynamic_cast<H*>(c) || c->IsDestroyPending()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(c);
    return !behaviour || behaviour->IsActiveAndEnabled();
  }

  void Process();
  void Press(PointerEvent& event);
  void Release(PointerEvent& event);
  void MoveOver(PointerEvent& event, Object* over);
  void Drag(PointerEvent& event);
  std::vector<HitTester*> LiveTesters() const;

  Runtime& runtime_;
  Input& input_;
  ListenerId phaseId_ = 0;
  mutable std::vector<InterfaceRef<HitTester>> testers_;
  std::map<int32_t, PointerEvent> pointers_;
  float dragThreshold_ = 10.0f;
};

}  // namespace engine
