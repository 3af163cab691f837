#pragma once
// A reward tile of a daily or weekly task row: the item's quality frame, icon and count. A tap opens the
// item's details, whose way to the item's source closes the task window.
//
// Template fields: imgBottom, uiPropIcon, txtPropCount (paths). The tap comes from the Button on the
// tile's own object.
#include <cstdint>

#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIPropIcon.h"

namespace tv {

class UIRegularTaskRewardItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRegularTaskRewardItem, engine::Behaviour);
  static engine::FieldList Fields();

  void RefreshShow(int32_t propId, int32_t count);
  // UIItemDetailsWindow::ShowWindow(id, count, hide the task window, 0); nothing before RefreshShow.
  void OnClickItem();

  engine::Ref<engine::Image> imgBottom;
  engine::Ref<UIPropIcon> uiPropIcon;
  engine::Ref<engine::Text> txtPropCount;
  RewardEntry prop;

 protected:
  void Awake() override;
};

}  // namespace tv
