#pragma once
// The pointer handler interfaces. Any component may implement them; a behaviour receives events only
// while active and enabled. Each interface delivers through its static Deliver, which the event
// system's templates use to call the right member.
#include "engine/ui/PointerEvent.h"

namespace engine {

class PointerEnterHandler {
 public:
  virtual void OnPointerEnter(PointerEvent& event) = 0;
  static void Deliver(PointerEnterHandler& h, PointerEvent& e) { h.OnPointerEnter(e); }

 protected:
  ~PointerEnterHandler() = default;
};

class PointerExitHandler {
 public:
  virtual void OnPointerExit(PointerEvent& event) = 0;
  static void Deliver(PointerExitHandler& h, PointerEvent& e) { h.OnPointerExit(e); }

 protected:
  ~PointerExitHandler() = default;
};

class PointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEvent& event) = 0;
  static void Deliver(PointerDownHandler& h, PointerEvent& e) { h.OnPointerDown(e); }

 protected:
  ~PointerDownHandler() = default;
};

class PointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEvent& event) = 0;
  static void Deliver(PointerUpHandler& h, PointerEvent& e) { h.OnPointerUp(e); }

 protected:
  ~PointerUpHandler() = default;
};

class PointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEvent& event) = 0;
  static void Deliver(PointerClickHandler& h, PointerEvent& e) { h.OnPointerClick(e); }

 protected:
  ~PointerClickHandler() = default;
};

class BeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEvent& event) = 0;
  static void Deliver(BeginDragHandler& h, PointerEvent& e) { h.OnBeginDrag(e); }

 protected:
  ~BeginDragHandler() = default;
};

class DragHandler {
 public:
  virtual void OnDrag(PointerEvent& event) = 0;
  static void Deliver(DragHandler& h, PointerEvent& e) { h.OnDrag(e); }

 protected:
  ~DragHandler() = default;
};

class EndDragHandler {
 public:
  virtual void OnEndDrag(PointerEvent& event) = 0;
  static void Deliver(EndDragHandler& h, PointerEvent& e) { h.OnEndDrag(e); }

 protected:
  ~EndDragHandler() = default;
};

}  // namespace engine
