/*
 * Forwards each state-machine operation to the module that Awake fetches from FrameworkEntry; the
 * forwarding methods hold no machines themselves and reach the module through Manager().
 */
#include "framework/FsmComponent.h"

#include <utility>

#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/Log.h"

namespace tv {

void FsmComponent::Awake() {
  SingletonGameObject<FsmComponent>::Awake();
  m_FsmManager = FrameworkEntry::GetModule<IFsmManager>();
  if (!m_FsmManager) Log::Fatal("FSM manager is invalid.");
}

// Every forwarding method passes through this check, so a call made before Awake has fetched the
// module raises instead of dereferencing null.
IFsmManager& FsmComponent::Manager() const {
  if (!m_FsmManager) throw FrameworkException("FSM manager is invalid.");
  return *m_FsmManager;
}

int32_t FsmComponent::Count() const {
  return Manager().Count();
}

std::shared_ptr<FsmBase> FsmComponent::FindFsm(const TypeNamePair& pair) const {
  return Manager().FindFsm(pair);
}

void FsmComponent::AddFsm(const TypeNamePair& pair, std::shared_ptr<FsmBase> fsm) {
  Manager().AddFsm(pair, std::move(fsm));
}

bool FsmComponent::RemoveFsm(const TypeNamePair& pair) {
  return Manager().RemoveFsm(pair);
}

void FsmComponent::CollectFsms(std::vector<std::shared_ptr<FsmBase>>& results) const {
  Manager().CollectFsms(results);
}

}  // namespace tv
