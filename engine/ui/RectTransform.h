#pragma once
// The transform of every interface object: a rectangle placed by anchors in its parent's rectangle.
//
// The anchored position, size delta, anchors and pivot are the stored values; the rectangle and the
// local position are derived from them and the parent's rectangle. `GetRect()` is computed on every
// read, so it always reflects the parent's current size. The local x and y follow the anchored
// position: setters and parent changes push the new local positions down the tree at once, and a
// local position set through the plain Transform interface moves the anchored position.
//
// A root rectangle under a screen-space canvas takes the canvas's size (the screen divided by the
// canvas scale); any other rectangle without a rectangle parent is as big as its size delta.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Object;
class Runtime;
class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

// Implemented by components that react when their object's rectangle changes size or place
// (graphics rebuild their mesh, layout groups lay out again).
class RectChangeListener {
 public:
  virtual void OnRectChanged() = 0;

 protected:
  ~RectChangeListener() = default;
};

class RectTransform : public Transform {
 public:
  // The object's rectangle transform, replacing a plain transform when it has none. Replacing frees
  // the old transform: references to it must not be kept across this call.
  static RectTransform* AddTo(Object& object);
  // The rectangle transform of an object, or null when it has a plain transform.
  static RectTransform* Of(const Object& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 value);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 value);

  // The rectangle in local space (origin at the pivot), from the parent's current rectangle.
  Rect GetRect() const;
  // The rectangle this one has inside a parent rectangle of that size (what GetRect works out from the
  // real parent), for walks that already know it.
  Rect RectInParentOfSize(Vector2 parentSize) const;
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Keeps the anchors and sets the size delta so the rectangle is `size` long along the axis.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors the rectangle to one parent edge, `inset` away from it and `size` long.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // The parent's rectangle transform, or null.
  RectTransform* ParentRect() const;
  // Where the anchors place the pivot in the parent's space (the local position without the anchored
  // position).
  Vector2 AnchorReference() const;

  // Brings the canvas at the root of this rectangle's tree up to date with the screen (size, scale,
  // placement before its projector), so world-space readings are current.
  void PlaceRootCanvas() const;

  // Also takes anchors, pivot, size and anchored position from another rectangle transform.
  void CopyLocalValues(const Transform& other) override;

 protected:
  void OnLocalChanged() override;
  void OnParentChanged() override;

 private:
  friend class Canvas;
  bool IsCanvasDrivenRoot() const;
  void ApplyLocalPosition();
  void PlaceAt(Vector2 anchorReference);
  // Called after anything that may change the rectangle: places this rectangle, and when its
  // rectangle changed, notifies its listeners and refreshes the children.
  void Refresh();
  void RefreshIn(const Rect* parentRect);
  void NotifyListeners();
  void SetLocalPositionSilently(Vector3 position);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // The rectangle last announced to listeners and children; used to detect changes only, never read
  // as the rectangle.
  Rect announcedRect_{};
  bool silent_ = false;
  bool attaching_ = false;
};

// Makes an object with a rectangle transform under the parent (null: a root of the active scene).
Object* CreateUIObject(Runtime& runtime, std::string name, Object* parent = nullptr);

}  // namespace engine
