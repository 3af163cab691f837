#pragma once
// The new-crew reveal: presents crew members one after another with a staged entrance (glow, burst,
// title, figure), a sound cue by quality and the member's skills, power and stars, and runs the close
// action after the last. The reward routing opens it with a whole reward list (crew ids picked out in
// order), the box openings with a single crew id. One reveal at a time: a new ShowWindow replaces the
// pending list and the close action.
//
// The opening state (IsShowAnimationPlaying) lasts from Show until the first member's figure entrance
// completes or the confirm button is enabled, whichever comes first; later members do not renew it.
// The music category plays at 0.7 while the window is open and returns to 1 once when it closes. The
// confirm button is usable only from the title's "anniu_touming" event on.
//
// A member not owned (the reveal normally runs after the grant) is drawn from a fresh record that is
// never stored, with a warning. A crew id without a row ends the reveal: logged, closed, action run.
//
// Template fields (besides UIWindow's): uiRoleDetailItem, sgFigure, uiRoleAnim, txtDesc, txtPower,
// sgBgGlow, sgBurst, sgTitle, animBottom, animQuality, cgQuality, cgDesc, cgConfirm, cgOthers (list),
// btnConfirm, skillParent, skillPrefab (the inactive icon copied for every skill) (paths).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "crew/BaseRole.h"
#include "crew/UIRoleDetailItem.h"
#include "data/ConfigRole.h"
#include "data/RewardEntry.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/TextJump.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIRoleSkillIcon.h"
#include "ui/UIWindow.h"

namespace tv {

class UIOldNewRoleWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIOldNewRoleWindow);
  static engine::FieldList TemplateFields();

  using CloseCallback = std::function<void()>;  // empty: none

  static constexpr const char* kMissingRow = "[新角色UI] 角色Id:{0} 角色配置不存在";
  static constexpr const char* kMusic = "music";
  static constexpr float kMusicVolume = 0.7f;

  // Keeps the action, empties the list, deactivates the window, appends every crew id of the list in
  // order; shows when one was found, else closes at once (HideUI).
  void ShowWindow(const std::vector<RewardEntry>& rewards, CloseCallback close);
  // The one crew id, the action kept, then Show.
  void ShowWindow(int32_t roleId, CloseCallback close);
  // The window shows, the opening state begins and the first member is revealed.
  void Show() override;
  bool IsShowAnimationPlaying() const override { return isShowAnimEnd; }
  // The confirm button: the next member, or the close after the last.
  void OnClickNext();
  // Hides, the music back to 1, then the close action (taken out, so it runs once).
  void HideUI();
  // The quality's cue: 4 "ui_hero_get_ssr", 3 "ui_hero_get_sr", 2 "ui_hero_get_r"; "" otherwise.
  static const char* QualityCue(int32_t quality);

  // --- template
  engine::Ref<UIRoleDetailItem> uiRoleDetailItem;
  engine::Ref<engine::UiSkeleton> sgFigure;
  engine::Ref<UIRoleAnim> uiRoleAnim;
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<TextJump> txtPower;
  engine::Ref<engine::UiSkeleton> sgBgGlow;
  engine::Ref<engine::UiSkeleton> sgBurst;
  engine::Ref<engine::UiSkeleton> sgTitle;
  engine::Ref<engine::ClipPlayer> animBottom;
  engine::Ref<engine::ClipPlayer> animQuality;
  engine::Ref<engine::CanvasGroup> cgQuality;
  engine::Ref<engine::CanvasGroup> cgDesc;
  engine::Ref<engine::CanvasGroup> cgConfirm;
  std::vector<engine::Ref<engine::CanvasGroup>> cgOthers;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Transform> skillParent;
  engine::Ref<UIRoleSkillIcon> skillPrefab;
  // --- state
  std::vector<int32_t> mRoleList;
  std::shared_ptr<const ConfigRole> mConfigRole;
  CloseCallback mCloseCall;
  bool isShowAnimEnd = false;
  std::vector<engine::Ref<UIRoleSkillIcon>> m_listSkills;
  // The record drawn for a member not owned (never stored).
  std::unique_ptr<BaseRole> m_previewRole;

 protected:
  void Awake() override;

 private:
  void Next();
  void Draw(const BaseRole& role);
  void RefreshSkills(const BaseRole& role);
  void PlayEntrance();
  void RegisterTitleEvents();
  bool m_bTitleEvents = false;
};

}  // namespace tv
