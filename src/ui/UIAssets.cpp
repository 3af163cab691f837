#include "ui/UIAssets.h"

#include <string>
#include <typeindex>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "ui/MonoExtension.h"

namespace tv {
namespace {

template <class T>
std::shared_ptr<T> LoadOrWarn(engine::Runtime& runtime, std::string_view key) {
  std::shared_ptr<T> asset = runtime.Service<engine::AssetStore>().Load<T>(key).Result();
  if (!asset) engine::Log::Warning("警告：资源加载失败：" + std::string(key));
  return asset;
}

}  // namespace

std::shared_ptr<engine::ObjectTemplate> UIAssets::FindBuiltinTemplate(engine::Runtime& runtime,
                                                                      std::string_view path) {
  // The same candidates the store's built-in lookup tries, read without its "not found" warning.
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  for (const std::string& extension :
       engine::AssetKinds::Global().BuiltinExtensionsFor(std::type_index(typeid(engine::ObjectTemplate)))) {
    std::string reason;
    if (auto found =
            store.TryLoad<engine::ObjectTemplate>("builtin/" + std::string(path) + extension, reason))
      return found;
  }
  return nullptr;
}

std::shared_ptr<engine::ObjectTemplate> UIAssets::LoadBuiltinTemplate(engine::Runtime& runtime,
                                                                      std::string_view path) {
  return runtime.Service<engine::AssetStore>().LoadBuiltin<engine::ObjectTemplate>(path);
}

engine::Object* UIAssets::Local_LoadInstance(const engine::ObjectTemplate* objectTemplate,
                                             engine::Object* parent, bool reset) {
  if (!objectTemplate) return nullptr;
  engine::Object* instance = engine::Instantiate(*objectTemplate, parent);
  if (instance && reset) MonoExtension::Reset(instance->GetTransform());
  return instance;
}

engine::Object* UIAssets::LoadPrefab(engine::Runtime& runtime, std::string_view key, engine::Object* parent) {
  const auto objectTemplate = LoadOrWarn<engine::ObjectTemplate>(runtime, key);
  return Local_LoadInstance(objectTemplate.get(), parent, true);
}

std::shared_ptr<engine::SpriteAtlas> UIAssets::LoadSpriteAtlas(engine::Runtime& runtime,
                                                               std::string_view key) {
  return LoadOrWarn<engine::SpriteAtlas>(runtime, key);
}

void UIAssets::DestroyObject(engine::Object* object) {
  if (object) object->GetRuntime().Destroy(object);
}

}  // namespace tv
