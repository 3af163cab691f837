/*
 * Keeps assets, and the objects copied from them, in three maps of the current runtime's state
 * under the same string key. A load's record stays in the loading map until OnLoadCompleted moves
 * it to the loaded map, the one InstantiateSync draws its template from. Copies are listed per key
 * and leave the list when their MonoTracker reports, when an emptied handle is pruned, or together
 * in DestroyAllInstances. Unload drops the record first, then destroys the instances, releases the
 * handle and raises the signal.
 */
#include "framework/AddressableManager.h"

#include <algorithm>

#include "framework/MonoTracker.h"
#include "framework/TransformExtension.h"

namespace tv {

namespace {

// An instance that never became active gets no destruction hook, so its tracker never reports it; its
// handle reads empty from the same destroy phase on, which is when it leaves the list.
template <class Instances>
void DropDestroyed(Instances& instances) {
  std::erase_if(instances, [](const auto& instance) { return instance.object.IsEmpty(); });
}

}  // namespace

bool AssetReference::RuntimeKeyIsValid() const {
  // front() needs a non-empty string, so the empty test has to come first.
  if (runtimeKey_.empty() || runtimeKey_.front() == '/' || runtimeKey_.front() == '\\') return false;
  size_t start = 0;
  // Compares whole steps between slashes of either kind, so "a/../b" is refused while "a/..b"
  // passes. For "a/" the last round has start = size() = 2 and compares an empty step, which
  // compare allows; start then becomes 3 and the loop ends.
  while (start <= runtimeKey_.size()) {
    size_t end = runtimeKey_.find_first_of("/\\", start);
    if (end == std::string::npos) end = runtimeKey_.size();
    if (runtimeKey_.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

bool AddressableManager::IsLoaded(const std::string& key) {
  return GetState().dicLoadedAssets.contains(key);
}

bool AddressableManager::IsLoading(const std::string& key) {
  return GetState().dicLoadingAssets.contains(key);
}

bool AddressableManager::IsInstantiated(const std::string& key) {
  // Tests for the list, not for a living instance. A list emptied by pruning keeps its map entry,
  // so this can be true while InstantiatedCount gives 0.
  return GetState().dicInstantiatedObjects.contains(key);
}

int32_t AddressableManager::InstantiatedCount(const std::string& key) {
  State& state = GetState();
  const auto found = state.dicInstantiatedObjects.find(key);
  if (found == state.dicInstantiatedObjects.end()) return 0;
  DropDestroyed(found->second);
  return static_cast<int32_t>(found->second.size());
}

engine::Object* AddressableManager::InstantiateSync(const std::string& key, engine::Transform* parent,
                                                    engine::ResetTransform reset) {
  std::shared_ptr<engine::ObjectTemplate> objectTemplate = GetLoadedAssetSync<engine::ObjectTemplate>(key);
  if (!objectTemplate) return nullptr;
  engine::Object* copy = nullptr;
  try {
    copy = engine::Instantiate(*objectTemplate, parent ? &parent->GetObject() : nullptr);
  } catch (const std::exception&) {
    // An exception ends up on the same path as a null copy: one warning and a null result.
    copy = nullptr;
  }
  if (!copy) {
    engine::Log::Warning("警告：资源实例化失败：" + key);
    return nullptr;
  }
  if (reset == engine::ResetTransform::Yes) TransformExtension::LocalIdentity(copy->GetTransform());
  auto* tracker = copy->AddComponent<MonoTracker>();
  // OnTrackerDestroyed finds the list by this key, so it must be set before the tracker can
  // report.
  tracker->setAssetKey(key);
  tracker->OnDestroyed.Add([](MonoTracker& destroyed) { OnTrackerDestroyed(destroyed); });
  State& state = GetState();
  auto [entry, created] = state.dicInstantiatedObjects.try_emplace(key);
  if (created) entry->second.reserve(20);
  DropDestroyed(entry->second);
  entry->second.push_back(Instance{copy, engine::Ref<engine::Object>(copy)});
  return copy;
}

void AddressableManager::OnTrackerDestroyed(MonoTracker& tracker) {
  // Uses FindService and checks for null, unlike GetState, so a report with no current runtime or
  // no state is simply ignored.
  if (!engine::Runtime::HasCurrent()) return;
  State* state = engine::Runtime::Current().FindService<State>();
  if (!state) return;
  const auto found = state->dicInstantiatedObjects.find(tracker.assetKey());
  if (found == state->dicInstantiatedObjects.end()) return;
  const engine::Object* gone = &tracker.GetObject();
  // Matches by address, so when the key was instantiated again after DestroyAllInstances, an old
  // object's late report leaves the new list's entries alone.
  std::erase_if(found->second, [gone](const Instance& instance) { return instance.address == gone; });
  DropDestroyed(found->second);
}

void AddressableManager::DestroyAllInstances(const std::string& key) {
  State& state = GetState();
  const auto found = state.dicInstantiatedObjects.find(key);
  if (found == state.dicInstantiatedObjects.end()) {
    engine::Log::Warning("AssetReference '" + key + "' has not been instantiated. 0 Instances destroyed.");
    return;
  }
  // The list is moved out and its entry erased before the first Destroy, so a tracker report
  // cannot change the vector being walked here.
  std::vector<Instance> instances = std::move(found->second);
  state.dicInstantiatedObjects.erase(found);
  engine::Runtime& runtime = engine::Runtime::Current();
  for (auto it = instances.rbegin(); it != instances.rend(); ++it)
    if (engine::Object* object = it->object.Get()) runtime.Destroy(object);
}

void AddressableManager::Unload(const std::string& key) {
  State& state = GetState();
  engine::AssetHandle<engine::Asset> handle;
  if (const auto loading = state.dicLoadingAssets.find(key); loading != state.dicLoadingAssets.end()) {
    // Copies the handle out before the erase, because the record holding it goes away with the
    // entry.
    handle = loading->second.handle;
    state.dicLoadingAssets.erase(loading);
  } else if (const auto loaded = state.dicLoadedAssets.find(key); loaded != state.dicLoadedAssets.end()) {
    handle = loaded->second.handle;
    state.dicLoadedAssets.erase(loaded);
  } else {
    engine::Log::Warning(std::string(_baseErr) + "Cannot Unload RuntimeKey '" + key +
                         "': It is not loading or loaded.");
    return;
  }
  // The check avoids the "has not been instantiated" warning for a key that was loaded but never
  // copied.
  if (state.dicInstantiatedObjects.contains(key)) DestroyAllInstances(key);
  handle.Release();
  if (!state.onAssetUnloaded.Empty()) state.onAssetUnloaded.Invoke(key);
}

engine::Object* AddressableManager::InstantiateSync(const AssetReference& reference,
                                                    engine::Transform* parent, engine::ResetTransform reset) {
  CheckRuntimeKey(reference);
  return InstantiateSync(reference.RuntimeKey(), parent, reset);
}

void AddressableManager::Unload(const AssetReference& reference) {
  CheckRuntimeKey(reference);
  Unload(reference.RuntimeKey());
}

DelegateAssetLoaded& AddressableManager::OnAssetLoaded() {
  return GetState().onAssetLoaded;
}

DelegateAssetUnloaded& AddressableManager::OnAssetUnloaded() {
  return GetState().onAssetUnloaded;
}

void AddressableManager::CheckRuntimeKey(const AssetReference& reference) {
  if (!reference.RuntimeKeyIsValid()) engine::Log::Warning("警告：资源不合法：" + reference.RuntimeKey());
}

void AddressableManager::OnLoadCompleted(State& state, const std::string& key,
                                         const engine::AssetHandle<engine::Asset>& completed) {
  const auto loading = state.dicLoadingAssets.find(key);
  if (loading != state.dicLoadingAssets.end()) {
    // Moving the record keeps the type the load was requested with, which LoadAssetAsync compares
    // on later requests.
    state.dicLoadedAssets.insert_or_assign(key, std::move(loading->second));
    state.dicLoadingAssets.erase(loading);
  } else {
    // Without a loading record the requested type is unknown here, so the entry is typed
    // engine::Asset and a request for another T goes through FromResult.
    state.dicLoadedAssets.insert_or_assign(key, Loaded{completed, std::type_index(typeid(engine::Asset))});
  }
  if (state.onAssetLoaded.Empty()) return;
  // A copy: a handler may unload the key.
  const engine::AssetHandle<engine::Asset> handle = state.dicLoadedAssets.at(key).handle;
  // Both maps are already updated, so a handler sees the key as loaded and no longer loading.
  state.onAssetLoaded.Invoke(key, handle);
}

}  // namespace tv
