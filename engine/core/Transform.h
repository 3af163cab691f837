#pragma once
// Position, rotation and scale of an object relative to its parent, and the hierarchy seen from them.
// Lossy scale is the product of the local scales up the chain.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Object;

enum class KeepWorld { No, Yes };

class Transform : public Component {
 public:
  Transform* Parent() const;
  // Appends this object last under the new parent (null: a root of its scene). With KeepWorld::Yes the
  // world position, rotation and scale stay as they are. A parent inside this subtree is refused.
  void SetParent(Transform* parent, KeepWorld keep = KeepWorld::Yes);

  size_t ChildCount() const;
  Transform* GetChild(size_t index) const;
  // "a/b": direct-child names per segment, the first match in child order, inactive objects included.
  Transform* Child(std::string_view path) const;
  int ChildIndex() const;
  // Removes this object from its siblings and inserts it at k clamped to [0, remaining siblings].
  void MoveToChildIndex(int k);
  void MoveToFirst() { MoveToChildIndex(0); }
  void MoveToLast();

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 LocalToWorld(Vector3 localPoint) const;
  Vector3 WorldToLocal(Vector3 worldPoint) const;
  // Rotates a direction from local to world space (scale and position ignored).
  Vector3 LocalToWorldDirection(Vector3 localDirection) const;
  Vector3 WorldToLocalDirection(Vector3 worldDirection) const;
  Vector3 Right() const;
  Vector3 Up() const;
  Vector3 Forward() const;

  // Takes over another transform's local values (used when an object's transform is replaced).
  virtual void CopyLocalValues(const Transform& other);

 protected:
  // Called after any local value changes; rectangle transforms mark their layout dirty.
  virtual void OnLocalChanged() {}
  // Called after SetParent moved this object, before activation hooks run; rectangle transforms
  // re-derive their position from the new parent's rectangle.
  virtual void OnParentChanged() {}

 private:
  Vector3 localPosition_ = Vector3::Zero();
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
