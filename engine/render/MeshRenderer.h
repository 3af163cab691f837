#pragma once
// Draws a mesh (effects, backdrops) in the world. The mesh itself is not modelled: its local box is
// set by whoever builds the object, and the world bounds are the box around it after the transform.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  const Bounds& LocalBounds() const { return localBounds_; }
  void SetLocalBounds(Bounds bounds) { localBounds_ = bounds; }

  Bounds WorldBounds() const override;

 private:
  Bounds localBounds_{};
};

}  // namespace engine
