#pragma once
// One condition line of a main stage: the condition's tips and, when it holds, the mark.
//
// Template fields: txtContent, imgMark (paths).
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class MainStageCondition;

class UIMainStageCondition : public engine::Behaviour {
 public:
  TV_CLASS(UIMainStageCondition, engine::Behaviour);
  static engine::FieldList Fields();

  // Activates the line with the condition's tips, the mark shown while it holds.
  void RefreshShow(const MainStageCondition& condition);

  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::Image> imgMark;
};

}  // namespace tv
