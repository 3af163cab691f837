#pragma once
// One reward tile of the battle pass track: the entry shown by a reward widget, on the free or the paid
// background of the window's own atlas, with the lock, the claimed mark, the claimable marks and the
// looping bottom animations. The tile reads the pass it was handed; the window hands every tile the
// pass of the current login on each show.
//
// Template fields: rewardItem, imgBg, imgLock, claimPanel, imgMask, claimableObjects (a list),
// sgBottomDown, sgBottomUp, objStar (paths).
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigTask.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"
#include "progression/DataBattlePass.h"
#include "ui/UIRewardItem_Simple.h"

namespace tv {

class UIBattlePassWindow;

class UIBattlePassReward : public engine::Behaviour {
 public:
  TV_CLASS(UIBattlePassReward, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kFreeBackground = "battlepass_img_thing_bottom03";
  static constexpr const char* kPayBackground = "battlepass_img_thing_bottom04";
  static constexpr int32_t kRepeatLevel = 999;

  // Shows freeReward[index] (isFree) or payReward[index] of the row; an index past the list shows an
  // empty tile, logged.
  void Init(std::shared_ptr<const ConfigBattlePassReward> row, int32_t index, bool isFree,
            const UIBattlePassWindow& window, std::shared_ptr<DataBattlePass> pass);
  // The lock, the claimed mark and the claimable marks for the pass's state.
  void RefreshState();

  engine::Ref<UIRewardItem_Simple> rewardItem;
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Object> imgLock;
  engine::Ref<engine::Object> claimPanel;
  engine::Ref<engine::Object> imgMask;
  std::vector<engine::Ref<engine::Object>> claimableObjects;
  engine::Ref<engine::UiSkeleton> sgBottomDown;
  engine::Ref<engine::UiSkeleton> sgBottomUp;
  engine::Ref<engine::Object> objStar;

  std::shared_ptr<const ConfigBattlePassReward> config;
  std::shared_ptr<DataBattlePass> data;
  bool m_bIsFree = true;
};

}  // namespace tv
