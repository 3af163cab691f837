#include "ui/RegisterButtonTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "framework/ClassName.h"
#include "ui/ButtonAnim.h"
#include "ui/ButtonSound.h"
#include "ui/CustomButton.h"
#include "ui/RepeatButton.h"

namespace tv::ui {

void RegisterButtonTypes(engine::TypeRegistry& registry) {
  RegisterClass<ButtonAnim, engine::Behaviour, engine::Component>(registry);
  RegisterClass<ButtonSound, engine::Behaviour, engine::Component>(registry);
  RegisterClass<CustomButton, engine::Button, engine::Control, engine::Behaviour, engine::Component>(
      registry);
  RegisterClass<RepeatButton, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<ButtonAnim>(ButtonAnim::Fields());
  kinds.DeclareFields<ButtonSound>(ButtonSound::Fields());
  kinds.DeclareFields<CustomButton>(CustomButton::Fields());
  kinds.DeclareFields<RepeatButton>(RepeatButton::Fields());
}

}  // namespace tv::ui
