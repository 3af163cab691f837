#pragma once
// A label component of screen layouts that fills its text from a localisation key when it is created:
// it finds the text label on its own object and calls SetText (m_slanguageKey, textType). The key and
// the type come from the layout (template fields "m_slanguageKey" and "textType").
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/ELanguageType.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/FormatArg.h"

namespace tv {

class MulLanguageText : public engine::Behaviour {
 public:
  TV_CLASS(MulLanguageText, engine::Behaviour);
  static engine::FieldList Fields();

  // Stores the key and the parameters and sets the label's text to MulLoader's GetTextValue. Without a
  // label or a MulLoader a warning is logged and no text is set.
  void SetText(std::string_view key, EMulTextType type, std::span<const FormatArg> parameters = {});
  // The parameters last given, valid until the next SetText.
  std::vector<FormatArg> Parameters() const;

  std::string m_slanguageKey;
  EMulTextType textType = EMulTextType::Normal;
  engine::Ref<engine::Text> text;

 protected:
  void Awake() override;

 private:
  // A parameter's value; a text is owned here, since a FormatArg only views its text.
  struct StoredParameter {
    FormatArg value;
    std::string text;
    bool isText = false;
  };

  std::vector<StoredParameter> parameters_;
};

}  // namespace tv
