#pragma once
// A one-line text the player edits. A click focuses it; ending the edit (DeactivateInputField) fires
// onEndEdit with the text. The text shows in the text component, and the placeholder while empty.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Control, public PointerClickHandler {
 public:
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  // Always valid UTF-8, whatever was typed.
  const std::string& GetText() const { return text_; }
  // Ill-formed UTF-8 becomes U+FFFD (ValidUtf8), then the text is cut to the character limit; fires
  // onValueChanged when the text changes.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  // In UTF-16 units; 0 for none. Lowering it cuts the current text.
  int32_t CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int32_t limit);

  Text* TextComponent() const;
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const;
  void SetPlaceholder(Graphic* placeholder);

  bool IsFocused() const { return focused_; }
  // Starts editing when interactable.
  void ActivateInputField();
  // Ends editing (if under way) and fires onEndEdit.
  void DeactivateInputField();

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  void Show();

  std::string text_;
  int32_t characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine
