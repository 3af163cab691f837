#pragma once
// The procedure module (priority -2: updated last). Its own update does nothing: the procedure machine
// is updated with every other machine by the state-machine module. Shutdown takes the machine out of
// that module.
#include <cstdint>
#include <memory>
#include <span>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/IFsm.h"
#include "framework/IFsmManager.h"
#include "framework/IProcedureManager.h"
#include "framework/ProcedureBase.h"

namespace tv {

class ProcedureManager final : public FrameworkModule, public IProcedureManager {
 public:
  TV_CLASS(ProcedureManager, FrameworkModule, IProcedureManager);

  int32_t Priority() const override { return -2; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  void Initialize(std::shared_ptr<IFsmManager> fsmManager,
                  std::span<const std::shared_ptr<ProcedureBase>> procedures) override;

 protected:
  IFsm<IProcedureManager>& ProcedureFsm() const override;

 private:
  std::shared_ptr<IFsmManager> m_FsmManager;
  std::shared_ptr<IFsm<IProcedureManager>> m_ProcedureFsm;
};

}  // namespace tv
