/*
 * Hands the local box's two opposite corners to TransformBounds.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
  return TransformBounds(localBounds_.Min(), localBounds_.Max());
}

}  // namespace engine
