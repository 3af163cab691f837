#include "platform/RegisterTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "platform/AndroidPictureChoose.h"
#include "platform/KRV_CommonAndroidClient.h"
#include "platform/KRV_FacebookAndroidLogin.h"
#include "platform/KRV_GoogleSignInClient.h"
#include "platform/KRV_PurchaseAndroidClient.h"
#include "platform/ThirdSDK.h"
#include "platform/UICreateRoleWindow.h"
#include "platform/UIUserLevelUpWindow.h"
#include "ui/UIWindow.h"

namespace tv::platform {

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
  kinds.DeclareFields<UICreateRoleWindow>(UICreateRoleWindow::TemplateFields());
  kinds.DeclareFields<UIUserLevelUpWindow>(UIUserLevelUpWindow::TemplateFields());
}

}  // namespace tv::platform
