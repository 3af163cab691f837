#pragma once
// Base of a window's opening-and-closing animation, driven by the window protocol (UIWindow::Show and
// Hide): whether there is an opening or a closing, start one with a completion, whether one plays, and
// stop a closing when the window is shown again. The protocol holds the input lock from the start of an
// animation until its completion runs, so every animation that is started runs its completion exactly
// once: at its end, when it is stopped, or when a destroyed window's tweens are killed.
//
// The kinds run on engine tweens. Steps that name no ease use the tweens' default ease, OutQuad
// (engine::kDefaultEase, 1 − (1 − t)²); "quadratic ease-in" is InQuad and "quadratic ease-out" OutQuad.
//
// The base opens nothing (IsHaveAnimation false) and closes at once (its PlayHideAnimation runs the
// completion directly).
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class WindowAnimation : public engine::Behaviour {
 public:
  TV_CLASS(WindowAnimation, engine::Behaviour);
  using Completion = std::function<void()>;

  virtual bool IsHaveAnimation() const { return false; }
  virtual bool IsHaveHideAnimation() const { return true; }
  virtual void PlayShowAnimation(Completion completion) { (void)completion; }
  virtual bool IsShowAnimationPlaying() const { return false; }
  virtual void PlayHideAnimation(Completion completion) {
    if (completion) completion();
  }
  virtual bool IsHideAnimationPlaying() const { return false; }
  virtual void StopHideAnimation() {}
};

namespace detail {

// A completion that runs at most once, from whichever of an animation's end, its stop or the kill of its
// tweens comes first. Copies share the one run.
class CompletionOnce {
 public:
  explicit CompletionOnce(std::function<void()> completion)
      : pending_(std::make_shared<std::function<void()>>(std::move(completion))) {}
  void operator()() const {
    if (!*pending_) return;
    std::function<void()> run = std::move(*pending_);
    *pending_ = nullptr;
    run();
  }

 private:
  std::shared_ptr<std::function<void()>> pending_;
};

}  // namespace detail

}  // namespace tv
