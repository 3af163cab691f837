/*
 * Maps the configured sound type to a cue name at the moment of the click, so a type changed at
 * run time takes effect with the next click.
 */
#include "ui/ButtonSound.h"

#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"

namespace tv {

engine::FieldList ButtonSound::Fields() {
  // A new sound type needs its name here as well as a case in CueOf; without the case it stays
  // silent.
  return engine::FieldsOf<ButtonSound>().Field("btnSoundType", &ButtonSound::btnSoundType,
                                               engine::EnumNames<BtnSoundType>({
                                                   {"Normal", BtnSoundType::Normal},
                                                   {"Quit", BtnSoundType::Quit},
                                                   {"Tab", BtnSoundType::Tab},
                                                   {"Select", BtnSoundType::Select},
                                               }));
}

namespace {

// Empty for a value outside the enumeration: such a button stays silent.
std::string_view CueOf(ButtonSound::BtnSoundType type) {
  using BtnSoundType = ButtonSound::BtnSoundType;
  switch (type) {
    case BtnSoundType::Normal:
      return "ui_common_button";
    case BtnSoundType::Quit:
      return "ui_common_button_back";
    case BtnSoundType::Tab:
      return "ui_common_tab";
    case BtnSoundType::Select:
      return "ui_common_select";
  }
  // Reached when no case matches, as with a stored value of 7.
  return {};
}

}  // namespace

void ButtonSound::OnPointerClick(engine::PointerEvent&) {
  const std::string_view cue = CueOf(btnSoundType);
  // The cue views a string literal, so it stays valid after CueOf returns.
  if (!cue.empty()) GetRuntime().Service<engine::AudioManager>().PlaySound(cue);
}

}  // namespace tv
