#pragma once
// The asset calls of the window manager: Local_LoadInstance, LoadPrefab, LoadSpriteAtlas and DestroyObject
// go through the framework's asset facade (ResLoader), so window instances are tracked per key.
//
// Built-in resources are read directly, as the window manager does: FindBuiltinTemplate is a silent
// probe, since a window that ships only as an addressable template is the common case. Main loop only.
#include <memory>
#include <string_view>

namespace engine {
class Object;
class ObjectTemplate;
class Runtime;
class SpriteAtlas;
}  // namespace engine

namespace tv {

class UIAssets {
 public:
  UIAssets() = delete;

  // The built-in template at the path (no extension), or null; logs nothing.
  static std::shared_ptr<engine::ObjectTemplate> FindBuiltinTemplate(engine::Runtime& runtime,
                                                                     std::string_view path);
  // As FindBuiltinTemplate, with the engine's warning when it is missing.
  static std::shared_ptr<engine::ObjectTemplate> LoadBuiltinTemplate(engine::Runtime& runtime,
                                                                     std::string_view path);

  // A plain copy of a template the caller holds, under parent, its transform reset when asked; null for
  // no template.
  static engine::Object* Local_LoadInstance(const engine::ObjectTemplate* objectTemplate,
                                            engine::Object* parent, bool reset);
  // An instance of the addressable template under the key, under parent with its transform reset; null
  // and the warning "警告：资源加载失败：" + key when the key does not load.
  static engine::Object* LoadPrefab(engine::Runtime& runtime, std::string_view key, engine::Object* parent);
  // The sprite atlas under the key; null and the same warning when it does not load.
  static std::shared_ptr<engine::SpriteAtlas> LoadSpriteAtlas(engine::Runtime& runtime, std::string_view key);
  // Destroys the object at the end of the frame; nothing for no object.
  static void DestroyObject(engine::Object* object);
};

}  // namespace tv
