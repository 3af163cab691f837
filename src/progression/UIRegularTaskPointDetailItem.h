#pragma once
// A reward tile of a point box's detail strip: the item's quality frame, icon and count.
//
// Template fields: imgQauality, imgProp, txtPropCount (paths).
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIRegularTaskPointDetailItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRegularTaskPointDetailItem, engine::Behaviour);
  static engine::FieldList Fields();

  void RefreshShow(int32_t propId, int32_t count);

  engine::Ref<engine::Image> imgQauality;
  engine::Ref<engine::Image> imgProp;
  engine::Ref<engine::Text> txtPropCount;
};

}  // namespace tv
