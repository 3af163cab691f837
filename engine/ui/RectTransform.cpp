/*
 * Keeps interface rectangles in step with their parents. Setters store a value and call Refresh,
 * which places the pivot, compares the new rectangle with announcedRect_ and, on a change, tells
 * the object's listeners and hands the rectangle down to the children. Reading goes the other way:
 * GetRect climbs to the root and works the sizes out on the way back. Two flags steer this:
 * silent_ keeps the class's own position writes from coming back through OnLocalChanged, and
 * attaching_ holds refreshes off while values are copied in. A root driven by a canvas takes its
 * size from there and is not placed here.
 */
#include "engine/ui/RectTransform.h"

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

float Axis(Vector2 v, RectAxis axis) {
  return axis == RectAxis::Horizontal ? v.x : v.y;
}
// Both branches are lvalues of one type, so the conditional can be assigned to and writes straight
// into v; the other component keeps its value.
void SetAxis(Vector2& v, RectAxis axis, float value) {
  (axis == RectAxis::Horizontal ? v.x : v.y) = value;
}

}  // namespace

RectTransform* RectTransform::AddTo(Object& object) {
  if (auto* existing = Of(object)) return existing;
  return static_cast<RectTransform*>(object.ReplaceTransform(std::make_unique<RectTransform>()));
}

RectTransform* RectTransform::Of(const Object& object) {
  return dynamic_cast<RectTransform*>(&object.GetTransform());
}

Object* CreateUIObject(Runtime& runtime, std::string name, Object* parent) {
  Object* object = runtime.CreateObject(std::move(name), parent);
  RectTransform::AddTo(*object);
  return object;
}

// The size delta and anchored position are not adjusted, so moving an anchor can resize the
// rectangle: in a parent 200 wide, with a size delta of 100, going from 0.5 to 0 turns a width of
// 100 into 200.
void RectTransform::SetAnchorMin(Vector2 value) {
  anchorMin_ = value;
  Refresh();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  anchorMax_ = value;
  Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
  pivot_ = value;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  anchoredPosition_ = value;
  Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  sizeDelta_ = value;
  Refresh();
}

Vector2 RectTransform::OffsetMin() const {
  return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 offset = value - OffsetMin();
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition_ = anchoredPosition_ + Vector2::Scale(offset, Vector2::One() - pivot_);
  Refresh();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - OffsetMax();
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = anchoredPosition_ + Vector2::Scale(offset, pivot_);
  Refresh();
}

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = Parent();
  return parent ? dynamic_cast<RectTransform*>(parent) : nullptr;
}

bool RectTransform::IsCanvasDrivenRoot() const {
  if (ParentRect()) return false;
  const Canvas* canvas = GetObject().GetComponent<Canvas>();
  return canvas && canvas->DrivesRootRect();
}

