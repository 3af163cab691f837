#pragma once
// Scrolls a content rectangle inside a viewport by dragging, by code or through linked scrollbars.
//
// A drag moves the content by the pointer's movement in the viewport's units (no inertia); clamped
// movement keeps the content covering the viewport (a content smaller than the viewport stays put
// at its pivot's side). Normalised positions run 0 to 1 along the hidden length: horizontal 0 = left,
// vertical 1 = top. A drag that starts on a button inside scrolls, and the button gets no click.
// onValueChanged fires with the normalised position whenever the content moves.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  Signal<Vector2> onValueChanged;

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content);
  // The own rectangle when unset.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }

  Scrollbar* HorizontalScrollbar() const;
  void SetHorizontalScrollbar(Scrollbar* bar);
  Scrollbar* VerticalScrollbar() const;
  void SetVerticalScrollbar(Scrollbar* bar);

  Vector2 NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
  }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

  // Moves the content (only along enabled axes; kept in bounds when clamped).
  void SetContentAnchoredPosition(Vector2 position);
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Follows moves made from outside (tweens, layouts): clamps, updates the bars, notifies.
  void LateUpdate() override;

 private:
  struct Box {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
  };
  void Bounds(Box& view, Box& content) const;
  Vector2 ClampOffset(const Box& view, const Box& content, Vector2 delta) const;
  void SetNormalizedOnAxis(float value, int axis);
  void Moved();
  void UpdateScrollbars();
  void OnHorizontalBar(float value) { SetHorizontalNormalizedPosition(value); }
  void OnVerticalBar(float value) { SetVerticalNormalizedPosition(value); }
  void Subscribe();
  void RememberPosition();
  void Unsubscribe();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Clamped;
  Ref<Scrollbar> horizontalBar_;
  Ref<Scrollbar> verticalBar_;
  bool subscribed_ = false;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 lastPosition_;
  bool hasLastPosition_ = false;
};

}  // namespace engine
