#include "net/RegisterTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/FsmState.h"
#include "framework/IProcedureManager.h"
#include "framework/ProcedureBase.h"
#include "net/HttpClientDispatcher.h"
#include "net/HttpMediator.h"
#include "net/LoginManager.h"
#include "net/ProcedureChangeScene.h"
#include "net/ProcedureInitResources.h"
#include "net/ProcedureLaunch.h"
#include "net/ProcedureLobby.h"
#include "net/ProcedurePreload.h"
#include "net/ProcedureSplash.h"
#include "net/SimpleMsgDispatchCenter.h"
#include "net/UIStartWindow.h"
#include "net/UIWaittingWindow.h"
#include "ui/UIWindow.h"

namespace tv::net {

void RegisterTypes(engine::TypeRegistry& registry) {
  using ProcedureState = FsmState<IProcedureManager>;
  RegisterClass<ProcedureLaunch, ProcedureBase, ProcedureState>(registry);
  RegisterClass<ProcedureSplash, ProcedureBase, ProcedureState>(registry);
  RegisterClass<ProcedureInitResources, ProcedureBase, ProcedureState>(registry);
  RegisterClass<ProcedurePreload, ProcedureBase, ProcedureState>(registry);
  RegisterClass<ProcedureLobby, ProcedureBase, ProcedureState>(registry);
  RegisterClass<ProcedureChangeScene, ProcedureBase, ProcedureState>(registry);

  RegisterClass<LoginManager, FrameworkModule>(registry);
  RegisterClass<HttpMediator, engine::Behaviour, engine::Component>(registry);
  RegisterClass<SimpleMsgDispatchCenter, engine::Behaviour, engine::Component>(registry);
  RegisterClass<HttpClientDispatcher, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIWaittingWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIStartWindow, UIWindow, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UIWaittingWindow>(UIWaittingWindow::Fields());
  kinds.DeclareFields<UIStartWindow>(UIStartWindow::Fields());

  UIWindow::isAccountReloading = [] { return LoginManager::isStartReload; };
}

}  // namespace tv::net
