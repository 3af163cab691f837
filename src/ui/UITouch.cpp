/*
 * Forwards each pointer event to its callback if one is set, and turns a drag into at most one
 * swipe direction. OnBeginDrag and OnEndDrag record the two end points that OnCheckMove compares.
 */
#include "ui/UITouch.h"

namespace tv {

engine::FieldList UITouch::Fields() {
  return engine::FieldsOf<UITouch>()
      .Field("m_fDragLimitX", &UITouch::m_fDragLimitX)
      .Field("m_fDragLimitY", &UITouch::m_fDragLimitY);
}

engine::MoveDirection UITouch::OnCheckMove(engine::Vector2 start, engine::Vector2 end) const {
  // With limits of 30, a drag from (100, 100) to (140, 200) reports Left: the 40 across is tested
  // first, although the 100 along y is longer.
  if (end.x - start.x > m_fDragLimitX) return engine::MoveDirection::Left;
  if (start.x - end.x > m_fDragLimitX) return engine::MoveDirection::Right;
  if (end.y - start.y > m_fDragLimitY) return engine::MoveDirection::Down;
  if (start.y - end.y > m_fDragLimitY) return engine::MoveDirection::Up;
  return engine::MoveDirection::None;
}

void UITouch::OnPointerClick(engine::PointerEvent& event) {
  if (OnPointerClickCallBack) OnPointerClickCallBack(event);
}

void UITouch::OnPointerDown(engine::PointerEvent& event) {
  if (OnPointerDownCallBack) OnPointerDownCallBack(event);
}

void UITouch::OnPointerUp(engine::PointerEvent& event) {
  if (OnPointerUpCallBack) OnPointerUpCallBack(event);
}

void UITouch::OnBeginDrag(engine::PointerEvent& event) {
  // Uses the press position, so movement made before the drag was recognised counts towards the
  // swipe limit.
  m_StartPoint = event.pressPosition;
  if (OnBeginDragCallBack) OnBeginDragCallBack(event);
}

void UITouch::OnDrag(engine::PointerEvent& event) {
  if (OnDragCallBack) OnDragCallBack(event);
}

void UITouch::OnEndDrag(engine::PointerEvent& event) {
  m_EndPoint = event.position;
  // Runs after m_EndPoint is stored and before the swipe is reported, so this callback can read
  // both end points and is notified ahead of OnDragMoveCallBack.
  if (OnEndDragCallBack) OnEndDragCallBack(event);
  const engine::MoveDirection direction = OnCheckMove(m_StartPoint, m_EndPoint);
  if (direction != engine::MoveDirection::None && OnDragMoveCallBack) OnDragMoveCallBack(direction);
}

}  // namespace tv
