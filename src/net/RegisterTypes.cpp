/*
 * Makes the start-up procedures, network modules and windows of this directory known to a type
 * registry, and gives the window base a way to ask whether an account change is under way.
 */
#include "net/RegisterTypes.h"

#include "framework/Register.h"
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
  Register<ProcedureLaunch>(registry);
  Register<ProcedureSplash>(registry);
  Register<ProcedureInitResources>(registry);
  Register<ProcedurePreload>(registry);
  Register<ProcedureLobby>(registry);
  Register<ProcedureChangeScene>(registry);

  Register<LoginManager>(registry);
  Register<HttpMediator>(registry);
  Register<SimpleMsgDispatchCenter>(registry);
  Register<HttpClientDispatcher>(registry);
  Register<UIWaittingWindow>(registry);
  Register<UIStartWindow>(registry);

  // Reads the static flag at each call rather than storing its value now. The hook is itself
  // static, so it applies to the whole program whichever registry was passed in.
  UIWindow::isAccountReloading = [] { return LoginManager::isStartReload; };
}

}  // namespace tv::net
