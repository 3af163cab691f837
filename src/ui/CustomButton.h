#pragma once
// A toolkit button with a long press and a pointer-up event. Holding it strictly longer than
// `m_longPressTime` (scaled game clock) fires `m_onLongPress` once and swallows the click that the
// release would otherwise give; every release fires `m_onPointerUp`; leaving the button cancels a long
// press not yet fired. The toolkit button's own handling runs first in down, up and exit.
#include <utility>

#include "engine/assets/FieldList.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "framework/ClassName.h"

namespace tv {

class CustomButton : public engine::Button {
 public:
  TV_CLASS(CustomButton, engine::Button);
  static engine::FieldList Fields();

  using ButtonEvent = engine::Signal<>;

  ButtonEvent m_onLongPress;
  ButtonEvent m_onPointerUp;
  bool m_isStartPress = false;
  float m_curPointDownTime = 0;
  bool m_longPressTrigger = false;
  float m_longPressTime = 0.6f;

  // The two events, readable and replaceable.
  ButtonEvent& OnLongPress() { return m_onLongPress; }
  void SetOnLongPress(ButtonEvent event) { m_onLongPress = std::move(event); }
  ButtonEvent& OnClickPointerUp() { return m_onPointerUp; }
  void SetOnClickPointerUp(ButtonEvent event) { m_onPointerUp = std::move(event); }

  void SetLongPressTime(float seconds) { m_longPressTime = seconds; }

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;

 protected:
  void Update() override;

 private:
  float Now() const;
};

}  // namespace tv
