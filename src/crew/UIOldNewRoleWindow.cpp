/*
 * Presents crew members one by one, with an entrance timed by animation events. Reveal fills in
 * the member's data and then calls PlayEntrance, which makes the canvas groups invisible and
 * starts the animations. The title's events fade the groups back in and enable the confirm button,
 * which leads to the next member. The title handlers therefore have to be registered before the
 * first reveal starts.
 */
#include "crew/UIOldNewRoleWindow.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/Log.h"
#include "framework/UtilityText.h"
#include "ui/DynamicEffectManager.h"

namespace tv {
namespace {

// Fades from the group's current alpha up to 1, so Clear must have set it to 0 for the fade to be
// visible.
void Fade(const engine::Ref<engine::CanvasGroup>& group, float duration) {
  if (engine::CanvasGroup* target = group.Get()) engine::UiTween::Fade(*target, 1, duration);
}

// Stops a running fade before setting alpha to 0; otherwise a fade left from the previous member
// would raise it again.
void Clear(const engine::Ref<engine::CanvasGroup>& group) {
  if (engine::CanvasGroup* target = group.Get()) {
    engine::TweenManager::Of(target->GetRuntime()).KillFor(*target);
    target->SetAlpha(0);
  }
}

// Plays the first clip by its name; a missing player or an empty clip list is skipped.
void PlayFromStart(const engine::Ref<engine::ClipPlayer>& player) {
  engine::ClipPlayer* target = player.Get();
  if (target && !target->Clips().empty()) target->Play(target->Clips().front().name);
}

}  // namespace

engine::FieldList UIOldNewRoleWindow::Fields() {
  using W = UIOldNewRoleWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("uiRoleDetailItem", &W::uiRoleDetailItem)
      .Field("sgFigure", &W::sgFigure)
      .Field("uiRoleAnim", &W::uiRoleAnim)
      .Field("txtDesc", &W::txtDesc)
      .Field("txtPower", &W::txtPower)
      .Field("sgBgGlow", &W::sgBgGlow)
      .Field("sgBurst", &W::sgBurst)
      .Field("sgTitle", &W::sgTitle)
      .Field("animBottom", &W::animBottom)
      .Field("animQuality", &W::animQuality)
      .Field("cgQuality", &W::cgQuality)
      .Field("cgDesc", &W::cgDesc)
      .Field("cgConfirm", &W::cgConfirm)
      .Field("cgOthers", &W::cgOthers)
      .Field("btnConfirm", &W::btnConfirm)
      .Field("skillParent", &W::skillParent)
      .Field("skillPrefab", &W::skillPrefab);
}

void UIOldNewRoleWindow::Awake() {
  UIWindow::Awake();
  if (btnConfirm) btnConfirm->onClick.Add(engine::Bind<&UIOldNewRoleWindow::OnClickNext>(this));
}

void UIOldNewRoleWindow::RegisterTitleEvents() {
  // The title's state exists once its skeleton woke, which is after this window's own creation hook.
  engine::UiSkeleton* title = sgTitle.Get();
  // An early return leaves the flag unset, so the next show tries again; once set, it prevents
  // duplicate handlers.
  if (m_bTitleEvents || !title || !title->State()) return;
  m_bTitleEvents = true;
  const engine::Ref<UIOldNewRoleWindow> self(this);
  DynamicEffectManager::RegisterEvent(title, "anniu_touming", [self] {
    UIOldNewRoleWindow* window = self.Get();
    if (!window) return;
    Fade(window->cgConfirm, 0.2f);
    // Also cleared when the figure's entrance completes. Both only write false, so their order
    // does not matter.
    window->isShowAnimEnd = false;
    if (engine::Button* button = window->btnConfirm.Get()) button->SetInteractable(true);
  });
  DynamicEffectManager::RegisterEvent(title, "dengji_touming", [self] {
    if (UIOldNewRoleWindow* window = self.Get()) Fade(window->cgQuality, 0.333f);
  });
  DynamicEffectManager::RegisterEvent(title, "jieshao_toming", [self] {
    if (UIOldNewRoleWindow* window = self.Get()) Fade(window->cgDesc, 0.166f);
  });
  DynamicEffectManager::RegisterEvent(title, "up_touming", [self] {
    // The groups in this list share one event and fade in together.
    if (UIOldNewRoleWindow* window = self.Get())
      for (const auto& group : window->cgOthers) Fade(group, 0.1666f);
  });
}

void UIOldNewRoleWindow::Show() {
  UIWindow::Show();
  RegisterTitleEvents();
  // True stands for an opening in progress, contrary to what the name suggests.
  isShowAnimEnd = true;
  Next();
}

void UIOldNewRoleWindow::OnClickNext() {
  Next();
}

// Reuses the pooled icons from the front. The index advances only for an icon that was filled, so
// null skills leave no holes, and the surplus from a member with more skills is hidden.
void UIOldNewRoleWindow::RefreshSkills(const BaseRole& role) {
  size_t shown = 0;
  engine::Object& parent = skillParent ? skillParent->GetObject() : GetObject();
  for (const auto& skill : role.listSkillConfig)
    if (skill)
      if (UIRoleSkillIcon* icon = CrewUi::Pooled(m_listSkills, shown, skillPrefab, parent)) {
        icon->RefreshShow(role, *skill);
        ++shown;
      }
  CrewUi::HideFrom(m_listSkills, shown);
}

// Needs mConfigRole to be set already, since it is read without a check. The data is filled in
// before the entrance starts, so the groups fade in with the new member's contents.
void UIOldNewRoleWindow::Reveal(const BaseRole& role) {
  RefreshSkills(role);
  if (UIRoleDetailItem* header = uiRoleDetailItem.Get()) {
    header->RefreshShow(role);
    // Comes after RefreshShow, so this call has the last word on the stars.
    header->RefreshStar(role.roleStarLevel, false);
  }
  DynamicEffectManager::ChanageSkeletonSkin(sgFigure.Get(), mConfigRole->modelName, "", false);
  CrewUi::SetText(txtDesc, mConfigRole->introduction);
  if (TextJump* power = txtPower.Get()) power->SetText(role.GetPower());
  PlayRevealSound();
  PlayEntrance();
}

void UIOldNewRoleWindow::PlayEntrance() {
  // Must precede the title animation below, whose events fade these same groups back in.
  for (const auto* group : {&cgQuality, &cgDesc, &cgConfirm}) Clear(*group);
  for (const auto& group : cgOthers) Clear(group);
  // Blocks confirming for each member anew, until the title animation reaches its "anniu_touming"
  // event.
  if (engine::Button* button = btnConfirm.Get()) button->SetInteractable(false);

  // The callbacks copy the Ref and resolve it when the animation ends, as they run after this
  // method has returned.
  const engine::Ref<engine::UiSkeleton> glow = sgBgGlow;
  DynamicEffectManager::PlaySkeletonAnimationCallBack(glow.Get(), "beiguang_appear", [glow] {
    DynamicEffectManager::Play(glow.Get(), "beiguang_idle", true);
  });
  DynamicEffectManager::Play(sgBurst.Get(), "juesehuode_baoguang", false);
  const engine::Ref<engine::UiSkeleton> title = sgTitle;
  // The appearing animation carries the events registered in RegisterTitleEvents; the looping idle
  // follows once it completes.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(title.Get(), "huodejuese_appear", [title] {
    DynamicEffectManager::Play(title.Get(), "huodejuese_idle", true);
  });
  const engine::Ref<UIOldNewRoleWindow> self(this);
  // The role animation waits for the figure's entrance to finish. Clearing the flag matters for
  // the first member only, as nothing here sets it again for later ones.
  DynamicEffectManager::PlaySkeletonAnimationCallBack(sgFigure.Get(), "juesehuodeng", [self] {
    UIOldNewRoleWindow* window = self.Get();
    if (!window) return;
    if (UIRoleAnim* anim = window->uiRoleAnim.Get()) anim->ActivateAnim();
    window->isShowAnimEnd = false;
  });
  PlayFromStart(animBottom);
  PlayFromStart(animQuality);
}

}  // namespace tv
