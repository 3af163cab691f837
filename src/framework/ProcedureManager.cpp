/*
 * Holds the one state machine whose states are the procedures and whose owner is this object.
 * Initialize creates it, ProcedureFsm throws until that has happened, and Shutdown destroys it
 * through the module that made it.
 */
#include "framework/ProcedureManager.h"

#include <utility>
#include <vector>

#include "framework/FrameworkException.h"

namespace tv {

void ProcedureManager::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

void ProcedureManager::Shutdown() {
  // Covers both a Shutdown without Initialize and a repeated one.
  if (!m_FsmManager) return;
  if (m_ProcedureFsm) {
    m_FsmManager->DestroyFsm(m_ProcedureFsm);
    m_ProcedureFsm = nullptr;
  }
  m_FsmManager = nullptr;
}

void ProcedureManager::Initialize(std::shared_ptr<IFsmManager> fsmManager,
                                  std::span<const std::shared_ptr<ProcedureBase>> procedures) {
  if (!fsmManager) throw FrameworkException("FSM manager is invalid.");
  m_FsmManager = std::move(fsmManager);
  // A span of ProcedureBase pointers does not convert to a vector of state pointers, so the
  // pointers are copied one by one; the procedures themselves stay shared.
  const std::vector<std::shared_ptr<FsmState<IProcedureManager>>> states(procedures.begin(),
                                                                         procedures.end());
  m_ProcedureFsm = m_FsmManager->CreateFsm<IProcedureManager>(this, states);
}

IFsm<IProcedureManager>& ProcedureManager::ProcedureFsm() const {
  if (!m_ProcedureFsm) throw FrameworkException("You must initialize procedure first.");
  return *m_ProcedureFsm;
}

}  // namespace tv
