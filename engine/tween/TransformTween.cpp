/*
 * Builds tweens that read and write one property of a Transform through a getter and a setter.
 * Plain moves and scales go through Tween::To. Jumps, punches and rotations follow their own path,
 * so they give MakeBoundNode a shape function that computes the value from start, end and progress
 * p, and pass the node to the manager's Start. Nothing is stored here: the shapes capture their
 * settings by value, so they stay valid after the call returns.
 */
#include "engine/tween/TransformTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

using detail::MakeBoundNode;

TweenManager& ManagerOf(Transform& transform) {
  return TweenManager::Of(transform.GetRuntime());
}

Vector3 WorldOf(Transform& t) {
  return t.Position();
}
void SetWorld(Transform& t, const Vector3& v) {
  t.SetPosition(v);
}
Vector3 LocalOf(Transform& t) {
  return t.LocalPosition();
}
void SetLocal(Transform& t, const Vector3& v) {
  t.SetLocalPosition(v);
}

// The angle in [-180, 180) that turns from to to the short way round.
float ShortTurn(float from, float to) {
  const float d = to - from;
  // From 350 to 10, d is -340, the floor gives -1 and the result is 20. An exact half turn goes
  // the negative way: from 0 to 180 gives -180.
  return d - 360.0f * std::floor((d + 180.0f) / 360.0f);
}

detail::ValueNode<Vector3>::Shape JumpShape(float power, int32_t jumps) {
  const float count = static_cast<float>(std::max(jumps, 1));
  return [power, count](const Vector3& start, const Vector3& end, float p) {
    Vector3 v = detail::TweenLerp(start, end, p);
    if (p == 1.0f) return v;
    // An ease may overshoot the 0 to 1 range. The clamp stops extra hops there, while the straight
    // path above still gets the unclamped p.
    const float q = std::clamp(p, 0.0f, 1.0f) * count;
    const float f = q - std::floor(q);
    v.y += power * 4.0f * f * (1.0f - f);
    return v;
  };
}

// Both accessor pairs have the same function types, so the two branches yield one node type, as
// the conditional expression requires.
Tween MakeJump(Transform& transform, Vector3 end, float power, int32_t jumps, float duration, bool world) {
  auto node =
      world ? MakeBoundNode(ManagerOf(transform), transform, WorldOf, SetWorld, end, JumpShape(power, jumps))
            : MakeBoundNode(ManagerOf(transform), transform, LocalOf, SetLocal, end, JumpShape(power, jumps));
  return ManagerOf(transform).Start(std::move(node), duration);
}

}  // namespace

Tween TransformTween::Move(Transform& transform, Vector3 end, float duration) {
  return Tween::To(transform, WorldOf, SetWorld, end, duration);
}

Tween TransformTween::MoveX(Transform& transform, float x, float duration) {
  return Tween::To(
      transform, [](Transform& t) { return t.Position().x; },
      [](Transform& t, float v) {
        // The whole position is read again at each update and one axis replaced, so a MoveY or
        // other code can drive the remaining axes at the same time.
        Vector3 p = t.Position();
        p.x = v;
        t.SetPosition(p);
      },
      x, duration);
}

Tween TransformTween::MoveY(Transform& transform, float y, float duration) {
  return Tween::To(
      transform, [](Transform& t) { return t.Position().y; },
      [](Transform& t, float v) {
        Vector3 p = t.Position();
        p.y = v;
        t.SetPosition(p);
      },
      y, duration);
}

Tween TransformTween::LocalMove(Transform& transform, Vector3 end, float duration) {
  return Tween::To(transform, LocalOf, SetLocal, end, duration);
}

Tween TransformTween::LocalMoveX(Transform& transform, float x, float duration) {
  return Tween::To(
      transform, [](Transform& t) { return t.LocalPosition().x; },
      [](Transform& t, float v) {
        // Works like MoveX but in the parent's space; y and z are again taken fresh at each
        // update.
        Vector3 p = t.LocalPosition();
        p.x = v;
        t.SetLocalPosition(p);
      },
      x, duration);
}

