#pragma once
// A reward cell of the new-player gift: the quality frame of the entry's item, and a crew fragment's crew
// head without a count or any other item's icon with its count.
//
// Template fields: imgQuality, imgHead, imgIcon, txtCount.
#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UINewGiftReward : public engine::Behaviour {
 public:
  TV_CLASS(UINewGiftReward, engine::Behaviour);
  static engine::FieldList Fields();

  // An entry shorter than [id, count] is logged and shows only the frame.
  void Refresh(const RewardEntry& entry);

  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Image> imgHead;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtCount;
};

}  // namespace tv
