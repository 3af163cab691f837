#pragma once
// The ship scene's manager. Only the account-change teardown exists so far, forwarding to a hook that
// the ship scene's own work fills in (empty: nothing happens). Main loop only.
#include <functional>

#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class BoatManager : public SingletonGameObject<BoatManager> {
 public:
  TV_CLASS_NAME(BoatManager);

  // Stops the ship scene's animations and destroys the ship's scene object.
  void DestroyBoat() {
    if (destroyBoatHook) destroyBoatHook();
  }

  std::function<void()> destroyBoatHook;
};

}  // namespace tv
