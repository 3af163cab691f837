#include "net/LoginManager.h"

namespace tv {

void LoginManager::StartLogin() {
  if (s_startLoginHandler) s_startLoginHandler(*this);
}

void LoginManager::ReloadLogin() {
  if (s_reloadLoginHandler) s_reloadLoginHandler(*this);
}

void LoginManager::OnBindFailed(int32_t msgType) {
  if (s_bindFailedHandler) s_bindFailedHandler(*this, msgType);
}

}  // namespace tv
