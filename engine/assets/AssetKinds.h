#pragma once
// The registry of descriptor kinds: the "kind" of a descriptor "<root>/<key>.json" names the reader that
// turns it into an asset. The engine's kinds (texture, spriteAtlas, font, audioClip, videoClip, material,
// template, scene) are present from the start; other folders add theirs from their RegisterTypes
// function. Registration happens at start-up, before loads, on the main thread.
#include <rapidjson/fwd.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"

namespace engine {

class AssetStore;
class Runtime;

// What a reader gets besides the descriptor: the key, the store for the assets it depends on, and a way
// to report why the descriptor is unusable.
class AssetReadContext {
 public:
  AssetReadContext(AssetStore& store, std::string key);

  const std::string& Key() const { return key_; }
  // The key's file name without its last extension ("Boat/Texture/boat.png" -> "boat").
  std::string DefaultName() const;
  AssetStore& Store() const { return *store_; }
  Runtime& GetRuntime() const;

  // Reads another asset through the store's cache without logging; on failure null and the reason.
  template <class T>
  std::shared_ptr<T> LoadDependency(std::string_view key, std::string& reason) {
    return std::dynamic_pointer_cast<T>(LoadDependency(key, detail::AssetTypeOf<T>(), reason));
  }
  std::shared_ptr<Asset> LoadDependency(std::string_view key, const detail::AssetType& type,
                                        std::string& reason);

  // Marks the read failed; the store logs the reason once. Return null from the reader after it.
  void Fail(std::string reason);
  bool Failed() const { return failed_; }
  const std::string& FailureReason() const { return reason_; }
  // Logs a warning "Asset '<key>': text" for a part of the descriptor that was skipped.
  void Warn(std::string_view text) const;

 private:
  AssetStore* store_;
  std::string key_;
  bool failed_ = false;
  std::string reason_;
};

using AssetReader =
    std::function<std::shared_ptr<Asset>(const rapidjson::Value& descriptor, AssetReadContext& context)>;

struct AssetKind {
  std::string name;
  std::type_index type;  // the class the reader makes
  AssetReader read;
  // Extensions tried by AssetStore::LoadBuiltin for this class, in order.
  std::vector<std::string> builtinExtensions;
};

class AssetKinds {
 public:
  static AssetKinds& Global();

  // Adds a kind, or replaces the reader of a kind of that name.
  template <class T>
  void Register(std::string name, AssetReader read, std::vector<std::string> builtinExtensions = {}) {
    Add(AssetKind{std::move(name), std::type_index(typeid(T)), std::move(read),
                  std::move(builtinExtensions)});
  }

  const AssetKind* Find(std::string_view name) const;
  // Built-in resource extensions for a requested class: text assets ".txt", ".json", ".bytes"; sprites
  // those of textures; otherwise those of the kind making that class.
  std::vector<std::string> BuiltinExtensionsFor(std::type_index type) const;

 private:
  AssetKinds();
  void Add(AssetKind kind);
  std::vector<std::unique_ptr<AssetKind>> kinds_;
};

}  // namespace engine
