#pragma once
// The full-screen click blocker the window protocol holds while an opening or closing animation plays.
// A scene-level single service on an object with its own canvas above every window layer and a
// transparent ray-cast graphic. The object is active exactly while lockSet is not empty, and inactive
// from creation. A name may be held several times; each Unlock drops one hold.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class LockWindow : public SingletonGameObject<LockWindow>, public engine::PointerClickHandler {
 public:
  TV_CLASS(LockWindow, engine::Behaviour);

  // Holds the name (again) and raises the blocker.
  void Lock(std::string_view name);
  // Drops one hold of the name (nothing when it is not held); lowers the blocker when none is left.
  void Unlock(std::string_view name);
  // Drops every hold and lowers the blocker (recovers from any imbalance).
  void Clear();

  // A click on the blocker logs the framework error "当前锁" + name once per hold, in order.
  void OnPointerClick(engine::PointerEvent& event) override;

  std::vector<std::string> lockSet;

 protected:
  void Awake() override;
};

}  // namespace tv
