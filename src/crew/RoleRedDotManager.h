#pragma once
// The crew badges of the red-dot tree: one node per crew member at "Crew/CrewMainItem_" + crew id under
// the crew tab "Crew". A badge is 1 while the member is newly gained, or while it sits on the ship and
// can be improved; otherwise 0. The manager recomputes the badges that crew, item, ship-room and
// player-level events can change (events are heard at the module update after they were fired).
//
// One belongs to the roster (DataCenterRole::roleRedotManager), which registers the badge checks and
// subscribes it after loading. It holds no data: copying or loading a roster never copies a
// subscription, and one still subscribed when destroyed unsubscribes itself, so the bus never calls a
// destroyed manager. Main loop only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "data/RecordFields.h"
#include "framework/GameEventArgs.h"

namespace tv {

class RoleRedDotManager {
 public:
  // Saved as an empty object.
  static RecordFieldList<RoleRedDotManager> Fields();

  RoleRedDotManager() = default;
  RoleRedDotManager(const RoleRedDotManager&) {}
  RoleRedDotManager& operator=(const RoleRedDotManager&) { return *this; }
  ~RoleRedDotManager();

  // "Crew/CrewMainItem_" + crew id.
  static std::string GetPath(int32_t roleId);
  // Not owned 0; new-crew flag 1; seated and HaveRedPoint 1; else 0.
  static int32_t CheckSailingRoleRedDot(int32_t roleId);
  // Moves the badge node (and each ancestor) by the difference to the current value; nothing when equal
  // or when the path has no registered node.
  static void ChangeRedPoint(int32_t roleId);
  // Every owned member's badge, in roster order.
  static void RefreshAll();
  // Crew fragment items 20001-29999.
  static bool IsFragment(int32_t propId) { return propId > 20000 && propId <= 29999; }

  void Init() { RegisterEvent(); }
  // The four handlers, each subscribed once (repeat checking on).
  void RegisterEvent();
  void UnRegisterEvent();

  // Badge of the crew id for every change kind except CHANGE_STATE.
  void OnRoleInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  // All badges for crew-growth items: type RoleUp (11), gold, the universal star-up item, fragments.
  void OnPropInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void BoatRoomChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  // All badges when the crew-level cap rose with the player level.
  void UserLevelChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

 private:
  bool registered_ = false;
};

}  // namespace tv
