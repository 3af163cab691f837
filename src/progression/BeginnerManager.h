#pragma once
// The beginner guide. Only the question other screens ask exists yet; the guide's own work fills in
// the rest.
namespace tv {

class BeginnerManager {
 public:
  BeginnerManager() = delete;

  // True while the beginner guide's window (UIBeginnerGuideWindow) is visible.
  static bool IsGuiding();
};

}  // namespace tv
