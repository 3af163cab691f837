#pragma once
// One price entry of a level or star step: the item's icon (item 10, the fragment entry of a star row,
// in the crew card form: the crew member's fragment frame and head, held = own fragments + general
// star-up items), "held/needed" abbreviated and coloured by whether enough is held, and the quality
// background. Clicking opens the item's details; their go-to action hides the crew list and the
// detail window.
//
// Template fields: objCard, imgFragmentFrame, imgHead, objItem, imgIcon, imgQualityBg, txtCount, btnItem
// (paths).
#include <cstdint>
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UILevelUpConsumeItem : public engine::Behaviour {
 public:
  TV_CLASS(UILevelUpConsumeItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr int32_t kStarUpItem = 10;
  static constexpr const char* kShortColor = "FF0505";
  static constexpr const char* kEnoughColor = "78DD26";

  void RefreshShow(int32_t roleId, int32_t itemId, int32_t need);
  // "held/needed": held cut and needed rounded to one decimal, both abbreviated.
  static std::string CountText(int64_t held, int64_t need);
  void OnClickItem();

  engine::Ref<engine::Object> objCard;
  engine::Ref<engine::Image> imgFragmentFrame;
  engine::Ref<engine::Image> imgHead;
  engine::Ref<engine::Object> objItem;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgQualityBg;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Button> btnItem;
  int32_t roleId = 0;
  int32_t itemId = 0;
  int32_t need = 0;

 protected:
  void Awake() override;
};

}  // namespace tv
