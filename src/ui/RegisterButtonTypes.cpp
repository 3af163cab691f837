/*
 * Hands the four button behaviours to the given registry one after another; nothing is kept here,
 * so the registrations live in that registry.
 */
#include "ui/RegisterButtonTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "framework/Register.h"
#include "ui/ButtonAnim.h"
#include "ui/ButtonSound.h"
#include "ui/CustomButton.h"
#include "ui/RepeatButton.h"

namespace tv::ui {

void RegisterButtonTypes(engine::TypeRegistry& registry) {
  Register<ButtonAnim>(registry);
  Register<ButtonSound>(registry);
  Register<CustomButton>(registry);
  Register<RepeatButton>(registry);
}

}  // namespace tv::ui
