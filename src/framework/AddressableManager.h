#pragma once
// Assets by key over the runtime's asset store: one cached load handle per key for the rest of the run
// (a failed load stays failed: later requests return nothing without a new attempt), and the live
// instances made from each key's object template, tracked until they are destroyed.
//
// The state belongs to the current runtime (engine::Runtime::Current()), so each runtime, and each test,
// starts with empty maps. Main loop only.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"

namespace tv {

class MonoTracker;

// An asset named by reference rather than by a bare key. Its key is valid when it is a relative key
// the store can read: not empty, not absolute, without a ".." step.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string runtimeKey) : runtimeKey_(std::move(runtimeKey)) {}
  const std::string& RuntimeKey() const { return runtimeKey_; }
  bool RuntimeKeyIsValid() const;

 private:
  std::string runtimeKey_;
};

using DelegateAssetLoaded = engine::Signal<const std::string&, const engine::AssetHandle<engine::Asset>&>;
using DelegateAssetUnloaded = engine::Signal<const std::string&>;

class AddressableManager {
 public:
  AddressableManager() = delete;

  // True when the key was already loaded (the handle is complete); false while a load is under way or
  // was started now, and false with an empty handle when starting it failed.
  template <class T>
  static bool LoadAssetAsync(const std::string& key, engine::AssetHandle<T>& handle);
  // Blocks until the load completes; nothing (and the warning "警告：资源加载失败：" + key) on failure.
  template <class T>
  static std::shared_ptr<T> LoadAssetSync(const std::string& key);
  // The result of an already completed load as a T; never starts a load.
  template <class T>
  static std::shared_ptr<T> GetLoadedAssetSync(const std::string& key);

  static bool IsLoaded(const std::string& key);
  static bool IsLoading(const std::string& key);
  static bool IsInstantiated(const std::string& key);
  static int32_t InstantiatedCount(const std::string& key);

  // A tracked copy of the key's already loaded template under parent (null: the scene root); nothing
  // when the key is not loaded (no load is started) or the copy fails.
  static engine::Object* InstantiateSync(const std::string& key, engine::Transform* parent,
                                         engine::ResetTransform reset);
  static void Unload(const std::string& key);
  // Last to first; the key's list is dropped at once, before the engine's destroy phase.
  static void DestroyAllInstances(const std::string& key);

  // The overloads by reference warn about an invalid key and go on with it all the same.
  template <class T>
  static bool LoadAssetAsync(const AssetReference& reference, engine::AssetHandle<T>& handle) {
    CheckRuntimeKey(reference);
    return LoadAssetAsync<T>(reference.RuntimeKey(), handle);
  }
  template <class T>
  static std::shared_ptr<T> LoadAssetSync(const AssetReference& reference) {
    CheckRuntimeKey(reference);
    return LoadAssetSync<T>(reference.RuntimeKey());
  }
  static engine::Object* InstantiateSync(const AssetReference& reference, engine::Transform* parent,
                                         engine::ResetTransform reset);
  static void Unload(const AssetReference& reference);

  // Raised when a load started here completes, whether or not it produced an asset.
  static DelegateAssetLoaded& OnAssetLoaded();
  // Raised after Unload released a handle.
  static DelegateAssetUnloaded& OnAssetUnloaded();

  static constexpr std::string_view _baseErr = "<color=#ffa500>AddressableManager Error:</color> ";

 private:
  struct Loaded {
    engine::AssetHandle<engine::Asset> handle;
    std::type_index type;
  };
  struct Instance {
    const engine::Object* address;  // compared only: the tracker reports the object while it still lives
    engine::Ref<engine::Object> object;
  };

 public:
  // Per-runtime state (a runtime service).
  struct State {
    std::unordered_map<std::string, Loaded> dicLoadingAssets;
    std::unordered_map<std::string, Loaded> dicLoadedAssets;
    std::unordered_map<std::string, std::vector<Instance>> dicInstantiatedObjects;
    DelegateAssetLoaded onAssetLoaded;
    DelegateAssetUnloaded onAssetUnloaded;
    State() {
      dicLoadingAssets.reserve(20);
      dicLoadedAssets.reserve(100);
      dicInstantiatedObjects.reserve(10);
    }
  };

 private:
  static State& GetState() { return engine::Runtime::Current().Service<State>(); }
  static void CheckRuntimeKey(const AssetReference& reference);
  static void OnLoadCompleted(State& state, const std::string& key,
                              const engine::AssetHandle<engine::Asset>& completed);
  static void OnTrackerDestroyed(MonoTracker& tracker);
};

template <class T>
bool AddressableManager::LoadAssetAsync(const std::string& key, engine::AssetHandle<T>& handle) {
  State& state = GetState();
  const std::type_index type(typeid(T));
  if (const auto found = state.dicLoadedAssets.find(key); found != state.dicLoadedAssets.end()) {
    const Loaded& loaded = found->second;
    handle = loaded.type == type ? loaded.handle.template As<T>()
                                 : engine::AssetHandle<T>::FromResult(loaded.handle.Result(), key);
    return true;
  }
  if (const auto found = state.dicLoadingAssets.find(key); found != state.dicLoadingAssets.end()) {
    const Loaded& loading = found->second;
    handle = loading.type == type ? loading.handle.template As<T>()
                                  : engine::AssetHandle<T>::ChainedTo(loading.handle);
    return false;
  }
  engine::AssetHandle<T> started;
  try {
    started = engine::Runtime::Current().Service<engine::AssetStore>().LoadAsync<T>(key);
  } catch (const std::exception&) {
    handle = {};
    return false;
  }
  handle = started;
  state.dicLoadingAssets.insert_or_assign(key, Loaded{started.template As<engine::Asset>(), type});
  // Added after the record: a load the store has already finished runs this at once.
  State* owner = &state;
  started.OnCompleted([owner, key](const engine::AssetHandle<T>& completed) {
    OnLoadCompleted(*owner, key, completed.template As<engine::Asset>());
  });
  return false;
}

template <class T>
std::shared_ptr<T> AddressableManager::LoadAssetSync(const std::string& key) {
  engine::AssetHandle<T> handle;
  LoadAssetAsync<T>(key, handle);
  std::shared_ptr<T> result = handle.Wait();
  if (!result) engine::Log::Warning("警告：资源加载失败：" + key);
  return result;
}

template <class T>
std::shared_ptr<T> AddressableManager::GetLoadedAssetSync(const std::string& key) {
  State& state = GetState();
  const auto found = state.dicLoadedAssets.find(key);
  if (found == state.dicLoadedAssets.end()) return nullptr;
  return std::dynamic_pointer_cast<T>(found->second.handle.Result());
}

}  // namespace tv
