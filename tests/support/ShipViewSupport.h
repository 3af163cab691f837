#pragma once
// A bare ship view for the screens that show and hide the ship: a BoatManager with its boatContent,
// whose every change of visibility is written to a step list as "ShowBoat" or "HideBoat".
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "ship/BoatManager.h"

namespace testing_support {

// Writes the content's visibility changes once it is armed.
class ShipContentProbe : public engine::Behaviour {
 public:
  std::vector<std::string>* steps = nullptr;

 protected:
  void OnEnable() override {
    if (steps) steps->push_back("ShowBoat");
  }
  // Only a deactivation of the content itself counts: the world's teardown also disables it, after the
  // step list may be gone.
  void OnDisable() override {
    if (steps && !GetObject().IsActiveSelf()) steps->push_back("HideBoat");
  }
};

// The view, its content shown; later changes go to `steps`.
inline tv::BoatManager* MakeShipView(engine::Runtime& runtime, std::vector<std::string>& steps,
                                     const std::string& name = "BoatManager") {
  engine::Object* root = runtime.CreateObject(name);
  auto* view = root->AddComponent<tv::BoatManager>();
  engine::Object* content = runtime.CreateObject("boatContent", root);
  view->boatContent = &content->GetTransform();
  content->AddComponent<ShipContentProbe>()->steps = &steps;
  return view;
}

}  // namespace testing_support
