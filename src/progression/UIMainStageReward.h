#pragma once
// One reward cell of the stage details: the item's quality frame and icon from Common_Normal and its
// count. Taking clicks from the button on its own object: a tap opens the item details, whose go-to
// leaves the stage details.
//
// Template fields: imgQuality, imgIcon, txtAmount (paths).
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIMainStageReward : public engine::Behaviour {
 public:
  TV_CLASS(UIMainStageReward, engine::Behaviour);
  static engine::FieldList Fields();

  // Shows the cell for the item and count.
  void RefreshShow(int32_t itemId, int32_t amount);
  // UIItemDetailsWindow for the item and count (crew id 0); its go-to hides the stage details.
  void OnClickItem();

  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtAmount;
  int32_t mItemId = 0;
  int32_t mAmount = 0;

 protected:
  void Awake() override;
};

}  // namespace tv
