#pragma once
// Automatic layout: components report the sizes they want (LayoutSource), controllers size and place
// rectangles (LayoutController), and a rebuild runs them over a tree in four passes: widths are
// measured children first, then set parents first; then heights likewise, so a height can depend on
// the width just assigned (a wrapping text).
//
// A change marks the layout root for rebuild in the canvas phase: the highest rectangle reached by
// walking up through parents that hold an enabled layout group. RebuildNow does the same passes at once
// over a rectangle and every active rectangle below it.
#include <cstdint>

#include "engine/ui/RectTransform.h"

namespace engine {

// What a component wants of its rectangle's size. Negative values mean "no opinion". When several
// components on one object answer, the highest priority wins; among equals, the largest value.
class LayoutSource {
 public:
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1.0f; }
  virtual float PreferredWidth() const { return -1.0f; }
  virtual float FlexibleWidth() const { return -1.0f; }
  virtual float MinHeight() const { return -1.0f; }
  virtual float PreferredHeight() const { return -1.0f; }
  virtual float FlexibleHeight() const { return -1.0f; }
  virtual int32_t LayoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

// Sizes and places rectangles (its own, or its children's).
class LayoutController {
 public:
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // A controller of its own rectangle runs before the other controllers on its object.
  virtual bool ControlsSelf() const { return false; }

 protected:
  ~LayoutController() = default;
};

// Lets an object leave its parent's layout.
class LayoutIgnorer {
 public:
  virtual bool IgnoreLayout() const = 0;

 protected:
  ~LayoutIgnorer() = default;
};

struct LayoutSizes {
  float min = 0.0f;
  float preferred = 0.0f;  // never below min
  float flexible = 0.0f;
};

class Layout {
 public:
  // All three sizes in one pass over the object's components.
  static LayoutSizes SizesOf(const RectTransform& rect, RectAxis axis);
  static float MinSize(const RectTransform& rect, RectAxis axis);
  // Never below the minimum.
  static float PreferredSize(const RectTransform& rect, RectAxis axis);
  static float FlexibleSize(const RectTransform& rect, RectAxis axis);

  static void MarkForRebuild(RectTransform& rect);
  static void RebuildNow(RectTransform& rect);

  // Whether the object holds an enabled layout group.
  static bool HasLayoutGroup(const Object& object);
};

}  // namespace engine
