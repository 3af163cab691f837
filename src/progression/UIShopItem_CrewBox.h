#pragma once
// One crew box of the shop's first page: the silver box (with its free-box countdown and badge) or the
// gold box, its cost in keys or diamonds, and the way into the crew box window. The shop module is read
// at each call, so an account change never leaves the item on a module that has gone.
//
// Template fields: imgBox, txtLeftTime, imgLeftTime, imgCost, txtCost, txtTilte, freePanel, costPanel,
// redPoint, boxAnim (the box), bottomAnim (the glow under it), starEffect (paths). A Button on the item's
// object opens the window.
#include <memory>
#include <string>

#include "data/ConfigShop.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIShopItem_CrewBox : public engine::Behaviour {
 public:
  TV_CLASS(UIShopItem_CrewBox, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kSilverTitle = "白银宝箱";
  static constexpr const char* kGoldTitle = "黄金宝箱";
  static constexpr const char* kFreeText = "当前你有一次免费开启宝箱的机会";
  static constexpr const char* kUntilFree = "后免费";

  // The time left until the next free box followed by "后免费" (days while more than one is left).
  static std::string FreeCountdownText();

  // The row's box: title, sprite, bottom glow (looping) and star effect.
  void InitItem(std::shared_ptr<const ConfigShopCrew> row);
  void RefreshItem();
  void RefreshFreePanel();
  void RefreshCostPanel();
  void RefreshLeftTime();
  // While the countdown runs: the free panel once the free box is due, else the time left.
  void OnUpdate(float deltaTime);
  void OnClickItem();

  engine::Ref<engine::Image> imgBox;
  engine::Ref<engine::Text> txtLeftTime;
  engine::Ref<engine::Image> imgLeftTime;
  engine::Ref<engine::Image> imgCost;
  engine::Ref<engine::Text> txtCost;
  engine::Ref<engine::Text> txtTilte;
  engine::Ref<engine::Object> freePanel;
  engine::Ref<engine::Object> costPanel;
  engine::Ref<engine::Object> redPoint;
  engine::Ref<engine::UiSkeleton> boxAnim;
  engine::Ref<engine::UiSkeleton> bottomAnim;
  engine::Ref<engine::Object> starEffect;

  std::shared_ptr<const ConfigShopCrew> configShopCrew;
  bool m_bUpdate = false;

 protected:
  void Awake() override;

 private:
  bool IsSilver() const;
};

}  // namespace tv
