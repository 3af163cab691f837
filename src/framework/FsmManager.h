#pragma once
// The state-machine module (priority 1: right after the event drain). Keeps every machine under its
// (owner class, name) pair in registration order and updates them once per frame over a snapshot that
// is reused every frame: machines created during a pass are first updated in the next one; machines
// removed during a pass are still updated in it (only destroyed machines are skipped).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/FsmBase.h"
#include "framework/IFsmManager.h"
#include "framework/OrderedMap.h"
#include "framework/TypeNamePair.h"

namespace tv {

class FsmManager final : public FrameworkModule, public IFsmManager {
 public:
  TV_CLASS(FsmManager, FrameworkModule, IFsmManager);

  int32_t Priority() const override { return 1; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Shuts every machine down and empties the registry and the snapshot.
  void Shutdown() override;

  int32_t Count() const override { return static_cast<int32_t>(m_Fsms.size()); }

  // On an account change: unregisters every machine whose name contains "RoleAI" (the crew behaviour
  // machines), after calling its Shutdown.
  void RoleFSMShutDown();

 protected:
  std::shared_ptr<FsmBase> FindFsm(const TypeNamePair& pair) const override;
  void AddFsm(const TypeNamePair& pair, std::shared_ptr<FsmBase> fsm) override;
  bool RemoveFsm(const TypeNamePair& pair) override;
  void CollectFsms(std::vector<std::shared_ptr<FsmBase>>& results) const override;

 private:
  OrderedMap<TypeNamePair, std::shared_ptr<FsmBase>> m_Fsms;
  std::vector<std::shared_ptr<FsmBase>> m_TempFsms;
};

}  // namespace tv
