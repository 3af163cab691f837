#pragma once
// The ship scene's manager, made from kTemplatePath. Only the lobby set-up, the account-change teardown
// and the hiding before a battle exist so far, each forwarding to a hook that the ship scene's own work
// fills in (empty: nothing happens). Main loop only.
#include <functional>
#include <string_view>

#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class BoatManager : public SingletonGameObject<BoatManager> {
 public:
  TV_CLASS(BoatManager, engine::Behaviour);

  static constexpr std::string_view kTemplatePath = "Boat/BoatManager.prefab";

  // Prepares the ship scene at the lobby login.
  void InitBoatManager() {
    if (initBoatManagerHook) initBoatManagerHook();
  }

  // Stops the ship scene's animations and destroys the ship's scene object.
  void DestroyBoat() {
    if (destroyBoatHook) destroyBoatHook();
  }

  // Hides the ship scene while another screen (a battle) covers the lobby.
  void HideBoat() {
    if (hideBoatHook) hideBoatHook();
  }
  // Shows the ship scene (the Sail and Adventure tabs).
  void ShowBoat() {
    if (showBoatHook) showBoatHook();
  }
  // Re-evaluates the day, sunset or night period of the ship scene.
  void ChangePeriod() {
    if (changePeriodHook) changePeriodHook();
  }
  // Zooms the ship by `delta` within its limits, over `duration` seconds (0: at once).
  void BoatScaleChange(float delta, float duration) {
    if (boatScaleChangeHook) boatScaleChangeHook(delta, duration);
  }

  std::function<void()> initBoatManagerHook;
  std::function<void()> showBoatHook;
  std::function<void()> changePeriodHook;
  std::function<void(float delta, float duration)> boatScaleChangeHook;
  std::function<void()> destroyBoatHook;
  std::function<void()> hideBoatHook;
};

}  // namespace tv
