/*
 * Registers the rich-text label and five text effects in the given registry. XText sits in the
 * nested namespace XT, hence its qualified name; RegisterTypes runs this group before the buttons
 * and popups.
 */
#include "ui/RegisterRichTextTypes.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Text.h"
#include "framework/Register.h"
#include "ui/BreathComponent.h"
#include "ui/TextJump.h"
#include "ui/TextOutline.h"
#include "ui/TextSpacing.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/XText.h"

namespace tv::ui {

void RegisterRichTextTypes(engine::TypeRegistry& registry) {
  Register<XT::XText>(registry);
  Register<TextJump>(registry);
  Register<TextOutline>(registry);
  Register<TextSpacing>(registry);
  Register<BreathComponent>(registry);
  Register<UIEffect_OnceScale>(registry);
}

}  // namespace tv::ui
