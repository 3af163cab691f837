#pragma once
// One reward tile of a dungeon row: the item's icon and quality frame, and the first-clear badge. Taking
// clicks from the button on its own object: a tap opens the item details.
//
// Template fields: imgFrame, imgIcon, imgFirstPass, btnItem (paths), qualitySpName (five sprite names).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"
#include "framework/IntArray.h"

namespace tv {

class UIDungeonChoiceRewardItem : public engine::Behaviour {
 public:
  TV_CLASS(UIDungeonChoiceRewardItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Shows the tile for the pair [flag, prop id]; the badge when `showFirstPass` and the flag is 1. An item
  // without a row shows neither icon nor frame.
  void RefreshShow(const std::vector<int32_t>& propInfo, bool showFirstPass);
  // The item details for the prop id, count 0, with a go-to action that hides the dungeon screen.
  void OnClickReward();

  engine::Ref<engine::Image> imgFrame;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgFirstPass;
  engine::Ref<engine::Button> btnItem;
  std::vector<std::string> qualitySpName;
  std::vector<int32_t> mPropInfo;

 protected:
  void Awake() override;
};

}  // namespace tv
