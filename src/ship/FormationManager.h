#pragma once
// The formation module (created on first request): after every seat change it toasts each bond skill
// that the new seated crew switched on and the previous crew did not have ("激活技能:{0} Lv.{1}", titled
// "提示"), comparing the two id lists the change carries (the seats may have moved on by delivery time).
// Init subscribes once; Shutdown unsubscribes. Main loop only.
#include <any>
#include <memory>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/GameEventArgs.h"

namespace tv {

class RoleBindingSkill;

class FormationManager final : public FrameworkModule {
 public:
  TV_CLASS(FormationManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  // Stops listening to seat changes.
  void Shutdown() override;

  // Listens to seat changes (once however often it is called); at the lobby login, after the records.
  void Init();

  // The bond skills of every id's crew row, in id order and then the row's order, whose condition the
  // list meets (the owner owned). The rows' own objects: the same skill is the same pointer.
  static std::vector<std::shared_ptr<const RoleBindingSkill>> GetActivateBindingSkills(
      const std::vector<int32_t>& roleIds);

  void OnBoatRoomChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
};

}  // namespace tv
