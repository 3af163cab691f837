/*
 * Turns a localisation key into the text of a label on the same object. Awake finds the label and
 * then calls SetText with the key and type from the layout; a later SetText replaces the key and
 * parameters and writes the label again. Parameters are kept in an owned form, from which the
 * arguments for formatting are rebuilt.
 */
#include "data/MulLanguageText.h"

#include "data/MulLoader.h"
#include "engine/core/Object.h"
#include "framework/Log.h"

namespace tv {

engine::FieldList MulLanguageText::Fields() {
  return engine::FieldsOf<MulLanguageText>()
      .Field("m_slanguageKey", &MulLanguageText::m_slanguageKey)
      .Field("textType", &MulLanguageText::textType,
             engine::EnumNames<EMulTextType>({{"Normal", EMulTextType::Normal},
                                              {"Upper", EMulTextType::Upper},
                                              {"Lower", EMulTextType::Lower},
                                              {"FirstUpper", EMulTextType::FirstUpper}}));
}

void MulLanguageText::Awake() {
  // Must come before SetText, which writes through this reference.
  text = GetComponent<engine::Text>();
  SetText(m_slanguageKey, textType);
}

void MulLanguageText::SetText(std::string_view key, EMulTextType type,
                              std::span<const FormatArg> parameters) {
  // Awake passes a view of this very member, so a copy is made before the assignment. The key is
  // stored even when no label is found below.
  m_slanguageKey = std::string(key);
  parameters_.clear();
  for (const FormatArg& parameter : parameters) {
    const bool isText = parameter.GetKind() == FormatArg::Kind::Text;
    parameters_.push_back(
        {isText ? FormatArg() : parameter, isText ? parameter.ToString() : std::string(), isText});
  }
  engine::Text* label = text.Get();
  if (!label) {
    Log::Warning("MulLanguageText: no text label on '" + GetObject().Name() + "'.");
    return;
  }
  if (!MulLoader::instance) {
    Log::Warning("MulLanguageText: no MulLoader for the key '" + m_slanguageKey + "'.");
    return;
  }
  const std::vector<FormatArg> stored = Parameters();
  label->SetText(MulLoader::instance->GetTextValue(m_slanguageKey, type, stored));
}

std::vector<FormatArg> MulLanguageText::Parameters() const {
  std::vector<FormatArg> out;
  out.reserve(parameters_.size());
  // A text argument views the string in parameters_, so the entries must stay unchanged while the
  // result is in use.
  for (const StoredParameter& parameter : parameters_)
    out.push_back(parameter.isText ? FormatArg(parameter.text) : parameter.value);
  return out;
}

}  // namespace tv
