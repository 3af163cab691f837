#pragma once
// A hold button: while held strictly longer than `interval` (scaled game clock) it fires `onPress` every
// frame, or once per hold with `invokeOnce`; every release or exit fires `onRelease`, and a release within
// `interval` of the press also fires `onClick`. The toolkit's release is followed by an exit, so a plain
// tap gives onRelease, onClick, onRelease.
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"

namespace tv {

class RepeatButton : public engine::Behaviour,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerExitHandler {
 public:
  TV_CLASS(RepeatButton, engine::Behaviour);
  static engine::FieldList Fields();

  bool invokeOnce = false;
  bool hadInvoke = false;
  float interval = 0.2f;
  bool isPointerDown = false;
  float recordTime = 0;
  engine::Signal<> onClick;
  engine::Signal<> onPress;
  engine::Signal<> onRelease;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;

 protected:
  void Update() override;

 private:
  float Now() const;
};

}  // namespace tv
