#include "platform/RegisterTypes.h"

#include "data/DataCenter.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "platform/AndroidPictureChoose.h"
#include "platform/KRV_CommonAndroidClient.h"
#include "platform/KRV_FacebookAndroidLogin.h"
#include "platform/KRV_GoogleSignInClient.h"
#include "platform/KRV_PurchaseAndroidClient.h"
#include "platform/NotificationManager.h"
#include "platform/ThirdSDK.h"
#include "platform/UIBindAccountTipWindow.h"
#include "platform/UIChangeSexWindow.h"
#include "platform/UICheckInfullWaitWindow.h"
#include "platform/UICreateRoleWindow.h"
#include "platform/UIHeadFrameWindow.h"
#include "platform/UILoginPanel.h"
#include "platform/UIRenameWindow.h"
#include "platform/UIUserDetailWindow.h"
#include "platform/UIUserLevelUpWindow.h"
#include "ui/UIWindow.h"

namespace tv::platform {
namespace {

template <class T, class... Bases>
void RegisterWithFields(engine::TypeRegistry& registry) {
  RegisterClass<T, Bases...>(registry);
  engine::ComponentKinds::Global().DeclareFields<T>(T::Fields());
}

}  // namespace

void RegisterTypes(engine::TypeRegistry& registry) {
  using engine::Behaviour;
  using engine::Component;
  RegisterClass<KRV_CommonAndroidClient, Behaviour, Component>(registry);
  RegisterClass<KRV_FacebookAndroidLogin, Behaviour, Component>(registry);
  RegisterClass<KRV_GoogleSignInClient, Behaviour, Component>(registry);
  RegisterClass<KRV_PurchaseAndroidClient, Behaviour, Component>(registry);
  RegisterClass<AndroidPictureChoose, Behaviour, Component>(registry);
  RegisterClass<UICreateRoleWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIUserLevelUpWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<ThirdSDK, Behaviour, Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UICreateRoleWindow>(UICreateRoleWindow::Fields());
  kinds.DeclareFields<UIUserLevelUpWindow>(UIUserLevelUpWindow::Fields());
  RegisterWithFields<UICheckInfullWaitWindow, UIWindow, Behaviour, Component>(registry);
  // The account and profile screens.
  RegisterWithFields<UILoginPanel, Behaviour, Component>(registry);
  RegisterWithFields<UIBindAccountTipWindow, UIWindow, Behaviour, Component>(registry);
  RegisterWithFields<UIRenameWindow, UIWindow, Behaviour, Component>(registry);
  RegisterWithFields<UIChangeSexWindow, UIWindow, Behaviour, Component>(registry);
  RegisterWithFields<UIHeadFrameWindow, UIWindow, Behaviour, Component>(registry);
  RegisterWithFields<UIHeadFrameListPanel, Behaviour, Component>(registry);
  RegisterWithFields<UIHeadFrameItem, Behaviour, Component>(registry);
  RegisterWithFields<UIHeadListPanel, Behaviour, Component>(registry);
  RegisterWithFields<UIHeadItem, Behaviour, Component>(registry);
  RegisterWithFields<UIUserDetailWindow, UIWindow, Behaviour, Component>(registry);

  DataCenter::onReturnWithUser = [](engine::Runtime& runtime) {
    NotificationManager::Instance(runtime).UpdateWhenReturnGame();
  };
}

}  // namespace tv::platform
