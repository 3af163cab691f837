#pragma once
// A top-bar entry that opens the shop on its crew-box page; the click comes from the Button on its
// object (bound at creation).
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"

namespace tv {

class UITopCurrency : public engine::Behaviour {
 public:
  TV_CLASS(UITopCurrency, engine::Behaviour);

  // JumpManager::Jump_Shop(crewBox) without a guide action.
  void OnClickItem();

 protected:
  void Awake() override;
};

}  // namespace tv
