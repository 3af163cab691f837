/*
 * Registers machines by key and drives them from copies: the frame pass walks a snapshot, and the
 * two bulk shutdowns walk a copied map or copied keys, because machine code may change m_Fsms
 * meanwhile.
 */
#include "framework/FsmManager.h"

#include <string_view>
#include <utility>

namespace tv {

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  // Cleared before the empty check, so that the snapshot drops its references to removed machines
  // even when none is left.
  m_TempFsms.clear();
  if (m_Fsms.empty()) return;
  for (const auto& [pair, fsm] : m_Fsms) m_TempFsms.push_back(fsm);
  // By index with a held copy: a state may shut the module down (emptying the snapshot) mid-pass.
  for (size_t i = 0; i < m_TempFsms.size(); ++i) {
    const std::shared_ptr<FsmBase> fsm = m_TempFsms[i];
    if (fsm->IsDestroyed()) continue;
    fsm->Update(elapseSeconds, realElapseSeconds);
  }
}

void FsmManager::Shutdown() {
  // Over a copy: a machine's Shutdown may reach back into the registry.
  const OrderedMap<TypeNamePair, std::shared_ptr<FsmBase>> fsms = m_Fsms;
  for (const auto& [pair, fsm] : fsms) fsm->Shutdown();
  m_Fsms.clear();
  m_TempFsms.clear();
}

void FsmManager::RoleFSMShutDown() {
  std::vector<TypeNamePair> pairs;
  pairs.reserve(m_Fsms.size());
  for (const auto& [pair, fsm] : m_Fsms) pairs.push_back(pair);
  for (const TypeNamePair& pair : pairs) {
    if (pair.Name().find("RoleAI") == std::string::npos) continue;
    const auto found = m_Fsms.find(pair);
    // The Shutdown of an earlier machine in this loop may already have unregistered this one.
    if (found == m_Fsms.end()) continue;
    const std::shared_ptr<FsmBase> fsm = found->second;
    fsm->Shutdown();
    m_Fsms.erase(pair);
  }
}

std::shared_ptr<FsmBase> FsmManager::FindFsm(const TypeNamePair& pair) const {
  const auto found = m_Fsms.find(pair);
  return found == m_Fsms.end() ? nullptr : found->second;
}

void FsmManager::AddFsm(const TypeNamePair& pair, std::shared_ptr<FsmBase> fsm) {
  m_Fsms.insert_or_assign(pair, std::move(fsm));
}

bool FsmManager::RemoveFsm(const TypeNamePair& pair) {
  const auto found = m_Fsms.find(pair);
  if (found == m_Fsms.end()) return false;
  const std::shared_ptr<FsmBase> fsm = found->second;
  fsm->Shutdown();
  // Erases by key, since Shutdown may have changed the map and left the iterator stale; the held
  // copy keeps the machine alive until return.
  m_Fsms.erase(pair);
  return true;
}

// Appends in registration order; what results already holds stays.
void FsmManager::CollectFsms(std::vector<std::shared_ptr<FsmBase>>& results) const {
  for (const auto& [pair, fsm] : m_Fsms) results.push_back(fsm);
}

}  // namespace tv
