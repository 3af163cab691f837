#pragma once
// Plays a button's click cue, chosen by `btnSoundType`, through the runtime's audio manager.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"

namespace tv {

class ButtonSound : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  TV_CLASS(ButtonSound, engine::Behaviour);
  static engine::FieldList Fields();

  enum class BtnSoundType : int32_t { Normal = 0, Quit = 1, Tab = 2, Select = 3 };

  BtnSoundType btnSoundType = BtnSoundType::Normal;

  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace tv
