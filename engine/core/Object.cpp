/*
 * Builds a scene object around a transform it owns from construction on, keeping it and the other
 * components in one ordered list. Effective activity and the scene are not cached per object but
 * found by walking the parent links upward. Flag changes and newly attached components are
 * reported to the runtime only after this object's own state is updated.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object(Runtime& runtime, std::string name)
    : runtime_(&runtime),
      instanceId_(nextInstanceId.fetch_add(1)),
      name_(std::move(name)),
      handle_(detail::HandleTable::Acquire(this)) {
  // Added directly because AttachComponent refuses transforms, so it takes slot 0 and
  // OnComponentAttached is not called for it.
  auto transform = std::make_unique<Transform>();
  transform->object_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

Object::~Object() {
  detail::HandleTable::Release(handle_);
}

void Object::SetLayer(int32_t layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("Layer " + std::to_string(layer) + " is out of range 0-31 for '" + name_ + "'");
    return;
  }
  layer_ = layer;
}

bool Object::IsActiveInTree() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  runtime_->RefreshSubtree(this);
}

Scene* Object::GetScene() const {
  const Object* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

Component* Object::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  // The cast also catches types derived from Transform; a refused component is destroyed with the
  // parameter.
  if (dynamic_cast<Transform*>(component.get())) {
    Log::Warning("'" + name_ + "' already has a transform; use ReplaceTransform");
    return nullptr;
  }
  component->object_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  runtime_->OnComponentAttached(raw);
  return raw;
}

std::vector<Component*> Object::Components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& c : components_) out.push_back(c.get());
  return out;
}

Transform* Object::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  if (!replacement) return transform_;
  replacement->object_ = this;
  // Must come before the swap below, which destroys the old transform while transform_ still
  // points to it.
  replacement->CopyLocalValues(*transform_);
  Transform* raw = replacement.get();
  for (auto& c : components_) {
    if (c.get() == transform_) {
      // Reusing the slot preserves component order.
      c = std::move(replacement);
      break;
    }
  }
  transform_ = raw;
  return raw;
}

}  // namespace engine
