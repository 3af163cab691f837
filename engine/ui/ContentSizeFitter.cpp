/*
 * Marks its rectangle for layout when a setting, its rectangle or its enabled state changes; the
 * layout pass then calls Fit once per axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (fit_[0] == mode) return;
  fit_[0] = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (fit_[1] == mode) return;
  fit_[1] = mode;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (RectTransform* rect = RectTransform::Of(GetObject())) Layout::MarkForRebuild(*rect);
}

// Axis 0 is horizontal and 1 vertical, matching the order of `fit_`. An unconstrained axis returns
// early and keeps its size.
void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = fit_[axis];
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rect = RectTransform::Of(GetObject());
  if (!rect) return;
  const RectAxis along = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
  const float size =
      mode == FitMode::MinSize ? Layout::MinSize(*rect, along) : Layout::PreferredSize(*rect, along);
  rect->SetSizeWithCurrentAnchors(along, size);
}

}  // namespace engine
