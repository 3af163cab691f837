#pragma once
// One level row of the battle pass track: the level, a tile per free reward and per paid reward, the
// mask over a level not yet reached and the frame lit while something of the row is claimable. The two
// sides' buttons claim through the module or ask for the activation.
//
// Template fields: txtLevel, rewardTemplate (the inactive tile copied for every reward), freeParent,
// payParent, mask, frame, imgLine, btnLeft (free side), btnRight (paid side).
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigTask.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/DataBattlePass.h"
#include "progression/UIBattlePassReward.h"

namespace tv {

class UIBattlePassWindow;

class UIBattlePassItem : public engine::Behaviour {
 public:
  TV_CLASS(UIBattlePassItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kNotReached = "该等级奖励未激活";
  static constexpr const char* kNotReachedTitle = "提示";
  static constexpr const char* kActivateAsk = "高级奖励需要激活执照后领取，是否立刻激活执照？";

  // The row's level and one tile per free and per paid reward (tiles reused, the surplus hidden).
  void InitItem(std::shared_ptr<const ConfigBattlePassReward> row, std::shared_ptr<DataBattlePass> pass,
                UIBattlePassWindow& window);
  // Hands the row and its tiles the pass of this login.
  void SetPass(std::shared_ptr<DataBattlePass> pass);
  virtual void RefreshItem();
  virtual void OnClickLeftButton();
  virtual void OnClickRightButton();
  int32_t GetLevel() const { return configReward ? configReward->level : 0; }

  engine::Ref<engine::Text> txtLevel;
  engine::Ref<UIBattlePassReward> rewardTemplate;
  engine::Ref<engine::Transform> freeParent;
  engine::Ref<engine::Transform> payParent;
  engine::Ref<engine::Object> mask;
  engine::Ref<engine::Object> frame;
  engine::Ref<engine::Object> imgLine;
  engine::Ref<engine::Button> btnLeft;
  engine::Ref<engine::Button> btnRight;

  std::vector<engine::Ref<UIBattlePassReward>> freeItems;
  std::vector<engine::Ref<UIBattlePassReward>> payItems;
  std::shared_ptr<const ConfigBattlePassReward> configReward;
  std::shared_ptr<DataBattlePass> dataBattlePass;
  engine::Ref<UIBattlePassWindow> uiBattlePassWindow;

 protected:
  void Awake() override;
  // The tiles of both sides for the row.
  void InitRewards(UIBattlePassWindow& window);
  void RefreshRewards();
  // The toast of a level whose rewards are not reached.
  static void ShowNotReached();
};

}  // namespace tv
