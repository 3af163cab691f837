#pragma once
// One cost cell of the building upgrade window: the item's quality frame and icon and owned/needed,
// coloured by whether enough is held. A tap opens the item's details, whose go-to closes the upgrade
// window.
//
// Template fields: imgBg, imgGold (UIPropIcon), txtGold (paths). A button on the cell's object, when
// present, runs OnClickConsume.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/IntArray.h"
#include "ui/UIPropIcon.h"

namespace tv {

class UIPortBuildingUpgradeConsume : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingUpgradeConsume, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* enoughColor = "78DD26";
  static constexpr const char* shortColor = "FF0505";

  void Init(int32_t propId, int32_t count);
  void OnClickConsume();

  engine::Ref<engine::Image> imgBg;
  engine::Ref<UIPropIcon> imgGold;
  engine::Ref<engine::Text> txtGold;
  // [item id, count].
  IntArray mNeedProp;

 protected:
  void Awake() override;
};

}  // namespace tv
