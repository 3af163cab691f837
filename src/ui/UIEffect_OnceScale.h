#pragma once
// One short pop in scale on request: the object grows to its current scale x 1.08 in 0.266 s and
// returns to that scale in 0.064 s (default ease). A Play during a pop starts from the enlarged scale
// and so returns to it.
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class UIEffect_OnceScale : public engine::Behaviour {
 public:
  TV_CLASS(UIEffect_OnceScale, engine::Behaviour);

  void Play();
};

}  // namespace tv
