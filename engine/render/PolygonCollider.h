#pragma once
// A polygon given by its corners in order (either winding; the last joins the first), placed at the
// offset. Inside is by the even-odd rule, edges included; with fewer than three corners only the points
// on its segments are inside.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
 public:
  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }

 protected:
  bool ContainsLocal(Vector2 point) const override;

 private:
  std::vector<Vector2> points_;
};

}  // namespace engine
