#pragma once
// What the two new-crew reveal windows share: the crew ids still to reveal, the close action, the opening
// state and the step from one member to the next. A reward list keeps its crew ids in order (and closes
// at once without one); a single crew id is revealed alone. One reveal at a time: a new ShowWindow
// replaces the pending list and the close action. A crew id without a row ends the reveal (logged,
// closed, action run); a member not owned is drawn from a fresh record that is never stored, with a
// warning. Closing hides the window, returns the music to volume 1 and runs the action once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "crew/BaseRole.h"
#include "data/ConfigRole.h"
#include "data/RewardEntry.h"
#include "ui/UIWindow.h"

namespace tv {

class NewRoleRevealWindow : public UIWindow {
 public:
  using CloseCallback = std::function<void()>;  // empty: none

  static constexpr const char* kMissingRow = "[新角色UI] 角色Id:{0} 角色配置不存在";
  static constexpr const char* kMusic = "music";
  static constexpr float kMusicVolume = 0.7f;

  // Keeps the action, empties the list, deactivates the window, appends every crew id of the list in
  // order; shows when one was found, else closes at once (HideUI).
  void ShowWindow(const std::vector<RewardEntry>& rewards, CloseCallback close);
  // The one crew id, the action kept, then Show.
  void ShowWindow(int32_t roleId, CloseCallback close);
  bool IsShowAnimationPlaying() const override { return isShowAnimEnd; }
  // Hides (when shown), the music back to 1 when this reveal lowered it, then the close action (taken
  // out, so it runs once).
  void HideUI();
  // The quality's cue: 4 "ui_hero_get_ssr", 3 "ui_hero_get_sr", 2 "ui_hero_get_r"; "" otherwise.
  static const char* QualityCue(int32_t quality);

  std::vector<int32_t> mRoleList;
  std::shared_ptr<const ConfigRole> mConfigRole;
  CloseCallback mCloseCall;
  bool isShowAnimEnd = false;
  // The record drawn for a member not owned (never stored).
  std::unique_ptr<BaseRole> m_previewRole;

 protected:
  // The next member (Reveal), or the close after the last.
  void Next();
  // Draws the member; its row is mConfigRole.
  virtual void Reveal(const BaseRole& role) = 0;
  // The music at 0.7 and the quality's cue.
  void PlayRevealSound();

 private:
  bool m_bMusicLowered = false;
};

}  // namespace tv
