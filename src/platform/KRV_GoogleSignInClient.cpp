/*
 * Passes sign-in calls on to AN_GoogleSignInProxy and raises the answer, which comes as a text
 * message, as a parsed result.
 */
#include "platform/KRV_GoogleSignInClient.h"

#include "engine/core/Log.h"
#include "engine/platform/PrintableText.h"
#include "platform/AN_GoogleSignInProxy.h"

namespace tv {

KRV_GoogleSignInClient::KRV_GoogleSignInClient() {
  OnMessage("OnSignInFinished", [this](const std::string& text) { OnSignInFinished(text); });
}

void KRV_GoogleSignInClient::Init(const std::string& clientId) {
  AN_GoogleSignInProxy::Init(clientId);
}

void KRV_GoogleSignInClient::SignIn() {
  AN_GoogleSignInProxy::SignIn();
}

void KRV_GoogleSignInClient::SignOut() {
  AN_GoogleSignInProxy::SignOut();
}

void KRV_GoogleSignInClient::OnSignInFinished(const std::string& text) {
  // Building the result already writes its own log line, so one answer leaves two lines, that one
  // first.
  const GoogleSignResult result = GoogleSignResult::FromCallbackText(text);
  engine::Log::Error("Google OnSignInFinished =" + std::to_string(result.Response) +
                     " msg=" + engine::PrintableText(result.Message));
  actionSignInFinished_.Invoke(result);
}

}  // namespace tv
