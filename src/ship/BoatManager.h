#pragma once
// The ship scene's manager, made from kTemplatePath. Only the lobby set-up, the account-change teardown
// and the hiding before a battle exist so far, each forwarding to a hook that the ship scene's own work
// fills in (empty: nothing happens), and the ship model the ship record tells about seat changes (empty:
// none). Main loop only.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "ship/Boat.h"
#include "ship/BoatRoleManager.h"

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

  // The ship model shown now; the ship record reaches the room figures through it.
  engine::Ref<Boat> boat;

  // The cache of crew figures.
  engine::Ref<BoatRoleManager> roleManager;

  std::function<void()> initBoatManagerHook;
  std::function<void()> showBoatHook;
  std::function<void()> changePeriodHook;
  std::function<void(float delta, float duration)> boatScaleChangeHook;
  std::function<void()> destroyBoatHook;
  std::function<void()> hideBoatHook;
};

}  // namespace tv
