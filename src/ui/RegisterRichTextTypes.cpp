#include "ui/RegisterRichTextTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/BreathComponent.h"
#include "ui/TextJump.h"
#include "ui/TextOutline.h"
#include "ui/TextSpacing.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/XText.h"

namespace tv::ui {

void RegisterRichTextTypes(engine::TypeRegistry& registry) {
  RegisterClass<XT::XText, engine::Text, engine::Graphic, engine::Behaviour, engine::Component>(registry);
  RegisterClass<TextJump, engine::Behaviour, engine::Component>(registry);
  RegisterClass<TextOutline, engine::MeshEffect, engine::Behaviour, engine::Component>(registry);
  RegisterClass<TextSpacing, engine::MeshEffect, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BreathComponent, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIEffect_OnceScale, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<XT::XText>(XT::XText::Fields());
  kinds.DeclareFields<TextJump>(TextJump::Fields());
  kinds.DeclareFields<TextOutline>(TextOutline::Fields());
  kinds.DeclareFields<TextSpacing>(TextSpacing::Fields());
  kinds.DeclareFields<BreathComponent>(BreathComponent::Fields());
}

}  // namespace tv::ui
