#pragma once
// What the hall's challenge screens (dungeons and trials) share: the refusals before a battle, and what
// they do to the views around them (leave for the formation window, come back to the adventure hall, and
// come back from a battle whose result screen jumped elsewhere).
#include <functional>

#include "engine/core/Ref.h"
#include "ui/UIWindow.h"

namespace tv {

class ChallengeScreenView {
 public:
  static constexpr const char* kCaptainEmptyText = "船长为空，请编队";
  static constexpr const char* kNoAttemptsText = "今日挑战次数已用完，请等待次数刷新";

  // True, with its alert, when the captain room is empty or no attempt is left today (checked in that
  // order); false when the challenge may go on.
  static bool RefuseChallenge(bool attemptsLeft);
  // The screen's object is deactivated, the hall hidden and the lobby put on its Sail tab; the formation
  // window (dungeon formation) opens and its close brings the screen back with ShowAllUI.
  template <class Screen>
  static void OpenFormation(Screen& screen) {
    LeaveForFormation(screen, [self = engine::Ref<Screen>(&screen)] {
      if (Screen* window = self.Get()) ShowAllUI(*window);
    });
  }
  // The lobby's Adventure tab, the ship scene and the hall, then the screen's object active again.
  static void ShowAllUI(UIWindow& screen);
  // After a battle whose result screen jumped: only the lobby's Adventure tab and the ship scene.
  static void RestoreAfterJump();

 private:
  static void LeaveForFormation(UIWindow& screen, std::function<void()> back);
};

}  // namespace tv
