#pragma once
// The last row of the battle pass track: the season's repeat reward, earned again for every further
// amount of experience past the top level, with the earned counts and the two masks.
//
// Template fields (besides UIBattlePassItem's): txtExtraFree, txtExtraPay, txtDes, maskTop, maskBottom.
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/UIBattlePassItem.h"

namespace tv {

class UIBattlePassExtraItem : public UIBattlePassItem {
 public:
  TV_CLASS(UIBattlePassExtraItem, UIBattlePassItem);
  static engine::FieldList Fields();

  static constexpr const char* kDescription =
      "执照<color=#ffffff>{0}</color>级后,\n每{1}经验<color=#ffffff>获得一次奖励</color>";

  // The season's repeat row with its tiles and description; a season without one hides the row (the
  // pass logged it when it was made).
  void InitItem(std::shared_ptr<DataBattlePass> pass, UIBattlePassWindow& window);
  void RefreshItem() override;
  void OnClickLeftButton() override;
  void OnClickRightButton() override;

  engine::Ref<engine::Text> txtExtraFree;
  engine::Ref<engine::Text> txtExtraPay;
  engine::Ref<engine::Text> txtDes;
  engine::Ref<engine::Object> maskTop;
  engine::Ref<engine::Object> maskBottom;
};

}  // namespace tv
