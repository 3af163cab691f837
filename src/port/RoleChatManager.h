#pragma once
// The lines owned crew members say: a weighted draw over the chat table by chat type, scene, crew id and
// level. One per runtime (RoleAIStatics), so every world starts afresh. Main loop only.
#include <cstdint>
#include <memory>

#include "data/ConfigBehaviour.h"
#include "engine/core/Runtime.h"

namespace tv {

class RoleChatManager {
 public:
  explicit RoleChatManager(engine::Runtime& runtime) : runtime_(runtime) {}

  // The runtime's instance.
  static RoleChatManager& Instance(engine::Runtime& runtime = engine::Runtime::Current());

  // A line of chat type `type` for the owned crew member `roleId` in `scene`: the chat rows in table order
  // with chatType 0 or type, scene 0 or scene, roleId 0 or the member's configured crew id and the member's
  // level within lvMin to lvMax; r from [0, their total weight), the first whose running sum exceeds r.
  // None for a crew member not owned, without candidates or with a total of 0.
  std::shared_ptr<const ConfigRoleAIChat> GetAIChat(int32_t scene, int32_t type, int32_t roleId) const;
  // Every line is unlocked.
  bool UnlockChat(const ConfigRoleAIChat& /*row*/) const { return true; }

 private:
  engine::Runtime& runtime_;
};

}  // namespace tv
