#pragma once
// The asset facade the game calls: typed loads by key, sprites cut from whole textures, tracked
// instances of object templates, untracked copies, and scenes by name. Stateless; the loads and the
// instance lists live in AddressableManager.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Material.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/assets/VideoClip.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace tv {

enum class TextureTranslate { No, Yes };
enum class IgnoreCurrentScene { No, Yes };

class ResLoader {
 public:
  ResLoader() = delete;

  // Each: the asset of the key as that type, or nothing with the warning "警告：资源加载失败：" + key.
  static std::shared_ptr<engine::TextAsset> LoadText(const std::string& fileName);
  static std::shared_ptr<engine::Texture> LoadTexture(const std::string& fileName);
  static std::shared_ptr<engine::Material> LoadMaterial(const std::string& fileName);
  static std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& fileName);
  static std::shared_ptr<engine::Font> LoadFont(const std::string& fileName);
  static std::shared_ptr<engine::SpriteAtlas> LoadSpriteAtlas(const std::string& fileName);
  static std::shared_ptr<engine::VideoClip> LoadVideoClip(const std::string& fileName);
  // TextureTranslate::Yes: a new sprite on every call, covering the key's whole texture, pivot at its
  // centre, named after the key; nothing when the key is no texture.
  static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& fileName,
                                                    TextureTranslate textureTranslate = TextureTranslate::No);

  // A tracked instance of the key's template under slot (null: the scene root); nothing when the load failed.
  static engine::Object* LoadPrefab(const std::string& name, engine::Transform* slot = nullptr,
                                    engine::ResetTransform reset = engine::ResetTransform::Yes);
  // The same, giving the instance's T (nothing when it has none; the instance stays).
  template <class T>
  static T* LoadPrefab(const std::string& name, engine::Transform* slot = nullptr,
                       engine::ResetTransform reset = engine::ResetTransform::Yes) {
    engine::Object* instance = LoadPrefab(name, slot, reset);
    return instance ? instance->GetComponent<T>() : nullptr;
  }

  // An instance of the asset loaded under assetPath; the template only decides whether to go on.
  static engine::Object* LoadInstance(const std::string& assetPath,
                                      const engine::ObjectTemplate* objectTemplate,
                                      engine::Transform* parent = nullptr,
                                      engine::ResetTransform reset = engine::ResetTransform::Yes);
  template <class T>
  static T* LoadInstance(const std::string& assetPath, const engine::ObjectTemplate* objectTemplate,
                         engine::Transform* parent = nullptr,
                         engine::ResetTransform reset = engine::ResetTransform::Yes) {
    engine::Object* instance = LoadInstance(assetPath, objectTemplate, parent, reset);
    return instance ? instance->GetComponent<T>() : nullptr;
  }

  // A plain, untracked copy of a template the caller holds.
  static engine::Object* Local_LoadInstance(const engine::ObjectTemplate* objectTemplate,
                                            engine::Transform* parent = nullptr,
                                            engine::ResetTransform reset = engine::ResetTransform::Yes);
  template <class T>
  static T* Local_LoadInstance(const engine::ObjectTemplate* objectTemplate,
                               engine::Transform* parent = nullptr,
                               engine::ResetTransform reset = engine::ResetTransform::Yes) {
    engine::Object* instance = Local_LoadInstance(objectTemplate, parent, reset);
    return instance ? instance->GetComponent<T>() : nullptr;
  }

  static void DestroyObject(engine::Object* object);
  // Every tracked instance of the key.
  static void DestroyObject(const std::string& assetName);

  // Takes effect at the start of the next frame; logs "LoadScene:" + name. Skipped when the active scene
  // already has that name, unless ignoreCurrentScene.
  static void LoadScene(const std::string& name,
                        IgnoreCurrentScene ignoreCurrentScene = IgnoreCurrentScene::No);
  static std::shared_ptr<engine::SceneOperation> LoadSceneAsync(const std::string& name);
};

}  // namespace tv
