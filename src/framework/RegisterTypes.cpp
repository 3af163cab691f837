/*
 * Enters the framework's helpers, scene classes, modules and one owner interface in a type
 * registry under their TV_CLASS names. The bases recorded with each class come from its
 * compile-time TV_CLASS chain, not from earlier registrations.
 */
#include "framework/RegisterTypes.h"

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
#include "framework/Register.h"
#include "framework/SceneStarter.h"

namespace tv::framework {

void RegisterTypes(engine::TypeRegistry& registry) {
  Register<DefaultLogHelper>(registry);
  Register<DefaultTextHelper>(registry);
  Register<GlobalObject>(registry);
  Register<SceneStarter>(registry);
  Register<MonoTracker>(registry);
  Register<PrefabCache>(registry);

  Register<EventManager>(registry);
  Register<FsmManager>(registry);
  Register<ProcedureManager>(registry);
  // The procedure machine's owner class: machines are keyed by their owner's descriptor.
  Register<IProcedureManager>(registry);
  Register<EventComponent>(registry);
  Register<FsmComponent>(registry);
  // This class has a Fields() of its own, so Register also declares its two scene fields. They go
  // to engine::ComponentKinds::Global(), whichever registry was passed in.
  Register<ProcedureComponent>(registry);
}

}  // namespace tv::framework
