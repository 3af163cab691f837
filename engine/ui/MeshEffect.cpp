/*
 * Finds the graphic beside the effect and marks its mesh dirty; without one, nothing happens.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* MeshEffect::TargetGraphic() const {
  return GetComponent<Graphic>();
}

void MeshEffect::MarkGraphicDirty() {
  if (Graphic* graphic = TargetGraphic()) graphic->MarkMeshDirty();
}

}  // namespace engine
