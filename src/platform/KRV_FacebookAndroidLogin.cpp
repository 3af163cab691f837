/*
 * Passes login calls on to AN_FacebookLoginProxy and turns the text that answers them into an
 * event. Login has no return value, so callers learn the outcome only from ActionLoginFinished.
 */
#include "platform/KRV_FacebookAndroidLogin.h"

#include "engine/core/Log.h"
#include "engine/platform/PrintableText.h"
#include "platform/AN_FacebookLoginProxy.h"

namespace tv {

KRV_FacebookAndroidLogin::KRV_FacebookAndroidLogin() {
  OnMessage("OnLoginFinished", [this](const std::string& text) { OnLoginFinished(text); });
}

void KRV_FacebookAndroidLogin::Init() {
  AN_FacebookLoginProxy::Init();
}

void KRV_FacebookAndroidLogin::Login() {
  AN_FacebookLoginProxy::Login();
}

void KRV_FacebookAndroidLogin::Logout() {
  AN_FacebookLoginProxy::Logout();
}

void KRV_FacebookAndroidLogin::OnLoginFinished(const std::string& text) {
  const FacebookLoginResult result = FacebookLoginResult::FromCallbackText(text);
  // Written for success and failure alike, and before any handler runs.
  engine::Log::Error("Facebook OnLoginFinished =" + std::to_string(result.Response) +
                     " msg=" + engine::PrintableText(result.Message));
  actionLoginFinished_.Invoke(result);
}

}  // namespace tv
