#pragma once
// The new-crew reveal: presents crew members one after another with a staged entrance (glow, burst,
// title, figure), a sound cue by quality and the member's skills, power and stars, and runs the close
// action after the last (the list, closing and bad ids as NewRoleRevealWindow says). The reward routing
// opens it with a whole reward list, the box openings with a single crew id.
//
// The opening state (IsShowAnimationPlaying) lasts from Show until the first member's figure entrance
// completes or the confirm button is enabled, whichever comes first; later members do not renew it.
// The music category plays at 0.7 while the window is open and returns to 1 once when it closes. The
// confirm button is usable only from the title's "anniu_touming" event on.
//
// Template fields (besides UIWindow's): uiRoleDetailItem, sgFigure, uiRoleAnim, txtDesc, txtPower,
// sgBgGlow, sgBurst, sgTitle, animBottom, animQuality, cgQuality, cgDesc, cgConfirm, cgOthers (list),
// btnConfirm, skillParent, skillPrefab (the inactive icon copied for every skill) (paths).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "crew/NewRoleRevealWindow.h"
#include "crew/UIRoleDetailItem.h"
#include "crew/UIRoleSkillIcon.h"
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
#include "ui/UIWindow.h"

namespace tv {

class UIOldNewRoleWindow : public NewRoleRevealWindow {
 public:
  TV_CLASS(UIOldNewRoleWindow, UIWindow);
  static engine::FieldList Fields();

  // The window shows, the opening state begins and the first member is revealed.
  void Show() override;
  // The confirm button: the next member, or the close after the last.
  void OnClickNext();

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
  std::vector<engine::Ref<UIRoleSkillIcon>> m_listSkills;

 protected:
  void Awake() override;

 private:
  void Reveal(const BaseRole& role) override;
  void RefreshSkills(const BaseRole& role);
  void PlayEntrance();
  void RegisterTitleEvents();
  bool m_bTitleEvents = false;
};

}  // namespace tv
