/*
 * Passes a change of the element's overrides on to its layout root.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Object.h"

namespace engine {

void LayoutElement::SetDirty() {
  if (RectTransform* rect = RectTransform::Of(GetObject())) Layout::MarkForRebuild(*rect);
}

}  // namespace engine
