#include "framework/RegisterTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/DefaultLogHelper.h"
#include "framework/DefaultTextHelper.h"
#include "framework/GlobalObject.h"
#include "framework/SceneStarter.h"

namespace tv::framework {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterClass<DefaultLogHelper, FrameworkLog::ILogHelper>(registry);
  RegisterClass<DefaultTextHelper, Utility::Text::ITextHelper>(registry);
  RegisterClass<GlobalObject, engine::Behaviour, engine::Component>(registry);
  RegisterClass<SceneStarter, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<GlobalObject>(GlobalObject::TemplateFields());
  kinds.DeclareFields<SceneStarter>(SceneStarter::TemplateFields());
}

}  // namespace tv::framework
