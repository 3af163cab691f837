/*
 * Lends out instances by template and takes them back for reuse. Instantiate finds or creates the
 * template's ObjectCacheInfo, which supplies the object, then records the object's id;
 * DestroyObject uses that id to reach the same pool.
 */
#include "framework/PrefabCache.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "framework/TransformExtension.h"

namespace tv {

engine::Object* ObjectCacheInfo::GetObject(engine::Transform* parent) {
  engine::Object* object = nullptr;
  if (!cacheObjects.empty()) {
    object = cacheObjects.front().Get();
    cacheObjects.pop_front();
    if (object && object->IsDestroyPending()) object = nullptr;
  }
  if (!object) {
    object = engine::Instantiate(*prefab_, parent ? &parent->GetObject() : nullptr);
    if (!object) return nullptr;
  }
  object->GetTransform().SetParent(parent, engine::KeepWorld::No);
  // Reset after SetParent, so the identity is relative to the new parent.
  TransformExtension::LocalIdentity(object->GetTransform());
  object->SetActive(true);
  return object;
}

void ObjectCacheInfo::DestroyObject(engine::Object& instance) {
  instance.SetActive(false);
  // An instance queued twice would later be handed to two users at once.
  const bool queued =
      std::any_of(cacheObjects.begin(), cacheObjects.end(),
                  [&instance](const engine::Ref<engine::Object>& r) { return r.Get() == &instance; });
  if (!queued) cacheObjects.emplace_back(&instance);
}

engine::Object* PrefabCache::Instantiate(const std::shared_ptr<const engine::ObjectTemplate>& objectTemplate,
                                         engine::Transform* parent) {
  if (!objectTemplate) return nullptr;
  // The raw pointer is a sound key because the pool shares ownership of the template, so its
  // address cannot be reused while the entry exists.
  auto [entry, created] = mObjectCacheInfos.try_emplace(objectTemplate.get());
  if (created) entry->second = std::make_unique<ObjectCacheInfo>(objectTemplate);
  engine::Object* object = entry->second->GetObject(parent);
  if (object) mActiveObjects.insert_or_assign(object->InstanceId(), entry->second.get());
  return object;
}

void PrefabCache::DestroyObject(engine::Object* instance) {
  if (!instance) return;
  const auto found = mActiveObjects.find(instance->InstanceId());
  if (found == mActiveObjects.end()) return;
  // The id entry stays after a return, so a repeated call arrives here again and relies on the
  // queue check.
  found->second->DestroyObject(*instance);
}

void PrefabCache::OnDestroy() {
  mObjectCacheInfos.clear();
  mActiveObjects.clear();
  SingletonGameObject<PrefabCache>::OnDestroy();
}

}  // namespace tv
