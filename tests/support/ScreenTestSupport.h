#pragma once
// What screen tests ask of the widgets of a shown window: a button's click, a tap on a widget's own
// button, whether a part is shown, and a label's text ("?" for a missing label).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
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

}  // namespace testing_support
