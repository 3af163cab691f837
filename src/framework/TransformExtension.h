/*
 * Lets callers change one aspect of a transform through any component and keep the component's own
 * type for the next call. Each setter finds the transform through the private Of, applies the
 * change and returns its argument by reference. Overloads that set a single axis or fewer numbers
 * read the current value, replace part of it and pass the result to the full vector overload.
 * Local and world variants sit side by side and differ only when a parent is involved. The class
 * holds no state and can't be instantiated.
 */
#pragma once
// Chainable setters of one part of a component's transform, transform readers and hierarchy searches.
// Every setter takes a transform or any component (whose own transform changes) and returns that same
// component, so calls nest: LocalScale(LocalPositionX(view, 5), 2).
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace tv {

// Accepts the component base and whatever derives from it, transforms included; other types are
// rejected at the call instead of failing inside a template body.
template <class C>
concept TransformOwner = std::is_base_of_v<engine::Component, C>;

class TransformExtension {
 public:
  TransformExtension() = delete;

  // The other local position setters end up here, so a change to how the value is written belongs
  // in this overload.
  template <TransformOwner C>
  static C& LocalPosition(C& c, engine::Vector3 p) {
    Of(c).SetLocalPosition(p);
    return c;
  }
  template <TransformOwner C>
  static C& LocalPosition(C& c, float x, float y, float z) {
    return LocalPosition(c, engine::Vector3{x, y, z});
  }
  // Keeps the present z, unlike the three-number form: (1, 2) on a position of (7, 8, 9) gives (1,
  // 2, 9).
  template <TransformOwner C>
  static C& LocalPosition(C& c, float x, float y) {
    return LocalPosition(c, engine::Vector3{x, y, Of(c).LocalPosition().z});
  }
  // The engine setter takes a whole vector, so the present one is read first and y and z are
  // written back unchanged.
  template <TransformOwner C>
  static C& LocalPositionX(C& c, float x) {
    engine::Vector3 p = Of(c).LocalPosition();
    p.x = x;
    return LocalPosition(c, p);
  }
  template <TransformOwner C>
  static C& LocalPositionY(C& c, float y) {
    engine::Vector3 p = Of(c).LocalPosition();
    p.y = y;
    return LocalPosition(c, p);
  }
  template <TransformOwner C>
  static C& LocalPositionZ(C& c, float z) {
    engine::Vector3 p = Of(c).LocalPosition();
    p.z = z;
    return LocalPosition(c, p);
  }
  // Zero in local terms is the parent's origin, not the world's.
  template <TransformOwner C>
  static C& LocalPositionIdentity(C& c) {
    return LocalPosition(c, engine::Vector3::Zero());
  }

  // World space counterpart of LocalPosition; the world setters below funnel into it in the same
  // way.
  template <TransformOwner C>
  static C& Position(C& c, engine::Vector3 p) {
    Of(c).SetPosition(p);
    return c;
  }
  template <TransformOwner C>
  static C& Position(C& c, float x, float y, float z) {
    return Position(c, engine::Vector3{x, y, z});
  }
  template <TransformOwner C>
  static C& Position(C& c, float x, float y) {
    return Position(c, engine::Vector3{x, y, Of(c).Position().z});
  }
  template <TransformOwner C>
  static C& PositionX(C& c, float x) {
    engine::Vector3 p = Of(c).Position();
    p.x = x;
    return Position(c, p);
  }
  template <TransformOwner C>
  static C& PositionY(C& c, float y) {
    engine::Vector3 p = Of(c).Position();
    p.y = y;
    return Position(c, p);
  }
  template <TransformOwner C>
  static C& PositionZ(C& c, float z) {
    engine::Vector3 p = Of(c).Position();
    p.z = z;
    return Position(c, p);
  }
  // Hands the present world x to the function and stores what it returns: x + 1 on 3 gives 4. A
  // lambda doesn't convert to float, so it selects this overload over the plain one. An empty
  // function throws when called, before anything is changed.
  template <TransformOwner C>
  static C& PositionX(C& c, const std::function<float(float)>& change) {
    return PositionX(c, change(Of(c).Position().x));
  }
  template <TransformOwner C>
  static C& PositionY(C& c, const std::function<float(float)>& change) {
    return PositionY(c, change(Of(c).Position().y));
  }
  template <TransformOwner C>
  static C& PositionZ(C& c, const std::function<float(float)>& change) {
    return PositionZ(c, change(Of(c).Position().z));
  }
  template <TransformOwner C>
  static C& PositionIdentity(C& c) {
    return Position(c, engine::Vector3::Zero());
  }

  // Replaces the rotation relative to the parent; Rotation below replaces the one relative to the
  // world.
  template <TransformOwner C>
  static C& LocalRotation(C& c, engine::Quaternion q) {
    Of(c).SetLocalRotation(q);
    return c;
  }
  template <TransformOwner C>
  static C& Rotation(C& c, engine::Quaternion q) {
    Of(c).SetRotation(q);
    return c;
  }
  template <TransformOwner C>
  static C& LocalRotationIdentity(C& c) {
    return LocalRotation(c, engine::Quaternion::Identity());
  }
  // Lines the object up with the world axes, so under a turned parent the local rotation generally
  // ends up different from identity.
  template <TransformOwner C>
  static C& RotationIdentity(C& c) {
    return Rotation(c, engine::Quaternion::Identity());
  }

  template <TransformOwner C>
  static C& LocalScale(C& c, engine::Vector3 s) {
    Of(c).SetLocalScale(s);
    return c;
  }
  // One number scales the three axes alike, z included, whereas the two-number overload leaves z
  // alone.
  template <TransformOwner C>
  static C& LocalScale(C& c, float s) {
    return LocalScale(c, engine::Vector3{s, s, s});
  }
  template <TransformOwner C>
  static C& LocalScale(C& c, float x, float y, float z) {
    return LocalScale(c, engine::Vector3{x, y, z});
  }
  template <TransformOwner C>
  static C& LocalScale(C& c, float x, float y) {
    return LocalScale(c, engine::Vector3{x, y, Of(c).LocalScale().z});
  }
  template <TransformOwner C>
  static C& LocalScaleX(C& c, float x) {
    engine::Vector3 s = Of(c).LocalScale();
    s.x = x;
    return LocalScale(c, s);
  }
  template <TransformOwner C>
  static C& LocalScaleY(C& c, float y) {
    engine::Vector3 s = Of(c).LocalScale();
    s.y = y;
    return LocalScale(c, s);
  }
  template <TransformOwner C>
  static C& LocalScaleZ(C& c, float z) {
    engine::Vector3 s = Of(c).LocalScale();
    s.z = z;
    return LocalScale(c, s);
  }
  // The neutral scale is one, not zero; zero would collapse the object.
  template <TransformOwner C>
  static C& LocalScaleIdentity(C& c) {
    return LocalScale(c, engine::Vector3::One());
  }

  // The transform reset every instantiation with a reset uses.
  template <TransformOwner C>
  static C& LocalIdentity(C& c) {
    engine::Transform& t = Of(c);
    t.SetLocalPosition(engine::Vector3::Zero());
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale(engine::Vector3::One());
    return c;
  }
  // Position and rotation are reset in world terms but scale only locally, so under a parent
  // scaled by 2 the object still appears at twice its size.
  template <TransformOwner C>
  static C& Identity(C& c) {
    engine::Transform& t = Of(c);
    t.SetPosition(engine::Vector3::Zero());
    t.SetRotation(engine::Quaternion::Identity());
    t.SetLocalScale(engine::Vector3::One());
    return c;
  }

  // Moved under parent (null: the scene root), world position kept.
  template <TransformOwner C>
  static C& Parent(C& c, engine::Transform* parent) {
    // Keeping the world placement means the local values are recalculated for the new parent; code
    // that wants particular local values has to set them after this call.
    Of(c).SetParent(parent, engine::KeepWorld::Yes);
    return c;
  }
  // Changes only the order among the children of the same parent; the parent stays the same.
  template <TransformOwner C>
  static C& AsFirstSibling(C& c) {
    Of(c).MoveToFirst();
    return c;
  }
  template <TransformOwner C>
  static C& AsLastSibling(C& c) {
    Of(c).MoveToLast();
    return c;
  }
  template <TransformOwner C>
  static C& SiblingIndex(C& c, int index) {
    Of(c).MoveToChildIndex(index);
    return c;
  }

  // A missing child is a warning naming the path; nothing changes.
  template <TransformOwner C>
  static C& ShowChildTransByPath(C& c, std::string_view path) {
    SetChildActive(Of(c), path, true);
    return c;
  }
  // Switches off the child's object, not the component passed in, which is also what is returned.
  template <TransformOwner C>
  static C& HideChildTransByPath(C& c, std::string_view path) {
    SetChildActive(Of(c), path, false);
    return c;
  }

  // Offsets of a rectangle transform; on any other transform a warning naming the object, nothing changes.
  template <TransformOwner C>
  static C& Left(C& c, float offset) {
    ShiftOffset(Of(c), OffsetEdge::Left, offset);
    return c;
  }
  template <TransformOwner C>
  static C& Bottom(C& c, float offset) {
    ShiftOffset(Of(c), OffsetEdge::Bottom, offset);
    return c;
  }
  // Right and Top subtract from the upper corner where Left and Bottom add to the lower one, so a
  // positive number shrinks the rectangle on whichever side is named.
  template <TransformOwner C>
  static C& Right(C& c, float offset) {
    ShiftOffset(Of(c), OffsetEdge::Right, offset);
    return c;
  }
  template <TransformOwner C>
  static C& Top(C& c, float offset) {
    ShiftOffset(Of(c), OffsetEdge::Top, offset);
    return c;
  }

  // The readers take a const component and return a copy, so changing the result has no effect on
  // the transform.
  template <TransformOwner C>
  static engine::Vector3 GetPosition(const C& c) {
    return Of(c).Position();
  }
  template <TransformOwner C>
  static engine::Vector3 GetLocalPosition(const C& c) {
    return Of(c).LocalPosition();
  }
  template <TransformOwner C>
  static engine::Quaternion GetRotation(const C& c) {
    return Of(c).Rotation();
  }
  template <TransformOwner C>
  static engine::Quaternion GetLocalRotation(const C& c) {
    return Of(c).LocalRotation();
  }
  // Relative to the parent, and therefore the value that LocalScale sets; the readers below
  // include the scale of the ancestors.
  template <TransformOwner C>
  static engine::Vector3 GetLocalScale(const C& c) {
    return Of(c).LocalScale();
  }
  // The four names all give the world scale.
  template <TransformOwner C>
  static engine::Vector3 GetScale(const C& c) {
    return Of(c).LossyScale();
  }
  template <TransformOwner C>
  static engine::Vector3 GetGlobalScale(const C& c) {
    return Of(c).LossyScale();
  }
  template <TransformOwner C>
  static engine::Vector3 GetWorldScale(const C& c) {
    return Of(c).LossyScale();
  }
  template <TransformOwner C>
  static engine::Vector3 GetLossyScale(const C& c) {
    return Of(c).LossyScale();
  }

  // Every "." of the path read as "/": "Panel.Title" finds Panel/Title.
  static engine::Transform* FindByPath(const engine::Transform& transform, std::string_view path);
  // A direct child of that name first; otherwise depth first, child by child.
  static engine::Transform* SeekTrans(const engine::Transform& transform, std::string_view name);
  // The transform itself or the first hit below it, depth first; logs "Hit " + name of the hit.
  static engine::Transform* FindChildRecursion(
      engine::Transform& transform, const std::function<bool(const engine::Transform&)>& predicate);
  // Names from the root down to this transform, joined by "/". The root's own name is included,
  // and siblings that share a name give the same path.
  static std::string GetPath(const engine::Transform& transform);
  // Makes the transform a sibling of the source with equal local position, rotation and scale; the
  // source is left untouched.
  static void CopyDataFromTrans(engine::Transform& transform, const engine::Transform& source);
  // Without a text label on the object: a warning naming it, nothing changes.
  static void SetText(engine::Transform& transform, std::string text);
  // Builds an "Example" object and runs the setters on it, to show how they chain.
  static engine::Transform& Example();

 private:
  enum class OffsetEdge { Left, Bottom, Right, Top };

  // Gives setters and readers one way to the transform. A transform is its own answer, and the
  // const_cast is needed because the parameter is const for the readers' sake; setters pass
  // objects they hold by non-const reference, so writing through the result is allowed there.
  // Readers must not write through it. The choice is made at compile time, so it costs nothing at
  // run time.
  template <TransformOwner C>
  static engine::Transform& Of(const C& c) {
    if constexpr (std::is_base_of_v<engine::Transform, C>) {
      return const_cast<C&>(c);
    } else {
      return c.GetTransform();
    }
  }
  // Kept out of the templates so that lookup and warning are compiled once instead of for every
  // component type.
  static void SetChildActive(engine::Transform& transform, std::string_view path, bool active);
  static void ShiftOffset(engine::Transform& transform, OffsetEdge edge, float offset);
};

}  // namespace tv
