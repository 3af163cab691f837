/*
 * Passes typed asset requests to AddressableManager, and scene requests to the SceneLoader of the
 * current runtime. Instances come about in two ways, and that decides how they can be removed:
 * those made through AddressableManager can be destroyed together by key, whereas copies from
 * Local_LoadInstance have to be destroyed one by one through their pointer.
 */
#include "framework/ResLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/AddressableManager.h"
#include "framework/TransformExtension.h"

namespace tv {

std::shared_ptr<engine::TextAsset> ResLoader::LoadText(const std::string& fileName) {
  return AddressableManager::LoadAssetSync<engine::TextAsset>(fileName);
}

std::shared_ptr<engine::Texture> ResLoader::LoadTexture(const std::string& fileName) {
  return AddressableManager::LoadAssetSync<engine::Texture>(fileName);
}

std::shared_ptr<engine::Material> ResLoader::LoadMaterial(const std::string& fileName) {
  return AddressableManager::LoadAssetSync<engine::Material>(fileName);
}

std::shared_ptr<engine::AudioClip> ResLoader::LoadAudioClip(const std::string& fileName) {
  return AddressableManager::LoadAssetSync<engine::AudioClip>(fileName);
}

std::shared_ptr<engine::Font> ResLoader::LoadFont(const std::string& fileName) {
  return AddressableManager::LoadAssetSync<engine::Font>(fileName);
}

std::shared_ptr<engine::SpriteAtlas> ResLoader::LoadSpriteAtlas(const std::string& fileName) {
  return AddressableManager::LoadAssetSync<engine::SpriteAtlas>(fileName);
}

std::shared_ptr<engine::VideoClip> ResLoader::LoadVideoClip(const std::string& fileName) {
  return AddressableManager::LoadAssetSync<engine::VideoClip>(fileName);
}

std::shared_ptr<engine::Sprite> ResLoader::LoadSprite(const std::string& fileName,
                                                      TextureTranslate textureTranslate) {
  // With No the key must itself load as a sprite; with Yes it is loaded as a texture and a sprite
  // is built around it.
  if (textureTranslate == TextureTranslate::No)
    return AddressableManager::LoadAssetSync<engine::Sprite>(fileName);
  std::shared_ptr<engine::Texture> texture = LoadTexture(fileName);
  if (!texture) return nullptr;
  // The rectangle is in texture pixels, while the pivot below is a fraction of it: for a 256 x 128
  // texture, 0.5 and 0.5 put the pivot at pixel (128, 64).
  const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()),
                           static_cast<float>(texture->Height())};
  std::shared_ptr<engine::Sprite> sprite =
      engine::Sprite::Cut(texture, whole, engine::Vector2{0.5f, 0.5f}, texture->PixelsPerUnit());
  if (sprite) sprite->SetName(fileName);
  return sprite;
}

engine::Object* ResLoader::LoadPrefab(const std::string& name, engine::Transform* slot,
                                      engine::ResetTransform reset) {
  // The loaded template serves only as a test and is not passed on; InstantiateSync is given the
  // key again. A key that is no object template therefore stops here, before an instance is
  // requested.
  if (!AddressableManager::LoadAssetSync<engine::ObjectTemplate>(name)) return nullptr;
  return AddressableManager::InstantiateSync(name, slot, reset);
}

engine::Object* ResLoader::LoadInstance(const std::string& assetPath,
                                        const engine::ObjectTemplate* objectTemplate,
                                        engine::Transform* parent, engine::ResetTransform reset) {
  if (!objectTemplate) return nullptr;
  return AddressableManager::InstantiateSync(assetPath, parent, reset);
}

engine::Object* ResLoader::Local_LoadInstance(const engine::ObjectTemplate* objectTemplate,
                                              engine::Transform* parent, engine::ResetTransform reset) {
  if (!objectTemplate) return nullptr;
  // Instantiate takes the parent as an object, so the transform is translated to its owner; a null
  // parent is passed on as null.
  engine::Object* copy = engine::Instantiate(*objectTemplate, parent ? &parent->GetObject() : nullptr);
  // The direct Instantiate call is not told about reset, so it is applied afterwards. With No, the
  // copy keeps the transform it was created with.
  if (copy && reset == engine::ResetTransform::Yes) TransformExtension::LocalIdentity(copy->GetTransform());
  return copy;
}

void ResLoader::DestroyObject(engine::Object* object) {
  // The object is destroyed through its own runtime rather than through Runtime::Current(). A null
  // pointer is ignored.
  if (object) object->GetRuntime().Destroy(object);
}

void ResLoader::DestroyObject(const std::string& assetName) {
  AddressableManager::DestroyAllInstances(assetName);
}

void ResLoader::LoadScene(const std::string& name, IgnoreCurrentScene ignoreCurrentScene) {
  engine::Runtime& runtime = engine::Runtime::Current();
  // The name is compared with the scene active at this moment. Because opening waits for the next
  // frame, a second call in the same frame for the same new scene still gets past this test.
  if (ignoreCurrentScene == IgnoreCurrentScene::No && runtime.ActiveScene().Name() == name) return;
  runtime.Service<engine::SceneLoader>().OpenScene(name);
  engine::Log::Info("LoadScene:" + name);
}

std::shared_ptr<engine::SceneOperation> ResLoader::LoadSceneAsync(const std::string& name) {
  // Unlike LoadScene, this neither compares names nor logs, so asking for the scene that is
  // already active requests it again.
  return engine::Runtime::Current().Service<engine::SceneLoader>().OpenSceneAsync(name);
}

}  // namespace tv
