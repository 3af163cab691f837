#pragma once
// A pool of inactive instances per object template, so screens that show and hide many equal items
// reuse them instead of building new ones. It forgets its pool when destroyed, but does not destroy the
// pooled instances.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class ObjectCacheInfo {
 public:
  explicit ObjectCacheInfo(std::shared_ptr<const engine::ObjectTemplate> objectTemplate)
      : prefab_(std::move(objectTemplate)) {}

  // The oldest pooled instance, or a new copy when none is left alive; under parent, transform reset, active.
  engine::Object* GetObject(engine::Transform* parent);
  // Deactivates the instance and queues it, unless it is queued already.
  void DestroyObject(engine::Object& instance);

  const std::shared_ptr<const engine::ObjectTemplate>& Prefab() const { return prefab_; }
  size_t QueuedCount() const { return cacheObjects.size(); }

 private:
  std::shared_ptr<const engine::ObjectTemplate> prefab_;
  std::deque<engine::Ref<engine::Object>> cacheObjects;
};

class PrefabCache : public SingletonGameObject<PrefabCache> {
 public:
  TV_CLASS(PrefabCache, engine::Behaviour);
  // Null without a template.
  engine::Object* Instantiate(const std::shared_ptr<const engine::ObjectTemplate>& objectTemplate,
                              engine::Transform* parent);
  // Returns an instance handed out here to its pool; any other object is ignored.
  void DestroyObject(engine::Object* instance);

 protected:
  void OnDestroy() override;

 private:
  std::map<const engine::ObjectTemplate*, std::unique_ptr<ObjectCacheInfo>> mObjectCacheInfos;
  // Keyed by instance id, which no later object reuses.
  std::map<int64_t, ObjectCacheInfo*> mActiveObjects;
};

}  // namespace tv
