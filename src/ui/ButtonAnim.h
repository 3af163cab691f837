#pragma once
// The press and release scale animation of a button, in one of three presets chosen by `btnAnimType`.
// The resting scale is the object's local scale at creation (Awake); a press tweens towards it times the
// preset's press factor, a release springs past it and settles back. A type without a preset leaves the
// button still (logged once at creation).
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"

namespace tv {

class ButtonAnim : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
 public:
  TV_CLASS(ButtonAnim, engine::Behaviour);
  static engine::FieldList Fields();

  enum class ButtonAnimType : int32_t { Banner = 0, Normal_Button = 1, Small = 2 };

  // One preset: factors of the resting scale and the time to reach each.
  struct ButtonAnimParam {
    engine::Vector3 animDown{1, 1, 1};
    float timeDown = 0.1f;
    engine::Vector3 animUp{1, 1, 1};
    float timeUp = 0.1f;
    bool isSpringBack = true;
    engine::Vector3 animSpringBack{1, 1, 1};
    float timeSpringBack = 0.1f;

    ButtonAnimParam() = default;
    ButtonAnimParam(engine::Vector3 down, float downTime, engine::Vector3 up, float upTime, bool springBack,
                    engine::Vector3 springBackFactor, float springBackTime)
        : animDown(down),
          timeDown(downTime),
          animUp(up),
          timeUp(upTime),
          isSpringBack(springBack),
          animSpringBack(springBackFactor),
          timeSpringBack(springBackTime) {}
  };

  ButtonAnimType btnAnimType = ButtonAnimType::Normal_Button;
  const ButtonAnimParam anim_Banner{{0.97f, 0.97f, 0.97f},    0.14f, {1, 1, 1}, 0.13f, true,
                                    {1.015f, 1.015f, 1.015f}, 0.13f};
  const ButtonAnimParam anim_Normal{{0.93f, 0.93f, 0.93f}, 0.14f, {1, 1, 1}, 0.13f, true,
                                    {1.05f, 1.05f, 1.05f}, 0.13f};
  const ButtonAnimParam anim_Small{{0.8f, 0.8f, 0.8f},    0.14f, {1, 1, 1}, 0.13f, true,
                                   {1.05f, 1.05f, 1.05f}, 0.13f};
  // The preset in use; null when the type has none.
  const ButtonAnimParam* curAnim = nullptr;
  engine::Vector3 transScale{1, 1, 1};

  static engine::Vector3 Vector3Mul(engine::Vector3 a, engine::Vector3 b);

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;

 protected:
  void Awake() override;
};

}  // namespace tv
