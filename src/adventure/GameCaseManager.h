#pragma once
// The game cases of the run (a scene singleton that lives for the whole run). Only its once-per-run
// set-up exists yet; the game cases' own work fills in the case sets, the state machine and the draws.
// Main loop only.
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class GameCaseManager : public SingletonGameObject<GameCaseManager> {
 public:
  TV_CLASS_NAME(GameCaseManager);

  // Once per run (isInit): later calls, such as the start-up's after an account change, do nothing.
  void Init() {
    if (isInit) return;
    isInit = true;
  }

  bool isInit = false;
};

}  // namespace tv
