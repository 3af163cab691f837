#pragma once
// Relays pointer and drag events to optional callbacks and reports the swipe of a finished drag as the
// direction to move to, which is opposite to the finger: a swipe to the right reports Left. Horizontal
// is tested first; a swipe counts only strictly beyond its axis's limit (screen pixels).
//
// Template fields: m_fDragLimitX, m_fDragLimitY.
#include <functional>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/MoveDirection.h"
#include "framework/ClassName.h"

namespace tv {

class UITouch : public engine::Behaviour,
                public engine::PointerClickHandler,
                public engine::PointerDownHandler,
                public engine::PointerUpHandler,
                public engine::BeginDragHandler,
                public engine::DragHandler,
                public engine::EndDragHandler {
 public:
  TV_CLASS(UITouch, engine::Behaviour);
  static engine::FieldList Fields();

  using PointerCallback = std::function<void(engine::PointerEvent&)>;

  // end.x − start.x above the X limit → Left; start.x − end.x → Right; end.y − start.y above the Y
  // limit → Down; start.y − end.y → Up; else None.
  engine::MoveDirection OnCheckMove(engine::Vector2 start, engine::Vector2 end) const;

  void OnPointerClick(engine::PointerEvent& event) override;
  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  // Keeps the press position as m_StartPoint.
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  // Keeps the position as m_EndPoint, runs the drag-end callback, then reports a swipe, if any.
  void OnEndDrag(engine::PointerEvent& event) override;

  float m_fDragLimitX = 30.0f;
  float m_fDragLimitY = 30.0f;
  PointerCallback OnPointerClickCallBack;
  PointerCallback OnPointerDownCallBack;
  PointerCallback OnPointerUpCallBack;
  PointerCallback OnBeginDragCallBack;
  PointerCallback OnDragCallBack;
  PointerCallback OnEndDragCallBack;
  std::function<void(engine::MoveDirection)> OnDragMoveCallBack;
  engine::Vector2 m_StartPoint{0.0f, 0.0f};
  engine::Vector2 m_EndPoint{0.0f, 0.0f};
};

}  // namespace tv
