/*
 * Plays the skeleton effects of a level or star step together with the figure's cheer. The level
 * effect is hidden by its end callback; the star effect is driven by two skeleton events that
 * redraw the detail window's header while it plays. SetWindow has to come first, since the cheer
 * and the star redraw do nothing without a window.
 */
#include "crew/UIRoleUpEffect.h"

#include "crew/BaseRole.h"
#include "crew/UIRoleDetailWindow.h"
#include "engine/media/AudioManager.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

engine::FieldList UIRoleUpEffect::Fields() {
  using E = UIRoleUpEffect;
  return engine::FieldsOf<E>()
      .Field("objLevelUp", &E::objLevelUp)
      .Field("sgLevelUp", &E::sgLevelUp)
      .Field("objStarUp", &E::objStarUp)
      .Field("sgStarUp", &E::sgStarUp)
      .Field("objGlow", &E::objGlow)
      .Field("sgGlow", &E::sgGlow);
}

void UIRoleUpEffect::Cheer() {
  UIRoleDetailWindow* owner = window.Get();
  if (!owner) return;
  const engine::Ref<UIRoleAnim> anim = owner->uiRoleAnim;
  DynamicEffectManager::PlaySkeletonAnimationCallBack(owner->sgFigure.Get(), "exp_cheer", [anim] {
    if (UIRoleAnim* figure = anim.Get()) figure->ActivateAnim();
  });
}

void UIRoleUpEffect::PlayLevel(const char* animation, const char* cue) {
  Cheer();
  if (engine::Object* effect = objLevelUp.Get()) {
    effect->SetActive(true);
    // A copied Ref, so the end callback does not depend on this component still being there.
    const engine::Ref<engine::Object> shown = objLevelUp;
    DynamicEffectManager::PlaySkeletonAnimationCallBack(sgLevelUp.Get(), animation, [shown] {
      if (engine::Object* object = shown.Get()) object->SetActive(false);
    });
  }
  engine::AudioManager& audio = GetRuntime().Service<engine::AudioManager>();
  audio.StopSound(cue);
  audio.PlaySound(cue);
}

void UIRoleUpEffect::PlayLevelUp() {
  PlayLevel("shengji_juese", "ui_hero_upgrade");
}

void UIRoleUpEffect::PlayLevelUpMax() {
  PlayLevel("full_shengman", "ui_hero_risetop");
}

void UIRoleUpEffect::RegisterStarEvents() {
  engine::UiSkeleton* skeleton = sgStarUp.Get();
  // Registering twice would run the handlers twice per play. Without a skeleton state the flag
  // stays false, and the next star step tries again.
  if (m_bStarEvents || !skeleton || !skeleton->State()) return;
  m_bStarEvents = true;
  const engine::Ref<UIRoleUpEffect> self(this);
  DynamicEffectManager::RegisterEvent(skeleton, "move_xing", [self] {
    if (UIRoleUpEffect* effect = self.Get()) effect->OnMoveStar();
  });
  DynamicEffectManager::RegisterEvent(skeleton, "guang", [self] {
    if (UIRoleUpEffect* effect = self.Get()) effect->OnGlow();
  });
}

void UIRoleUpEffect::PlayStarUp() {
  if (engine::Object* effect = objStarUp.Get()) {
    effect->SetActive(true);
    // Handlers are registered before Play, so the events of the first play are heard too.
    RegisterStarEvents();
    DynamicEffectManager::Play(sgStarUp.Get(), "xing", false);
  }
  Cheer();
}

void UIRoleUpEffect::HideStarUp() {
  if (engine::Object* effect = objStarUp.Get()) effect->SetActive(false);
}

void UIRoleUpEffect::OnMoveStar() {
  UIRoleDetailWindow* owner = window.Get();
  const BaseRole* role = owner ? owner->GetRole() : nullptr;
  UIRoleDetailItem* header = owner ? owner->uiRoleDetailItem.Get() : nullptr;
  if (!role || !header) return;
  header->RefreshStar(role->roleStarLevel, true);
  UIRoleStar* stars = header->uiRoleStar.Get();
  // Star level 3 uses entry 2. At level 0 the cast would wrap to a huge index, which the level
  // check below rejects before the list is read.
  const size_t newest = static_cast<size_t>(role->roleStarLevel - 1);
  if (!stars || role->roleStarLevel < 1 || newest >= stars->stars.size() || !stars->stars[newest]) return;
  if (engine::Object* effect = objStarUp.Get())
    effect->GetTransform().SetPosition(stars->stars[newest]->GetTransform().Position());
}

void UIRoleUpEffect::OnGlow() {
  UIRoleDetailWindow* owner = window.Get();
  const BaseRole* role = owner ? owner->GetRole() : nullptr;
  // Passing false ends the transparent hold that OnMoveStar set with true.
  if (role && owner->uiRoleDetailItem) owner->uiRoleDetailItem->RefreshStar(role->roleStarLevel, false);
  if (engine::Object* glow = objGlow.Get()) {
    glow->SetActive(true);
    DynamicEffectManager::Play(sgGlow.Get(), "guang", false);
  }
}

}  // namespace tv
