#pragma once
// The scene object that builds the procedure chain from scene data and starts it. It survives scene
// loads. Created: fetches the procedure module ("Procedure manager is invalid." at Fatal level, which
// raises, without one). First frame: its start routine creates every procedure named in
// m_AvailableProcedureTypeNames, initialises the module with them, waits for the end of that frame
// and starts the one named m_EntranceProcedureTypeName. So during that frame's updates the machine
// exists but nothing is current, and the entrance's OnEnter runs in the end-of-frame phase.
//
// A name that resolves to no class, a class that cannot be made, or an entrance that is not in the list
// is logged at Error level and ends the routine: no procedure ever runs. A class that is no
// ProcedureBase raises a type error out of the routine (the engine reports it).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/IProcedureManager.h"
#include "framework/ProcedureBase.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class ProcedureComponent : public SingletonGameObject<ProcedureComponent> {
 public:
  TV_CLASS(ProcedureComponent, engine::Behaviour);
  // The fields a scene may set, by their names in scene data.
  static engine::FieldList Fields();

  std::shared_ptr<ProcedureBase> CurrentProcedure() const;
  float CurrentProcedureTime() const;
  template <class T>
  bool HasProcedure() const {
    return Manager().template HasProcedure<T>();
  }
  bool HasProcedure(const engine::TypeInfo* procedureType) const;
  template <class T>
  std::shared_ptr<T> GetProcedure() const {
    return Manager().template GetProcedure<T>();
  }
  std::shared_ptr<ProcedureBase> GetProcedure(const engine::TypeInfo* procedureType) const;

  // Scene data: class names of every procedure to create, and the one to start with.
  std::vector<std::string> m_AvailableProcedureTypeNames;
  std::string m_EntranceProcedureTypeName;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartProcedures();
  // A component whose creation failed raises "Procedure manager is invalid." again on every use.
  IProcedureManager& Manager() const;

  std::shared_ptr<IProcedureManager> m_ProcedureManager;
  std::shared_ptr<ProcedureBase> m_EntranceProcedure;
};

}  // namespace tv