// The anchors take a share of the parent and the size delta is added to it: parent width 200,
// anchors 0 to 1 and a delta of -20 give 180, and with pivot 0.5 the rectangle starts at x = -90.
Rect RectTransform::RectInParentOfSize(Vector2 parentSize) const {
  const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::GetRect() const {
  if (const RectTransform* parent = ParentRect()) return RectInParentOfSize(parent->GetRect().size());
  const Vector2 size = IsCanvasDrivenRoot() ? GetObject().GetComponent<Canvas>()->RootSize() : sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return Vector2::Zero();
  const Rect p = parent->GetRect();
  const Vector2 anchorPivot{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                            anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return p.position() + Vector2::Scale(p.size(), anchorPivot);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = GetRect();
  return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
          Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Must come before the matrix is read, since placing the root canvas can change the transforms
  // that the matrix is built from.
  PlaceRootCanvas();
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix4x4 toWorld = LocalToWorldMatrix();
  for (Vector3& c : corners) c = toWorld.MultiplyPoint3x4(c);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const RectTransform* parent = ParentRect();
  const float parentSize = parent ? Axis(parent->GetRect().size(), axis) : 0.0f;
  Vector2 delta = sizeDelta_;
  // Solves the size formula of RectInParentOfSize for the delta: a size of 150 in a parent of 200
  // with anchors 0 to 1 needs -50. Without a rectangle parent the delta is the size itself.
  SetAxis(delta, axis, size - parentSize * (Axis(anchorMax_, axis) - Axis(anchorMin_, axis)));
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  const RectAxis axis =
      (edge == RectEdge::Top || edge == RectEdge::Bottom) ? RectAxis::Vertical : RectAxis::Horizontal;
  const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  SetAxis(anchorMin_, axis, anchor);
  SetAxis(anchorMax_, axis, anchor);
  SetAxis(sizeDelta_, axis, size);
  const float pivot = Axis(pivot_, axis);
  // The anchored position is that of the pivot, not of the edge. For Top with inset 10, size 30
  // and pivot 0.5 it is -10 - 15 = -25; for Left it is 10 + 15 = 25.
  SetAxis(anchoredPosition_, axis, fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot);
  Refresh();
}

void RectTransform::PlaceRootCanvas() const {
  const RectTransform* root = this;
  while (const RectTransform* parent = root->ParentRect()) root = parent;
  if (Canvas* canvas = root->GetObject().GetComponent<Canvas>()) canvas->PlaceRoot();
}

void RectTransform::CopyLocalValues(const Transform& other) {
  // While a transform is being replaced the object still names the old one: derive values, announce
  // nothing.
  const bool replacing = &GetObject().GetTransform() != this;
  // Makes RefreshIn return at once, so no listener or child hears of a half-copied state.
  attaching_ = replacing;
  Transform::CopyLocalValues(other);
  if (const auto* rect = dynamic_cast<const RectTransform*>(&other)) {
    anchorMin_ = rect->anchorMin_;
    anchorMax_ = rect->anchorMax_;
    pivot_ = rect->pivot_;
    sizeDelta_ = rect->sizeDelta_;
    anchoredPosition_ = rect->anchoredPosition_;
  }
  attaching_ = false;
  if (replacing) {
    ApplyLocalPosition();
    // Records the rectangle as already announced; otherwise the next Refresh would take it for a
    // change.
    announcedRect_ = GetRect();
  } else {
    Refresh();
  }
}

void RectTransform::OnLocalChanged() {
  if (silent_) return;
  if (!IsCanvasDrivenRoot()) {
    // A position set from outside moves the anchored position; our own writes already match it.
    const Vector2 local = ToVector2(LocalPosition());
    const Vector2 reference = AnchorReference();
    // The comparison avoids needless rounding: subtracting the reference again could alter a
    // stored anchored position that already matches.
    if (!(reference + anchoredPosition_ == local)) anchoredPosition_ = local - reference;
  }
  // A local position, rotation or scale leaves every rectangle as it is.
}

void RectTransform::OnParentChanged() {
  Refresh();
}

void RectTransform::SetLocalPositionSilently(Vector3 position) {
  silent_ = true;
  SetLocalPosition(position);
  silent_ = false;
}

void RectTransform::ApplyLocalPosition() {
  if (IsCanvasDrivenRoot()) return;
  PlaceAt(AnchorReference());
}

void RectTransform::PlaceAt(Vector2 reference) {
  const Vector2 target = reference + anchoredPosition_;
  const Vector3 current = LocalPosition();
  // Skips writes that change nothing. Depth is not governed by anchors, so the current z is kept
  // below.
  if (current.x == target.x && current.y == target.y) return;
  SetLocalPositionSilently({target.x, target.y, current.z});
}

void RectTransform::Refresh() {
  if (const RectTransform* parent = ParentRect()) {
    const Rect parentRect = parent->GetRect();
    RefreshIn(&parentRect);
  } else {
    RefreshIn(nullptr);
  }
}

void RectTransform::RefreshIn(const Rect* parentRect) {
  if (attaching_) return;
  Rect own;
  if (parentRect) {
    // The parent's rectangle is handed down, so a change walks the tree once instead of asking
    // every ancestor again for every child.
    own = RectInParentOfSize(parentRect->size());
    const Vector2 anchorPivot{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    PlaceAt(parentRect->position() + Vector2::Scale(parentRect->size(), anchorPivot));
  } else if (IsCanvasDrivenRoot()) {
    own = GetRect();
  } else {
    own = RectInParentOfSize(Vector2::Zero());
    PlaceAt(Vector2::Zero());
  }
  // The rectangle is measured from its own pivot, so a pure move ends here, after PlaceAt. The
  // children depend only on this rectangle and need no refresh then.
  if (own == announcedRect_) return;
  // Stored before the listeners run, so that a listener causing another Refresh is compared with
  // the new rectangle and does not set off the same announcement again.
  announcedRect_ = own;
  NotifyListeners();
  const size_t count = ChildCount();
  // Listeners may have added or removed children, so the live count is checked on each pass as
  // well as the one taken at the start.
  for (size_t i = 0; i < count && i < ChildCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->RefreshIn(&own);
}

void RectTransform::NotifyListeners() {
  for (Component* component : GetObject().Components())
    if (component != this)
      if (auto* listener = dynamic_cast<RectChangeListener*>(component)) listener->OnRectChanged();
}

}  // namespace engine
