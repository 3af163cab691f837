/*
 * Puts an unlock check between a button and its actions. Awake and SetFunction both lead to Init,
 * which sets the look and subscribes to the unlock event if needed; clicks then arrive through
 * OnPointerClick rather than the button's own list.
 */
#include "progression/UIFunction.h"

#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/LobbyEventArgs.h"
#include "progression/FunctionManager.h"

namespace tv {

engine::FieldList UIFunction::Fields() {
  return engine::FieldsOf<UIFunction>()
      .Field("eFunction", &UIFunction::eFunction)
      .Field("objLock", &UIFunction::objLock)
      .Field("isLockHideSelf", &UIFunction::isLockHideSelf);
}

void UIFunction::Awake() {
  if (engine::Button* button = GetObject().GetComponent<engine::Button>()) {
    // The move is followed by assigning a fresh signal, because a moved-from one isn't sure to be
    // empty and the actions could then run twice. Actions added to the button after this point
    // bypass the gate.
    onClick = std::move(button->onClick);
    button->onClick = engine::Signal<>();
  }
  Init();
}

void UIFunction::SetFunction(EFunction function) {
  eFunction = function;
  Init();
}

void UIFunction::Init() {
  if (eFunction == EFunction::None) {
    if (engine::Object* lock = objLock.Get()) lock->SetActive(false);
    Unsubscribe();
    return;
  }
  RefreshShow();
  if (!IsUnlocked())
    if (EventComponent* bus = EventComponent::instance)
      bus->Subscribe(FunctionUnlockEventArgs::EventId,
                     engine::Bind<&UIFunction::FunctionUnlockCallback>(this), true);
}

bool UIFunction::IsUnlocked() const {
  return FrameworkEntry::GetModule<FunctionManager>()->IsUnlock(eFunction);
}

void UIFunction::RefreshShow() {
  const bool locked = !IsUnlocked();
  if (engine::Object* lock = objLock.Get()) lock->SetActive(locked);
  // The bus subscription doesn't depend on the object being active, so the unlock event can still
  // reach a hidden object and bring it back.
  if (isLockHideSelf) GetObject().SetActive(!locked);
}

void UIFunction::FunctionUnlockCallback(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* unlock = dynamic_cast<const FunctionUnlockEventArgs*>(e.get());
  if (!unlock || unlock->eFunction != eFunction) return;
  RefreshShow();
  Unsubscribe();
}

void UIFunction::OnPointerClick(engine::PointerEvent&) {
  // Without actions a click does nothing, not even the locked notice.
  if (onClick.Empty()) return;
  if (FrameworkEntry::GetModule<FunctionManager>()->IsUnlockAlert(eFunction)) onClick.Invoke();
}

void UIFunction::OnDestroy() {
  Unsubscribe();
}

void UIFunction::Unsubscribe() {
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(FunctionUnlockEventArgs::EventId,
                     engine::Bind<&UIFunction::FunctionUnlockCallback>(this));
}

}  // namespace tv
