/*
 * Keeps story portraits by id so that a returning speaker needn't be loaded again. GetRoleItem
 * moves a portrait out of the pool, RecycleRoleItem puts it back with a fresh countdown, and
 * CheckRelease counts down what is pooled at that moment. A portrait in use is not in the map, so
 * the countdown can't destroy it.
 */
#include "adventure/UIStoryRoleManager.h"

#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Runtime.h"

namespace tv {

engine::FieldList UIStoryRoleManager::Fields() {
  using M = UIStoryRoleManager;
  return engine::FieldsOf<M>()
      .Field("roleItemPrefab", &M::roleItemPrefab)
      .Field("transPoolFather", &M::transPoolFather);
}

// A pooled portrait comes back inactive and without a new Init, so activating it is left to the
// caller.
UIStoryRoleItem* UIStoryRoleManager::GetRoleItem(int32_t roleId) {
  const auto pooled = dicRoleItemPool.find(roleId);
  if (pooled != dicRoleItemPool.end()) {
    UIStoryRoleItem* item = pooled->second.Get();
    // Erased even if the portrait itself is gone; the code below then makes a new one.
    dicRoleItemPool.erase(pooled);
    if (item) return item;
  }
  engine::Object* prefab = roleItemPrefab.Get();
  if (!prefab) return nullptr;
  engine::Transform* pool = transPoolFather.Get();
  engine::Object* copy = engine::Instantiate(*prefab, pool ? &pool->GetObject() : nullptr);
  UIStoryRoleItem* item = copy ? copy->GetComponent<UIStoryRoleItem>() : nullptr;
  if (item) item->Init(roleId);
  return item;
}

void UIStoryRoleManager::RecycleRoleItem(UIStoryRoleItem* item) {
  if (!item) return;
  if (dicRoleItemPool.contains(item->roleId)) {
    GetRuntime().Destroy(&item->GetObject());
    return;
  }
  item->GetObject().SetActive(false);
  if (engine::Transform* pool = transPoolFather.Get())
    item->GetTransform().SetParent(pool, engine::KeepWorld::No);
  item->destroyNum = DESTROY_ROLE_NUM;
  dicRoleItemPool.insert_or_assign(item->roleId, engine::Ref<UIStoryRoleItem>(item));
}

void UIStoryRoleManager::CheckRelease() {
  std::vector<int32_t> released;
  for (auto& [roleId, ref] : dicRoleItemPool) {
    UIStoryRoleItem* item = ref.Get();
    if (!item) {
      released.push_back(roleId);
      continue;
    }
    // From 3 the count goes to 2, 1 and 0, so the third call destroys the portrait.
    if (--item->destroyNum > 0) continue;
    GetRuntime().Destroy(&item->GetObject());
    released.push_back(roleId);
  }
  // Erased after the loop, since erasing inside it could break the iteration.
  for (const int32_t roleId : released) dicRoleItemPool.erase(roleId);
}

}  // namespace tv
