#pragma once
// The scene entry through which the game creates its state machines (`FsmComponent::instance`): every
// IFsmManager operation, passed to the state-machine module. It fetches the module when created;
// without one it logs "FSM manager is invalid." at Fatal level, which raises.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ClassName.h"
#include "framework/IFsmManager.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class FsmComponent : public SingletonGameObject<FsmComponent>, public IFsmManager {
 public:
  TV_CLASS(FsmComponent, engine::Behaviour);

  int32_t Count() const override;

 protected:
  void Awake() override;

  std::shared_ptr<FsmBase> FindFsm(const TypeNamePair& pair) const override;
  void AddFsm(const TypeNamePair& pair, std::shared_ptr<FsmBase> fsm) override;
  bool RemoveFsm(const TypeNamePair& pair) override;
  void CollectFsms(std::vector<std::shared_ptr<FsmBase>>& results) const override;

 private:
  // A component whose creation failed raises "FSM manager is invalid." again on every use.
  IFsmManager& Manager() const;

  std::shared_ptr<IFsmManager> m_FsmManager;
};

}  // namespace tv
