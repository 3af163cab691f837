#pragma once
// What screen tests ask of the widgets of a shown window: a button's click, a tap on a widget's own
// button, whether a part is shown, and a label's text and an image's sprite name ("?" for a missing one).
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace testing_support {

inline void Click(const engine::Ref<engine::Button>& button) {
  ASSERT_TRUE(button);
  button->onClick.Invoke();
}
template <class C>
void Tap(C& widget) {
  auto* button = widget.GetObject().template GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
}
template <class C>
bool Shown(const engine::Ref<C>& widget) {
  return widget && widget->GetObject().IsActiveSelf();
}
inline bool Shown(const engine::Ref<engine::Object>& object) {
  return object && object->IsActiveSelf();
}
inline std::string TextOf(const engine::Ref<engine::Text>& text) {
  return text ? text->GetText() : "?";
}
// The image's sprite name, "?" without an image or a sprite.
inline std::string SpriteOf(const engine::Ref<engine::Image>& image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : "?";
}

}  // namespace testing_support
