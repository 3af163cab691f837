#pragma once
// The growth effects of the crew detail screen: a level step (the figure cheers, the level-up effect
// plays once and hides, "ui_hero_upgrade"), several levels at once ("full_shengman", "ui_hero_risetop"),
// and a star step: the star-up effect plays "xing" once while the figure cheers; its event "move_xing"
// redraws the header's stars with the newest held transparent and moves the effect onto that star, and
// "guang" redraws them at once and plays the glow.
//
// Template fields: objLevelUp, sgLevelUp, objStarUp, sgStarUp, objGlow, sgGlow (paths).
#include <cstdint>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"

namespace tv {

class UIRoleDetailWindow;

class UIRoleUpEffect : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleUpEffect, engine::Behaviour);
  static engine::FieldList Fields();

  void SetWindow(UIRoleDetailWindow* owner) { window = engine::Ref<UIRoleDetailWindow>(owner); }
  void PlayLevelUp();
  void PlayLevelUpMax();
  void PlayStarUp();
  // Hides the star-up effect (a new member is drawn).
  void HideStarUp();

  engine::Ref<engine::Object> objLevelUp;
  engine::Ref<engine::UiSkeleton> sgLevelUp;
  engine::Ref<engine::Object> objStarUp;
  engine::Ref<engine::UiSkeleton> sgStarUp;
  engine::Ref<engine::Object> objGlow;
  engine::Ref<engine::UiSkeleton> sgGlow;
  engine::Ref<UIRoleDetailWindow> window;

 private:
  void PlayLevel(const char* animation, const char* cue);
  void Cheer();
  void OnMoveStar();
  void OnGlow();
  void RegisterStarEvents();
  bool m_bStarEvents = false;
};

}  // namespace tv
