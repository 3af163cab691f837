#include "progression/BeginnerManager.h"

#include "data/PlayerPrefsUtil.h"
#include "progression/UIBeginnerGuideWindow.h"
#include "ui/UI.h"

namespace tv {

BeginnerManager::BeginnerManager() {
  // Made by name outside a running game (class listings), there are no preferences to read.
  if (!engine::Runtime::HasCurrent()) return;
  m_forbidden = PlayerPrefsUtil::GetBool(PlayerPrefsUtil::BeginnerForbidden);
  m_debugLog = PlayerPrefsUtil::GetBool(PlayerPrefsUtil::BeginnerDebugLog);
}

void BeginnerManager::SetForbidden(bool forbidden) {
  m_forbidden = forbidden;
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::BeginnerForbidden, forbidden);
}

void BeginnerManager::SetDebugLog(bool debugLog) {
  m_debugLog = debugLog;
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::BeginnerDebugLog, debugLog);
}

void BeginnerManager::InitRecover(const std::function<void()>& onDone) {
  if (onDone) onDone();
}

bool BeginnerManager::IsGuiding() {
  return UI::instance && UI::instance->IsWindowVisible<UIBeginnerGuideWindow>();
}

}  // namespace tv
