/*
 * Holds the edited string and keeps the shown text, the placeholder and listeners in step with it.
 * Changes pass through Set, which normalises the text, refreshes the display and then notifies.
 * Focus is a separate flag that gates onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"

namespace engine {

void InputField::Set(std::string text, bool notify) {
  // What the field holds is stored and sent on as text, so it is valid UTF-8 whatever came in.
  text = ValidUtf8(text);
  if (characterLimit_ > 0) text = TruncateUtf16(text, static_cast<size_t>(characterLimit_));
  // Compared after repair and cutting, so input that ends up the same fires nothing.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int32_t limit) {
  characterLimit_ = std::max<int32_t>(0, limit);
  Set(text_, true);
}

Text* InputField::TextComponent() const {
  return textComponent_.Get();
}

Graphic* InputField::Placeholder() const {
  return placeholder_.Get();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::Show() {
  if (Text* text = textComponent_.Get()) text->SetText(text_);
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that ends the edit again does not fire it twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Control::OnDisable();
  DeactivateInputField();
}

void InputField::OnPointerClick(PointerEvent&) {
  ActivateInputField();
}

}  // namespace engine
