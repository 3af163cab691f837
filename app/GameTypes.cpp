/*
 * Gathers the registration functions of the engine and the game folders into one call; a folder
 * with a new RegisterTypes needs both its include and its call added here.
 */
#include "app/GameTypes.h"

#include "adventure/RegisterTypes.h"
#include "battle/RegisterTypes.h"
#include "crew/RegisterTypes.h"
#include "data/RegisterTypes.h"
#if TV_DEBUG_TOOLS
#include "debug/RegisterTypes.h"
#endif
#include "engine/RegisterEngineTypes.h"
#include "framework/RegisterTypes.h"
#include "lobby/RegisterTypes.h"
#include "net/RegisterTypes.h"
#include "platform/RegisterTypes.h"
#include "port/RegisterTypes.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace tv::app {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  tv::framework::RegisterTypes();
  tv::net::RegisterTypes();
  tv::data::RegisterTypes();
  tv::ui::RegisterTypes();
  tv::crew::RegisterTypes();
  tv::battle::RegisterTypes();
  tv::sailing::RegisterTypes();
  tv::adventure::RegisterTypes();
  tv::port::RegisterTypes();
  tv::progression::RegisterTypes();
  tv::platform::RegisterTypes();
  tv::ship::RegisterTypes();
  tv::lobby::RegisterTypes();
#if TV_DEBUG_TOOLS
  // Guarded by the same switch as the include above: without the debug tools the function is not
  // declared here, and the call would not compile.
  tv::debug::RegisterTypes();
#endif
}

}  // namespace tv::app
