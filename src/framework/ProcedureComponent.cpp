/*
 * Turns scene data, a list of class names and one entrance name, into a running procedure machine.
 * Awake obtains the procedure module, then Start launches a routine that builds the procedures,
 * hands them over in a single Initialize call and starts the entrance a phase later. The public
 * queries forward to the module through Manager(), so they share its null check.
 */
#include "framework/ProcedureComponent.h"

#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/IFsmManager.h"
#include "framework/Log.h"
#include "framework/UtilityAssembly.h"

namespace tv {

engine::FieldList ProcedureComponent::Fields() {
  return engine::FieldsOf<ProcedureComponent>()
      .Field("m_AvailableProcedureTypeNames", &ProcedureComponent::m_AvailableProcedureTypeNames)
      .Field("m_EntranceProcedureTypeName", &ProcedureComponent::m_EntranceProcedureTypeName);
}

void ProcedureComponent::Awake() {
  SingletonGameObject<ProcedureComponent>::Awake();
  GetRuntime().KeepAcrossScenes(&GetObject());
  m_ProcedureManager = FrameworkEntry::GetModule<IProcedureManager>();
  if (!m_ProcedureManager) Log::Fatal("Procedure manager is invalid.");
}

void ProcedureComponent::Start() {
  StartRoutine(StartProcedures());
}

engine::Routine ProcedureComponent::StartProcedures() {
  // Slot i belongs to name i. The module receives the list only after the loop has finished, so
  // with three names and a bad third one, the two procedures already made are never handed over.
  std::vector<std::shared_ptr<ProcedureBase>> procedures(m_AvailableProcedureTypeNames.size());
  const engine::TypeInfo* entranceType = nullptr;
  for (size_t i = 0; i < m_AvailableProcedureTypeNames.size(); ++i) {
    const std::string& name = m_AvailableProcedureTypeNames[i];
    const engine::TypeInfo* type = Utility::Assembly::GetType(name);
    if (!type) {
      Log::Error("Can not find procedure type '{0}'.", name);
      co_return;
    }
    procedures[i] = Utility::Assembly::CreateInstanceAs<ProcedureBase>(*type);
    if (!procedures[i]) {
      Log::Error("Can not create procedure instance '{0}'.", name);
      co_return;
    }
    // An exact, case-sensitive text match. If the entrance name is listed twice, the later
    // instance stays in m_EntranceProcedure.
    if (name == m_EntranceProcedureTypeName) {
      m_EntranceProcedure = procedures[i];
      entranceType = type;
    }
  }
  // An empty name list ends here too, because the loop body never ran.
  if (!m_EntranceProcedure) {
    Log::Error("Entrance procedure is invalid.");
    co_return;
  }
  Manager().Initialize(FrameworkEntry::GetModule<IFsmManager>(), procedures);
  co_await engine::EndOfFrame{};
  // The module is started by type, not by instance. entranceType is set in the same branch as
  // m_EntranceProcedure, which was checked above.
  Manager().StartProcedure(entranceType);
}

IProcedureManager& ProcedureComponent::Manager() const {
  if (!m_ProcedureManager) throw FrameworkException("Procedure manager is invalid.");
  return *m_ProcedureManager;
}

std::shared_ptr<ProcedureBase> ProcedureComponent::CurrentProcedure() const {
  return Manager().CurrentProcedure();
}

float ProcedureComponent::CurrentProcedureTime() const {
  return Manager().CurrentProcedureTime();
}

bool ProcedureComponent::HasProcedure(const engine::TypeInfo* procedureType) const {
  return Manager().HasProcedure(procedureType);
}

std::shared_ptr<ProcedureBase> ProcedureComponent::GetProcedure(const engine::TypeInfo* procedureType) const {
  return Manager().GetProcedure(procedureType);
}

}  // namespace tv
