#pragma once
// Small drawing steps the crew screens share: texts, colours, sprites from the common atlas, visibility
// and the two button looks. Every step skips a missing part silently (the screens' templates decide
// which parts exist); a sprite the atlas lacks is reported by UI::GetSprite.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tv {

struct CrewUi {
  CrewUi() = delete;

  static constexpr const char* kEnabledButton = "universal_btn_bottom01";
  static constexpr const char* kEnabledText = "983402";
  static constexpr const char* kDisabledButton = "universal_btn_bottom02";
  static constexpr const char* kDisabledText = "4D4D4D";

  static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
  static void SetColor(const engine::Ref<engine::Text>& text, std::string_view hex);
  // The sprite from Common_Normal (native size when asked); an empty name clears it.
  static void SetSprite(const engine::Ref<engine::Image>& image, std::string_view spriteName,
                        bool nativeSize = false);
  static void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
  }
  template <class C>
  static void SetActive(const engine::Ref<C>& component, bool active) {
    if (C* c = component.Get()) c->GetObject().SetActive(active);
  }
  static void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    SetActive(object.Get(), active);
  }
  // universal_btn_bottom01 with text 983402 when enabled, universal_btn_bottom02 with 4D4D4D when not.
  static void SetButtonLook(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Text>& text,
                            bool enabled);
  // The grey material on every image (null: their normal one, none).
  static void SetMaterial(const std::vector<engine::Ref<engine::Image>>& images,
                          const std::shared_ptr<engine::Material>& material);

  // The pooled widget at the index, copied from the prototype under the parent when missing, shown;
  // null when there is no prototype to copy.
  template <class W>
  static W* Pooled(std::vector<engine::Ref<W>>& pool, size_t index, const engine::Ref<W>& prototype,
                   engine::Object& parent) {
    while (pool.size() <= index) pool.emplace_back();
    if (!pool[index] && prototype) pool[index] = engine::Ref<W>(CopyOf<W>(prototype->GetObject(), parent));
    W* widget = pool[index].Get();
    if (widget) widget->GetObject().SetActive(true);
    return widget;
  }
  // Hides every pooled widget from the index on.
  template <class W>
  static void HideFrom(std::vector<engine::Ref<W>>& pool, size_t shown) {
    for (size_t i = shown; i < pool.size(); ++i)
      if (W* widget = pool[i].Get()) widget->GetObject().SetActive(false);
  }

 private:
  template <class W>
  static W* CopyOf(engine::Object& prototype, engine::Object& parent) {
    engine::Object* copy = Copy(prototype, parent);
    return copy ? copy->template GetComponent<W>() : nullptr;
  }
  static engine::Object* Copy(engine::Object& prototype, engine::Object& parent);
};

}  // namespace tv
