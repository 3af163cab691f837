#pragma once
// The crew collection module (created on first request): one DataRoleCollect per configured set, in
// table order, filled by RoleCollectSave::Load. Init (once per login, after the records loaded) adds a
// badge check per set and keeps the badges current as crew is gained and sets are claimed; Shutdown
// drops those subscriptions. Handles to sets (DataRoleCollect*) stay valid until the next Load. Main loop
// only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "crew/DataRoleCollect.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/GameEventArgs.h"
#include "framework/OrderedMap.h"

namespace tv {

class RoleCollectManager final : public FrameworkModule {
 public:
  TV_CLASS(RoleCollectManager, FrameworkModule);

  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Unsubscribes both events while the event bus still exists.
  void Shutdown() override;

  // Registers "Crew/CrewCollect/Collect_" + id for every set in map order (the first check of a path
  // stays) and subscribes to crew changes and claims.
  void Init();
  // Null for an unknown set.
  DataRoleCollect* GetRoleCollect(int32_t collectId);
  // The bond skill of every complete set, claimed or not, in map order.
  std::vector<int32_t> GetActivateSkill() const;
  // Opens the collection window on the set of that bond skill, with the back action; nothing when no
  // set names the skill or the window does not load.
  void JumpToRoleCollect(int32_t skillId, std::function<void()> backAction);

  OrderedMap<int32_t, DataRoleCollect> dicRoleCollect;
  bool m_bInit = false;

 private:
  void OnRoleInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnRoleCollect(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  // Moves the set's badge to its claimable state; the change reaches every ancestor.
  static void RefreshRedDot(const DataRoleCollect& collect);
};

}  // namespace tv
