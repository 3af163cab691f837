#pragma once
// Base of every window: a behaviour on the root of the window's object, made from the window's template
// and run by the window manager (UI). Show and Hide are the window protocol: an opening or closing
// animation plays under the input lock (LockWindow, held under the object's name), and a hidden window
// is deactivated, never destroyed. Screens derive from it, add their own ShowWindow(...) that stores
// their data and calls Show, and call the base first in every hook they override.
//
// Template fields (UIWindow::Fields; a derived class with its own fields Extends them):
// windowLayer, showBG, IsEscClose, IsCulling, isSprite, windowAnimation (a path to the object holding
// it) and SafeArea (a path). The rest is run-time state.
//
// The screen fit (AllAdaptive) runs once per window, at its start or its first show, whichever comes
// first: FixOne reads each object's tag (Constant) below SafeArea, or below the window without one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/FieldList.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "ui/UIEnums.h"
#include "ui/WindowAnimation.h"

namespace tv {

class UIWindow : public engine::Behaviour {
 public:
  TV_CLASS(UIWindow, engine::Behaviour);
  static engine::FieldList Fields();

  // The shared background added as first child when showBG is set (a built-in template).
  static constexpr std::string_view kBackgroundPath = "UIPrefab/UIWindowBG/UIWindowBG";

  // --- the protocol
  // Finishes a closing under way (its completion runs: lock released, OnHideFinished), activates the
  // window, fits it to the screen once, shows its effect objects, puts it on top of its layer, then
  // opens it: at once without an opening animation, not again while one plays, else under the lock.
  virtual void Show();
  // Closes at once during an account reload or without a closing animation; does nothing while one
  // plays; else closes under the lock. Does not look at visibility.
  virtual void Hide();
  // Whether an account change is under way (LoginManager::isStartReload), when windows close without
  // their animations; the login module installs it when it registers its classes. Empty: never.
  static inline std::function<bool()> isAccountReloading;
  // Runs when the window has finished opening.
  virtual void OnShowFinished() {}
  // Deactivates the window, then lets the window below it in its layer show its effects.
  virtual void OnHideFinished();
  virtual bool IsShowAnimationPlaying() const;
  virtual bool IsHideAnimationPlaying() const;
  // A window drawing effect objects above the interface hides them while another window covers it.
  virtual void OnHideEffectObject() {}
  virtual void OnShowEffectObject() {}
  // The back key's action on this window (when IsEscClose is set).
  virtual void HandleEscape() { Hide(); }
  // Type Window: the window's own atlas (silently nothing when it lacks the sprite); without an own atlas
  // and for the common types, UI::GetSprite.
  virtual std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName, ESpriteAtlasType type) const;

  // The window's object is active by itself.
  bool IsVisible() const;
  void HandleShowEffect();
  // The screen fit, once (isAdaptive).
  void AllAdaptive();
  // FixOne on the transform, then on each child in order, depth first.
  void UIAdaptive(engine::Transform& transform);
  // The tag's adjustment of one object (see Constant and the table in UI.h).
  void FixOne(engine::Transform& transform);

  // --- settings
  EUIWindowLayer windowLayer = EUIWindowLayer::Normal;
  bool showBG = false;
  bool IsEscClose = false;
  bool IsCulling = false;
  bool isSprite = false;
  engine::Ref<WindowAnimation> windowAnimation;
  // --- state
  std::shared_ptr<engine::SpriteAtlas> spriteAtlas;
  engine::Ref<engine::Transform> SafeArea;
  engine::Ref<engine::Object> mBG;
  bool isLayerTop = false;
  std::string windowName;
  bool isAdaptive = false;

 protected:
  // The creation hook: background, SafeArea and windowAnimation look-ups.
  void Awake() override;
  void Start() override { AllAdaptive(); }
  void Update() override {}

 private:
  // What the protocol runs when an animation completes: the lock goes in every case (the window may be
  // gone by then), the hook only on a window that is still there.
  static WindowAnimation::Completion Finisher(UIWindow& window, void (UIWindow::*hook)());
};

}  // namespace tv
