/*
 * Forwards each login operation through AN_ProxyPool by text name, without arguments; nothing is
 * kept or returned here.
 */
#include "platform/AN_FacebookLoginProxy.h"

#include "framework/AN_ProxyPool.h"

namespace tv {

void AN_FacebookLoginProxy::Init() {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_Init");
}

void AN_FacebookLoginProxy::Login() {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_Login");
}

void AN_FacebookLoginProxy::Logout() {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_Logout");
}

}  // namespace tv
