/*
 * Turns drags, scrollbar changes and direct calls into new anchored positions for the content.
 * Viewport and content are compared as boxes in the viewport's local space, the content is
 * shifted, and Moved then refreshes the linked bars and notifies listeners if the position differs
 * from the last one seen. LateUpdate ends the same way for moves made elsewhere. Bars are bound
 * only while the component is enabled, and are written back silently so that bar and content do
 * not drive each other in a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

float& Along(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return RectTransform::Of(GetObject());
}

Scrollbar* ScrollRect::HorizontalScrollbar() const {
  return horizontalBar_.Get();
}

Scrollbar* ScrollRect::VerticalScrollbar() const {
  return verticalBar_.Get();
}

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
  RememberPosition();
}

// Takes the current position as the baseline for Moved, so that assigning content or enabling does
// not itself count as a move.
void ScrollRect::RememberPosition() {
  const RectTransform* target = content_.Get();
  hasLastPosition_ = target != nullptr;
  if (target) lastPosition_ = target->AnchoredPosition();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  // The old bar must lose its binding before the reference is replaced, or it would go on
  // scrolling this content. While disabled nothing is bound here; OnEnable does it later.
  Unsubscribe();
  horizontalBar_ = bar;
  if (IsActiveAndEnabled()) Subscribe();
  UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  Unsubscribe();
  verticalBar_ = bar;
  if (IsActiveAndEnabled()) Subscribe();
  UpdateScrollbars();
}

void ScrollRect::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  if (Scrollbar* bar = horizontalBar_.Get())
    bar->onValueChanged.Add(Bind<&ScrollRect::OnHorizontalBar>(this));
  if (Scrollbar* bar = verticalBar_.Get()) bar->onValueChanged.Add(Bind<&ScrollRect::OnVerticalBar>(this));
}

void ScrollRect::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (Scrollbar* bar = horizontalBar_.Get())
    bar->onValueChanged.Remove(Bind<&ScrollRect::OnHorizontalBar>(this));
  if (Scrollbar* bar = verticalBar_.Get()) bar->onValueChanged.Remove(Bind<&ScrollRect::OnVerticalBar>(this));
}

void ScrollRect::OnEnable() {
  RememberPosition();
  Subscribe();
  UpdateScrollbars();
}

void ScrollRect::OnDisable() {
  Unsubscribe();
  dragging_ = false;
}

// Without a viewport both boxes stay zero; without content the content box equals the view, so
// nothing counts as hidden.
void ScrollRect::Bounds(Box& view, Box& content) const {
  const RectTransform* viewport = Viewport();
  const RectTransform* target = content_.Get();
  view = {};
  content = {};
  if (!viewport) return;
  const Rect v = viewport->GetRect();
  view = {v.position(), v.position() + v.size()};
  if (!target) {
    content = view;
    return;
  }
  const Matrix4x4 toView = viewport->WorldToLocalMatrix();
  // Every corner is converted, because rotated content needs the upright box around all of them.
  const auto corners = target->GetWorldCorners();
  Vector2 min = ToVector2(toView.MultiplyPoint3x4(corners[0]));
  Vector2 max = min;
  for (const Vector3& corner : corners) {
    const Vector2 p = ToVector2(toView.MultiplyPoint3x4(corner));
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // A content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = max - min;
  Vector2 centre = (min + max) * 0.5f;
  const Vector2 pivot = target->Pivot();
  const Vector2 excess = view.Size() - size;
  for (int axis = 0; axis < 2; ++axis) {
    if (Along(excess, axis) <= 0.0f) continue;
    // Keeps the pivot's side in place while the box grows. With a view of 0 to 100, content at 0
    // to 40 and pivot 0, the excess is 60, the centre moves from 20 to 50, and the padded box is 0
    // to 100.
    Along(centre, axis) -= Along(excess, axis) * (Along(pivot, axis) - 0.5f);
    Along(size, axis) = Along(view.Size(), axis);
  }
  content = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction to add to delta so that no gap opens between the content and view edges.
// With the view at 0 to 100, content at -50 to 150 and delta 60, the content would start at 10, so
// the offset is -10. Unrestricted movement and disabled axes get no correction, and gaps up to
// 0.001 are tolerated.
Vector2 ScrollRect::ClampOffset(const Box& view, const Box& content, Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  const bool enabled[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float min = Along(content.min, axis) + Along(delta, axis);
    const float max = Along(content.max, axis) + Along(delta, axis);
    const float maxOffset = Along(view.max, axis) - max;
    const float minOffset = Along(view.min, axis) - min;
    if (minOffset < -0.001f)
      Along(offset, axis) = minOffset;
    else if (maxOffset > 0.001f)
      Along(offset, axis) = maxOffset;
  }
  return offset;
}

float ScrollRect::HorizontalNormalizedPosition() const {
  Box view, content;
  Bounds(view, content);
  const float hidden = content.Size().x - view.Size().x;
  // With nothing hidden the division below would be by zero or close to it, so the answer snaps to
  // 0 or 1.
  if (hidden <= 0.0f || Mathf::Approximately(content.Size().x, view.Size().x))
    return view.min.x > content.min.x ? 1.0f : 0.0f;
  return (view.min.x - content.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const {
  Box view, content;
  Bounds(view, content);
  const float hidden = content.Size().y - view.Size().y;
  if (hidden <= 0.0f || Mathf::Approximately(content.Size().y, view.Size().y))
    return view.min.y > content.min.y ? 1.0f : 0.0f;
  return (view.min.y - content.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedOnAxis(position.x, 0);
  SetNormalizedOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* target = content_.Get();
  if (!target) return;
  Box view, content;
  Bounds(view, content);
  const float hidden = Along(content.Size(), axis) - Along(view.Size(), axis);
  // With the view starting at 0, 200 hidden and value 0.25, the content must start at -50; the
  // anchored position then shifts by the difference from its current start. The value is not
  // clamped here.
  const float contentMin = Along(view.min, axis) - value * hidden;
  Vector2 anchored = target->AnchoredPosition();
  const float wanted = Along(anchored, axis) + contentMin - Along(content.min, axis);
  if (std::fabs(Along(anchored, axis) - wanted) <= 0.01f) return;
  Along(anchored, axis) = wanted;
  target->SetAnchoredPosition(anchored);
  Moved();
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* target = content_.Get();
  if (!target) return;
  const Vector2 current = target->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  Box view, content;
  Bounds(view, content);
  position = position + ClampOffset(view, content, position - current);
  if (!(position == current)) target->SetAnchoredPosition(position);
  Moved();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  const RectTransform* viewport = Viewport();
  RectTransform* target = content_.Get();
  if (!viewport || !target) return;
  if (!RectMath::ScreenPointToLocalPoint(*viewport, event.position, event.PressProjector(), pointerStart_))
    return;
  contentStart_ = target->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
  const RectTransform* viewport = Viewport();
  if (!dragging_ || !viewport || !content_) return;
  Vector2 local;
  if (!RectMath::ScreenPointToLocalPoint(*viewport, event.position, event.PressProjector(), local)) return;
  // Measured from the start of the drag, not from the previous event, so clamping loses nothing:
  // after overshooting an edge by 30 units, the pointer must come back 30 before the content moves
  // again.
  SetContentAnchoredPosition(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEvent&) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* target = content_.Get();
  if (!target) return;
  // A drag clamps its own moves; this pulls back content that was moved or resized by other means.
  if (movementType_ == MovementType::Clamped && !dragging_) {
    Box view, content;
    Bounds(view, content);
    const Vector2 offset = ClampOffset(view, content, Vector2::Zero());
    if (!(offset == Vector2::Zero())) target->SetAnchoredPosition(target->AnchoredPosition() + offset);
  }
  Moved();
}

void ScrollRect::Moved() {
  UpdateScrollbars();
  const RectTransform* target = content_.Get();
  if (!target) return;
  const Vector2 position = target->AnchoredPosition();
  if (hasLastPosition_ && position == lastPosition_) return;
  hasLastPosition_ = true;
  // Stored before the listeners run, so that one which moves the content again is compared with
  // this position.
  lastPosition_ = position;
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::UpdateScrollbars() {
  if (!content_) return;
  Box view, content;
  Bounds(view, content);
  const auto fraction = [](float part, float whole) {
    return whole > 0.0f ? Mathf::Clamp01(part / whole) : 1.0f;
  };
  if (Scrollbar* bar = horizontalBar_.Get()) {
    bar->SetSize(fraction(view.Size().x, content.Size().x));
    bar->SetValueWithoutNotify(HorizontalNormalizedPosition());
  }
  if (Scrollbar* bar = verticalBar_.Get()) {
    bar->SetSize(fraction(view.Size().y, content.Size().y));
    bar->SetValueWithoutNotify(VerticalNormalizedPosition());
  }
}

}  // namespace engine
