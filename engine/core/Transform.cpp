/*
 * Turns an object's local position, rotation and scale into world values and back, and edits its
 * place among its siblings. Only local values are stored, so a world read walks up the parent
 * chain at the time of the call. World setters convert into the parent's space and then use the
 * local setters, which makes OnLocalChanged the hook for both. The hierarchy itself lives in the
 * objects' child lists and the scenes' root lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Falls back instead of dividing by a parent scale of zero, which would give infinity or NaN.
float SafeDivide(float value, float by, float fallback) {
  return by == 0.0f ? fallback : value / by;
}

}  // namespace

Transform* Transform::Parent() const {
  Object* parent = GetObject().parent_;
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, KeepWorld keep) {
  Object& self = GetObject();
  Object* newParent = parent ? &parent->GetObject() : nullptr;
  // Climbs from the new parent to its root; meeting this object on the way means the move would
  // close a loop that no parent walk could leave.
  for (Object* o = newParent; o; o = o->parent_) {
    if (o == &self) {
      Log::Warning("Cannot parent '" + self.Name() + "' under itself or one of its children");
      return;
    }
  }

  // Read before the detach, because these values are derived from the old parent chain.
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();
  Scene* scene = self.GetScene();

  GetRuntime().DetachFromParent(&self);
  if (newParent) {
    self.parent_ = newParent;
    newParent->children_.push_back(&self);
  } else {
    Scene* target = scene ? scene : &GetRuntime().ActiveScene();
    self.scene_ = target;
    target->roots_.push_back(&self);
  }

  if (keep == KeepWorld::Yes) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    // Finds the local scale that multiplies back to the old lossy scale: 6 under a parent of 2
    // becomes 3. On an axis where the parent's scale is 0, the local value stays as it was.
    SetLocalScale({SafeDivide(worldScale.x, parentScale.x, localScale_.x),
                   SafeDivide(worldScale.y, parentScale.y, localScale_.y),
                   SafeDivide(worldScale.z, parentScale.z, localScale_.z)});
  }
  OnParentChanged();
  GetRuntime().RefreshSubtree(&self);
}

size_t Transform::ChildCount() const {
  return GetObject().children_.size();
}

Transform* Transform::GetChild(size_t index) const {
  const auto& children = GetObject().children_;
  return index < children.size() ? &children[index]->GetTransform() : nullptr;
}

// Takes one segment per turn: "a/b" finds a, cuts two characters, finds b and returns, as no slash
// is left. The first match is final: if that a has no b, a later sibling also named a is not
// tried.
Transform* Transform::Child(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Object* current = &GetObject();
  while (true) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    const Object* next = nullptr;
    for (const Object* child : current->children_) {
      if (child->Name() == segment) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) return &current->GetTransform();
    path.remove_prefix(slash + 1);
  }
}

namespace {
// Gives the live list, not a copy, so that MoveToChildIndex can reorder it in place. A root
// without a scene is looked for among the active scene's roots.
std::vector<Object*>& SiblingList(Object& self, Runtime& runtime) {
  if (self.Parent()) return const_cast<std::vector<Object*>&>(self.Parent()->Children());
  Scene* scene = self.GetScene();
  return const_cast<std::vector<Object*>&>(scene ? scene->Roots() : runtime.ActiveScene().Roots());
}
}  // namespace

int Transform::ChildIndex() const {
  Object& self = GetObject();
  auto& siblings = SiblingList(self, GetRuntime());
  auto found = std::find(siblings.begin(), siblings.end(), &self);
  return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

// The clamp follows the erase, so k counts places among the remaining siblings: in [A, B, C],
// moving A to 2 leaves [B, C] and inserts A at the end.
void Transform::MoveToChildIndex(int k) {
  Object& self = GetObject();
  auto& siblings = SiblingList(self, GetRuntime());
  auto found = std::find(siblings.begin(), siblings.end(), &self);
  if (found == siblings.end()) return;
  siblings.erase(found);
  const int clamped = std::clamp(k, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, &self);
}

void Transform::MoveToLast() {
  Object& self = GetObject();
  MoveToChildIndex(static_cast<int>(SiblingList(self, GetRuntime()).size()));
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  OnLocalChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.Normalized();
  OnLocalChanged();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  OnLocalChanged();
}

Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->WorldToLocal(world) : world);
}

Quaternion Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* parent = Parent();
  // Solves parent * local = world for local; the inverse stands on the left because Rotation
  // multiplies in that order.
  SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
  Vector3 scale = localScale_;
  for (const Transform* t = Parent(); t; t = t->Parent()) scale = Vector3::Scale(scale, t->localScale_);
  return scale;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  const Transform* parent = Parent();
  // The parent's matrix stands on the left so that a point goes through the local transform first.
  return parent ? parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::LocalToWorld(Vector3 localPoint) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Transform::WorldToLocal(Vector3 worldPoint) const {
  return WorldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

Vector3 Transform::LocalToWorldDirection(Vector3 localDirection) const {
  return Rotation() * localDirection;
}

Vector3 Transform::WorldToLocalDirection(Vector3 worldDirection) const {
  return Rotation().Inverse() * worldDirection;
}

Vector3 Transform::Right() const {
  return Rotation() * Vector3::Right();
}
Vector3 Transform::Up() const {
  return Rotation() * Vector3::Up();
}
Vector3 Transform::Forward() const {
  return Rotation() * Vector3::Forward();
}

// Writes the fields directly so that OnLocalChanged runs once, with all three values in place.
void Transform::CopyLocalValues(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  OnLocalChanged();
}

}  // namespace engine
