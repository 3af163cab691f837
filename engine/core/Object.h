#pragma once
// A scene object: name, tag, layer, active flag, a transform, components in the order added and
// children in order. Objects are made and owned by the Runtime; hold them through Ref<Object>.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Runtime;
class Scene;
class Transform;
class Behaviour;

enum class Inactive { Exclude, Include };

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Runtime& GetRuntime() const { return *runtime_; }
  // Rises with every object made and never repeats within a process.
  int64_t InstanceId() const { return instanceId_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int32_t Layer() const { return layer_; }
  // 0 to 31; anything else is refused with a warning.
  void SetLayer(int32_t layer);

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInTree() const;
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  // The scene this object's root lives in.
  Scene* GetScene() const;

  // Destroy was called on this object (or an ancestor) and the flush has not run yet.
  bool IsDestroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Attaches a component made elsewhere (by name through the registry, for example).
  Component* AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    return out;
  }
  // Pre-order search of this object and everything below it.
  template <class T>
  T* FindComponentBelow(Inactive inactive = Inactive::Exclude) const {
    if (inactive == Inactive::Exclude && !IsActiveInTree()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (Object* child : children_)
      if (T* found = child->FindComponentBelow<T>(inactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponentsBelow(Inactive inactive = Inactive::Exclude) const {
    std::vector<T*> out;
    CollectBelow<T>(inactive, out);
    return out;
  }
  // This object first, then each ancestor.
  template <class T>
  T* FindComponentAbove() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }
  std::vector<Component*> Components() const;

  // Swaps the transform for another kind (a rectangle transform), keeping parent, children, order and
  // local values. Returns the new transform.
  Transform* ReplaceTransform(std::unique_ptr<Transform> replacement);

  detail::HandleTable::Handle HandleOf() const { return handle_; }

 private:
  friend class Runtime;
  friend class Transform;
  friend class Behaviour;
  friend class Component;
  Object(Runtime& runtime, std::string name);

  template <class T>
  void CollectBelow(Inactive inactive, std::vector<T*>& out) const {
    if (inactive == Inactive::Exclude && !IsActiveInTree()) return;
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    for (Object* child : children_) child->CollectBelow<T>(inactive, out);
  }

  Runtime* runtime_;
  int64_t instanceId_;
  std::string name_;
  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool destroying_ = false;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<Object*> children_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  detail::HandleTable::Handle handle_;
  size_t runtimeIndex_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
