#pragma once
// Clips the graphics below it (and on its own object) to its rectangle: pointers outside it hit
// none of them, and a graphic wholly outside it is not drawn.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Projector;
class RectTransform;

class RectClip : public Behaviour {
 public:
  // Edges included.
  bool ContainsScreenPoint(Vector2 screen, const Projector* projector) const;
  // Whether some area of the rectangle lies inside the clip (touching along an edge is not enough).
  bool Overlaps(const RectTransform& rect) const;
};

}  // namespace engine
