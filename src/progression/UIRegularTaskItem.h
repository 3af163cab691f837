#pragma once
// One task row of the daily and weekly task window: its note, progress bar and "p/t", its reward tiles
// and its button: claimed, claim, or go (which closes the task window and runs the task's jump).
//
// Template fields: imgProgressBottom, imgProgress, txtDes, txtProgress, txtBtnName, imgClaim, rewardItem
// (the tile template), rewardParent, panelFinish, btnClaim (paths).
#include <memory>
#include <vector>

#include "data/ConfigTask.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/RegularTask.h"
#include "progression/UIRegularTaskRewardItem.h"

namespace tv {

class UIRegularTaskItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRegularTaskItem, engine::Behaviour);
  static engine::FieldList Fields();

  void RefreshItem(std::shared_ptr<RegularTask> task);
  // One tile per well-formed reward entry of the row, the tiles beyond hidden; a row without a reward
  // cell leaves the tiles as they are.
  void RefreshRewardItems();
  void RefreshButton();
  // Claimed: nothing. Finished: the claim. Unfinished: the task window closes and the task's jump runs.
  void OnClickItem();

  engine::Ref<engine::RectTransform> imgProgressBottom;
  engine::Ref<engine::RectTransform> imgProgress;
  engine::Ref<engine::Text> txtDes;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Text> txtBtnName;
  engine::Ref<engine::Image> imgClaim;
  engine::Ref<UIRegularTaskRewardItem> rewardItem;
  engine::Ref<engine::Transform> rewardParent;
  engine::Ref<engine::Object> panelFinish;
  engine::Ref<engine::Button> btnClaim;

  std::vector<engine::Ref<UIRegularTaskRewardItem>> regualarTaskRewardItems;
  std::shared_ptr<RegularTask> regularTask;
  std::shared_ptr<const ConfigRegularTask> configRegular;
  float m_fWidth = 0;

 protected:
  void Awake() override;
};

}  // namespace tv
