#include "framework/RegisterTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/DefaultLogHelper.h"
#include "framework/DefaultTextHelper.h"
#include "framework/EventComponent.h"
#include "framework/EventManager.h"
#include "framework/FsmComponent.h"
#include "framework/FsmManager.h"
#include "framework/GlobalObject.h"
#include "framework/MonoTracker.h"
#include "framework/PrefabCache.h"
#include "framework/ProcedureComponent.h"
#include "framework/ProcedureManager.h"
#include "framework/SceneStarter.h"

namespace tv::framework {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterClass<DefaultLogHelper, FrameworkLog::ILogHelper>(registry);
  RegisterClass<DefaultTextHelper, Utility::Text::ITextHelper>(registry);
  RegisterClass<GlobalObject, engine::Behaviour, engine::Component>(registry);
  RegisterClass<SceneStarter, engine::Behaviour, engine::Component>(registry);
  RegisterClass<MonoTracker, engine::Behaviour, engine::Component>(registry);
  RegisterClass<PrefabCache, engine::Behaviour, engine::Component>(registry);

  RegisterClass<EventManager, FrameworkModule, IEventManager>(registry);
  RegisterClass<FsmManager, FrameworkModule, IFsmManager>(registry);
  RegisterClass<ProcedureManager, FrameworkModule, IProcedureManager>(registry);
  // The procedure machine's owner class: machines are keyed by their owner's descriptor.
  RegisterClass<IProcedureManager>(registry);
  RegisterClass<EventComponent, engine::Behaviour, engine::Component>(registry);
  RegisterClass<FsmComponent, engine::Behaviour, engine::Component>(registry);
  RegisterClass<ProcedureComponent, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<GlobalObject>(GlobalObject::Fields());
  kinds.DeclareFields<SceneStarter>(SceneStarter::Fields());
  kinds.DeclareFields<ProcedureComponent>(ProcedureComponent::Fields());
}

}  // namespace tv::framework
