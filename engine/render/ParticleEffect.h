#pragma once
// A particle effect stand-in: the headless engine draws no particles, so an effect is its switch (whether
// it emits) and its alpha (the fade its owner asks for), which screens set and tests read.
#include "engine/core/Behaviour.h"

namespace engine {

class ParticleEffect : public Behaviour {
 public:
  bool IsPlaying() const { return playing_; }
  void SetPlaying(bool playing) { playing_ = playing; }
  // 0 (invisible) to 1; values outside are clamped.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }

 private:
  bool playing_ = true;
  float alpha_ = 1;
};

}  // namespace engine
