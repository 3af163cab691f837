/*
 * Enters the platform classes into the type registry, where data can find them by name, and
 * installs the hook that refreshes notifications when a user returns to the game. The
 * registrations go to the registry passed in, while the hook is a static slot of DataCenter shared
 * by the whole program.
 */
#include "platform/RegisterTypes.h"

#include "data/DataCenter.h"
#include "engine/core/Behaviour.h"
#include "framework/Register.h"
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

namespace tv::platform {

void RegisterTypes(engine::TypeRegistry& registry) {
  Register<KRV_CommonAndroidClient>(registry);
  Register<KRV_FacebookAndroidLogin>(registry);
  Register<KRV_GoogleSignInClient>(registry);
  Register<KRV_PurchaseAndroidClient>(registry);
  Register<AndroidPictureChoose>(registry);
  Register<UICreateRoleWindow>(registry);
  Register<UIUserLevelUpWindow>(registry);
  // Nothing makes this service on demand: it comes from the first scene, so its class must be
  // known by name before that scene loads.
  Register<ThirdSDK>(registry);

  Register<UICheckInfullWaitWindow>(registry);
  // The account and profile screens.
  Register<UILoginPanel>(registry);
  Register<UIBindAccountTipWindow>(registry);
  Register<UIRenameWindow>(registry);
  Register<UIChangeSexWindow>(registry);
  Register<UIHeadFrameWindow>(registry);
  // List panels and their items are classes of their own and get their own entries beside the
  // windows.
  Register<UIHeadFrameListPanel>(registry);
  Register<UIHeadFrameItem>(registry);
  Register<UIHeadListPanel>(registry);
  Register<UIHeadItem>(registry);
  Register<UIUserDetailWindow>(registry);

  // The hook captures nothing and gets the runtime as an argument, so it holds no object that
  // could be gone when it runs. A repeated call just assigns the same behaviour again.
  DataCenter::onReturnWithUser = [](engine::Runtime& runtime) {
    NotificationManager::Instance(runtime).UpdateWhenReturnGame();
  };
}

}  // namespace tv::platform
