#pragma once
// Marker without fields: an interface element carrying it is passed over when the jump guide forwards
// a click to the element under the pointer (the guide's own click catcher, frame and hand carry it).
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class UIIgnoreRaycastAll : public engine::Behaviour {
 public:
  TV_CLASS(UIIgnoreRaycastAll, engine::Behaviour);
};

}  // namespace tv
