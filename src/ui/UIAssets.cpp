/*
 * Translates the UI code's asset requests into calls on the store and on ResLoader: parent objects
 * become transforms, a bool becomes a ResetTransform choice and string views become owned strings.
 * Templates and atlases come back as shared pointers, which keep them alive while the caller holds
 * them, whereas instances come back as plain pointers to be given up through DestroyObject. No
 * state is kept between calls.
 */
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
#include "framework/ResLoader.h"
#include "ui/MonoExtension.h"

namespace tv {
std::shared_ptr<engine::ObjectTemplate> UIAssets::FindBuiltinTemplate(engine::Runtime& runtime,
                                                                      std::string_view path) {
  // The same candidates the store's built-in lookup tries, read without its "not found" warning.
  engine::AssetStore& store = runtime.Service<engine::AssetStore>();
  // The first extension that loads wins, so their order decides between templates sharing a path.
  // The path "UIPrefab/N/N" is tried as "builtin/UIPrefab/N/N" plus each extension in turn.
  for (const std::string& extension :
       engine::AssetKinds::Global().BuiltinExtensionsFor(std::type_index(typeid(engine::ObjectTemplate)))) {
    // Receives the explanation of a failed attempt and is dropped, because a miss merely moves on
    // to the next extension.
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
  return ResLoader::Local_LoadInstance(objectTemplate, parent ? &parent->GetTransform() : nullptr,
                                       reset ? engine::ResetTransform::Yes : engine::ResetTransform::No);
}

engine::Object* UIAssets::LoadPrefab(engine::Runtime&, std::string_view key, engine::Object* parent) {
  return ResLoader::LoadPrefab(std::string(key), parent ? &parent->GetTransform() : nullptr);
}

std::shared_ptr<engine::SpriteAtlas> UIAssets::LoadSpriteAtlas(engine::Runtime&, std::string_view key) {
  return ResLoader::LoadSpriteAtlas(std::string(key));
}

void UIAssets::DestroyObject(engine::Object* object) {
  if (object) ResLoader::DestroyObject(object);
}

}  // namespace tv
