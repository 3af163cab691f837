#pragma once
// What the behaviour engine shares between all actors of a runtime (runtime.Service<RoleAIStatics>(),
// made on first use and never reset within the runtime): the running number of the behaviour machines,
// so their names stay unique across account changes, the one open meeting chat and the chat lines.
#include <cstdint>

#include "engine/core/Runtime.h"
#include "port/RoleChatManager.h"

namespace tv {

class RoleAIStatics {
 public:
  explicit RoleAIStatics(engine::Runtime& runtime) : chatManager(runtime) {}

  static RoleAIStatics& Of(engine::Runtime& runtime) { return runtime.Service<RoleAIStatics>(); }

  // Raised by one before each actor's machine is built; part of the machine's name.
  int32_t fsmId = 0;
  // A meeting chat is open, and the index of its current line (one meeting runs at a time).
  bool InChat = false;
  int32_t chatIndex = 0;
  RoleChatManager chatManager;
};

}  // namespace tv
