#pragma once
// Tweens of a transform, each bound to it: world and local moves (all axes, or x or y alone with the others
// left as they are at each update), jumps, a punch of the local position, local scale and local rotation.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class TransformTween final {
 public:
  TransformTween() = delete;

  static Tween Move(Transform& transform, Vector3 end, float duration);
  static Tween MoveX(Transform& transform, float x, float duration);
  static Tween MoveY(Transform& transform, float y, float duration);
  static Tween LocalMove(Transform& transform, Vector3 end, float duration);
  static Tween LocalMoveX(Transform& transform, float x, float duration);
  static Tween LocalMoveY(Transform& transform, float y, float duration);

  // Moves to end while hopping `jumps` times (fewer than 1 reads as 1), each hop a parabola rising `power`
  // above the straight path at its middle. The ease shapes the whole progress, hops included.
  static Tween Jump(Transform& transform, Vector3 end, float power, int32_t jumps, float duration);
  static Tween LocalJump(Transform& transform, Vector3 end, float power, int32_t jumps, float duration);

  // Shakes the local position along `amount` and comes back exactly to where it began: the offset at
  // progress p is amount * (1 - p) * w, w = sin(2 pi vibrato p), with the swings to the far side scaled by
  // elasticity (0: none, 1: as far as the near side). vibrato below 1 reads as 1; elasticity is clamped
  // to [0, 1].
  static Tween PunchPosition(Transform& transform, Vector3 amount, float duration, int32_t vibrato = 10,
                             float elasticity = 1.0f);

  static Tween Scale(Transform& transform, Vector3 end, float duration);
  static Tween Scale(Transform& transform, float end, float duration);

  // Turns the local Euler angles (degrees) to end, each axis the short way round from its start.
  static Tween LocalRotate(Transform& transform, Vector3 end, float duration);
  static Tween LocalRotateZ(Transform& transform, float z, float duration);
};

}  // namespace engine
