#pragma once
// A plain reward tile of the main task's details: the item's icon and its count.
//
// Template fields: imgIcon, txtCount (paths).
#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIMainTaskDetailRewardItem : public engine::Behaviour {
 public:
  TV_CLASS(UIMainTaskDetailRewardItem, engine::Behaviour);
  static engine::FieldList Fields();

  // An entry shorter than [id, count] is logged and changes nothing.
  void Init(const RewardEntry& entry);

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtCount;
};

}  // namespace tv