Tween TransformTween::LocalMoveY(Transform& transform, float y, float duration) {
  return Tween::To(
      transform, [](Transform& t) { return t.LocalPosition().y; },
      [](Transform& t, float v) {
        Vector3 p = t.LocalPosition();
        p.y = v;
        t.SetLocalPosition(p);
      },
      y, duration);
}

Tween TransformTween::Jump(Transform& transform, Vector3 end, float power, int32_t jumps, float duration) {
  return MakeJump(transform, end, power, jumps, duration, true);
}

Tween TransformTween::LocalJump(Transform& transform, Vector3 end, float power, int32_t jumps,
                                float duration) {
  return MakeJump(transform, end, power, jumps, duration, false);
}

// The amount travels in the node's end slot, but it is an offset and not a destination: the shape
// receives it as punch and adds a fading share of it to start.
Tween TransformTween::PunchPosition(Transform& transform, Vector3 amount, float duration, int32_t vibrato,
                                    float elasticity) {
  const float cycles = static_cast<float>(std::max(vibrato, 1));
  // NaN is handled apart because the comparisons inside clamp would let it through and spoil each
  // far swing.
  const float far = std::isnan(elasticity) ? 0.0f : std::clamp(elasticity, 0.0f, 1.0f);
  auto shape = [cycles, far](const Vector3& start, const Vector3& punch, float p) {
    // Returns start itself at both ends, free of rounding from the sine. The negated test also
    // catches a NaN p.
    if (!(p > 0.0f) || p >= 1.0f) return start;
    constexpr float kTwoPi = 2.0f * Mathf::kPi;
    float w = std::sin(kTwoPi * cycles * p);
    // With 10 cycles, p = 0.025 is a near peak with offset 0.975 * punch. At p = 0.075 the sine is
    // -1, so an elasticity of 0.5 gives -0.4625 * punch.
    if (w < 0.0f) w *= far;
    return start + punch * ((1.0f - p) * w);
  };
  auto node = MakeBoundNode(ManagerOf(transform), transform, LocalOf, SetLocal, amount, std::move(shape));
  return ManagerOf(transform).Start(std::move(node), duration);
}

Tween TransformTween::Scale(Transform& transform, Vector3 end, float duration) {
  return Tween::To(
      transform, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, end, duration);
}

Tween TransformTween::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, Vector3{end, end, end}, duration);
}

// Interpolates by the turn and not towards the raw target, so the last value written can differ
// from end by whole turns: from 350 to a target of 10 it finishes at 370, the same orientation.
Tween TransformTween::LocalRotate(Transform& transform, Vector3 end, float duration) {
  auto shape = [](const Vector3& start, const Vector3& target, float p) {
    const Vector3 turn{ShortTurn(start.x, target.x), ShortTurn(start.y, target.y),
                       ShortTurn(start.z, target.z)};
    return start + turn * p;
  };
  auto node = MakeBoundNode(
      ManagerOf(transform), transform, [](Transform& t) { return t.LocalEulerAngles(); },
      [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }, end, std::move(shape));
  return ManagerOf(transform).Start(std::move(node), duration);
}

Tween TransformTween::LocalRotateZ(Transform& transform, float z, float duration) {
  auto shape = [](const float& start, const float& target, float p) {
    return start + ShortTurn(start, target) * p;
  };
  auto node = MakeBoundNode(
      ManagerOf(transform), transform, [](Transform& t) { return t.LocalEulerAngles().z; },
      [](Transform& t, float v) {
        // x and y are written back as just read, because the setter takes all three angles
        // together.
        Vector3 e = t.LocalEulerAngles();
        e.z = v;
        t.SetLocalEulerAngles(e);
      },
      z, std::move(shape));
  return ManagerOf(transform).Start(std::move(node), duration);
}

}  // namespace engine
