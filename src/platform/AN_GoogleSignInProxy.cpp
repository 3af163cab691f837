/*
 * Forwards each sign-in operation through AN_ProxyPool by text name; only the initialisation
 * passes an argument, the client id.
 */
#include "platform/AN_GoogleSignInProxy.h"

#include "framework/AN_ProxyPool.h"

namespace tv {

void AN_GoogleSignInProxy::Init(const std::string& clientId) {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_Init", clientId);
}

void AN_GoogleSignInProxy::SignIn() {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_SignIn");
}

void AN_GoogleSignInProxy::SignOut() {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_SignOut");
}

}  // namespace tv
