#pragma once
// The asset store: assets by key below one asset root, one store per runtime (runtime.Service<AssetStore>()).
//
// A text asset is the file "<root>/<key>"; every other asset is a JSON descriptor "<root>/<key>.json"
// whose "kind" picks its reader (AssetKinds.h). A texture asked for as a Sprite gives a sprite of the whole
// texture, pivot (0.5, 0.5), named after the key. Each key is read at most once per requested class; a
// failed read is remembered and logged once (a missing file as a warning, anything else as an error).
// Keys are relative paths below the root: an empty key, an absolute one or one with a ".." step is
// refused. "<root>/project.json" names object layers and sorting layers; "<root>/shaders.json" is the
// shader catalogue.
//
// Main loop only. A load started with LoadAsync during frame N (or before N+1 begins) finishes in frame
// N+1's input phase, whatever order the input-phase services were made in; see AssetHandle.h.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Shader.h"
#include "engine/core/Signal.h"

namespace engine {

class Runtime;
class AssetReadContext;

class AssetStore {
 public:
  explicit AssetStore(Runtime& runtime);
  ~AssetStore();
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;

  // The folder keys are read from ("assets" until set). Setting it forgets every cached load (a load
  // still under way fails), the shader catalogue and the sorting layers, and reads the new project.json
  // (layer names an earlier one gave stay in the runtime's table unless renamed).
  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& Root() const { return root_; }

  template <class T>
  AssetHandle<T> LoadAsync(std::string_view key) {
    return AssetHandle<T>(Start(key, detail::AssetTypeOf<T>()));
  }
  // Blocks: the handle is done on return.
  template <class T>
  AssetHandle<T> Load(std::string_view key) {
    AssetHandle<T> handle = LoadAsync<T>(key);
    handle.Wait();
    return handle;
  }
  // Blocks and logs nothing: the asset, or null and the reason. Shares the cache with the other loads.
  template <class T>
  std::shared_ptr<T> TryLoad(std::string_view key, std::string& reason) {
    return std::dynamic_pointer_cast<T>(Fetch(key, detail::AssetTypeOf<T>(), reason, false));
  }
  // A built-in resource: path without extension below "<root>/builtin/", tried with the class's
  // extensions in order (templates ".prefab"; texts ".txt", ".json", ".bytes"; textures and sprites
  // ".png", ".jpg"), then read like any key. Null (logged) when none exists or it cannot be read.
  template <class T>
  std::shared_ptr<T> LoadBuiltin(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadBuiltin(path, detail::AssetTypeOf<T>()));
  }

  // The catalogued shader of that name; null when unknown.
  std::shared_ptr<const Shader> FindShader(std::string_view name);
  // The sorting layers in drawing order; just "Default" without a project.json list.
  const std::vector<std::string>& SortingLayers();
  // Position in SortingLayers, or -1.
  int32_t SortingLayerIndex(std::string_view name);

  Runtime& GetRuntime() const { return runtime_; }

 private:
  friend void detail::WaitForLoad(detail::AssetLoadOp&);
  friend void detail::ReleaseLease(detail::AssetLease&);
  friend class AssetReadContext;

  struct Failure {
    std::string reason;
    bool missing = false;
  };
  using CacheKey = std::pair<std::string, std::type_index>;

  std::shared_ptr<detail::AssetLease> Start(std::string_view key, const detail::AssetType& type);
  std::shared_ptr<Asset> Fetch(std::string_view key, const detail::AssetType& type, std::string& reason,
                               bool log);
  std::shared_ptr<Asset> LoadBuiltin(std::string_view path, const detail::AssetType& type);
  std::shared_ptr<detail::AssetLoadOp>& Entry(std::string_view key, const detail::AssetType& type);
  void Complete(detail::AssetLoadOp& op);
  void DropLease(detail::AssetLoadOp& op);
  void CompletePending();
  void LogFailure(detail::AssetLoadOp& op);
  std::shared_ptr<Asset> Read(const std::string& key, const detail::AssetType& type, Failure& failure);
  std::shared_ptr<Asset> ReadDescriptor(const std::string& key, const detail::AssetType& type,
                                        Failure& failure);
  void EnsureProject();
  void ReadProject();
  void EnsureShaders();

  Runtime& runtime_;
  ListenerId inputHandler_ = 0;
  std::filesystem::path root_ = "assets";
  std::map<CacheKey, std::shared_ptr<detail::AssetLoadOp>> cache_;
  struct PendingLoad {
    std::shared_ptr<detail::AssetLoadOp> op;
    int64_t dueFrame;  // the frame after the one it was started in
  };
  std::vector<PendingLoad> pending_;  // in request order
  bool projectRead_ = false;
  std::vector<std::string> sortingLayers_{"Default"};
  std::optional<std::map<std::string, std::shared_ptr<const Shader>, std::less<>>> shaders_;
};

}  // namespace engine
