#pragma once
// A component that rewrites the mesh of the graphic on its object each time that mesh is built
// (outlines, letter spacing). Effects run in component order after the graphic's own build.
#include "engine/core/Behaviour.h"
#include "engine/ui/MeshBuilder.h"

namespace engine {

class Graphic;

class MeshEffect : public Behaviour {
 public:
  virtual void Rewrite(MeshBuilder& builder) = 0;
  // The graphic on the same object, or null.
  Graphic* TargetGraphic() const;
  // Asks the graphic to build again, so a changed setting shows.
  void MarkGraphicDirty();

 protected:
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }
};

}  // namespace engine
