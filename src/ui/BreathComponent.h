#pragma once
// Makes its object pulse in scale for as long as it lives: from its start hook, an endless loop of
// scaling to the start scale x `scale_multiple` in `scale_doTime`, waiting `scale_waitTime`, scaling back
// and waiting again (default ease). Nothing happens at creation; the loop ends with the component.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/ClassName.h"

namespace tv {

enum class BreathType : int32_t { Scale = 0 };

class BreathComponent : public engine::Behaviour {
 public:
  TV_CLASS(BreathComponent, engine::Behaviour);
  static engine::FieldList Fields();

  BreathType breathType = BreathType::Scale;
  float scale_multiple = 1.2f;
  float scale_doTime = 0.3f;
  float scale_waitTime = 0.1f;

  bool IsBreathing() const { return m_breath.IsActive(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence m_breath;
};

}  // namespace tv
