#pragma once
// A button that works only once its feature (eFunction) is unlocked. When created it takes over the
// click list of the button on its object (which keeps an empty one), so clicks reach those actions only
// through the gate. While locked it shows objLock (or, with isLockHideSelf, hides its whole object), and
// a click toasts the feature's locked notice (title "提示") instead of running anything.
//
// While the feature is locked the component listens for FunctionUnlockEventArgs (added once); the
// unlock of its own feature refreshes it and ends the listening, others are ignored. Destroying it ends
// the listening while the event bus exists.
//
// Template fields: eFunction (member name or number), objLock (path), isLockHideSelf.
#include <any>
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"

namespace tv {

class UIFunction : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  TV_CLASS(UIFunction, engine::Behaviour);
  static engine::FieldList Fields();

  // Stores the feature and runs Init.
  void SetFunction(EFunction function);
  // With None: the lock hides and the listening ends. Otherwise RefreshShow, and the listening starts
  // while the feature is locked.
  void Init();
  // objLock shows exactly while locked; with isLockHideSelf the object shows exactly while unlocked.
  void RefreshShow();
  void FunctionUnlockCallback(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnPointerClick(engine::PointerEvent& event) override;

  EFunction eFunction = EFunction::None;
  engine::Ref<engine::Object> objLock;
  bool isLockHideSelf = false;
  // The button's click actions, taken over at creation.
  engine::Signal<> onClick;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool IsUnlocked() const;
  void Unsubscribe();
};

}  // namespace tv
