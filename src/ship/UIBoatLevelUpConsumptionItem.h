#pragma once
// One cost cell of the ship's next level: the item's icon and quality frame and the owned against needed
// count. A tap opens the item's details, whose where-to-get jumps close the shipyard screen.
//
// Template fields: imgIcon, txtCount, imgBottom, btnConsume (paths).
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIPropIcon.h"

namespace tv {

class UIBoatLevelUpConsumptionItem : public engine::Behaviour {
 public:
  TV_CLASS(UIBoatLevelUpConsumptionItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Shows the cost row [item id, count]. An item without a row in the item table shows no icon and no
  // frame and is logged once per refresh; a row shorter than two numbers is logged and shows nothing.
  void RefreshShow(const std::vector<int32_t>& needProp);
  void OnClickConsume();

  // --- template
  engine::Ref<UIPropIcon> imgIcon;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Image> imgBottom;
  engine::Ref<engine::Button> btnConsume;
  // --- state
  std::vector<int32_t> mNeedProp;

 protected:
  void Awake() override;
};

}  // namespace tv
