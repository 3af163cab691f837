#pragma once
// What both triggered gift windows are built on (not a window of its own): the running offer's reward
// tiles, prices, countdown and purchase. The countdown runs at once and then every second while the
// window is shown, and hides the window once the offer's end has come.
//
// Template fields (after UIWindow's, before the window's own): rewardParent, rewardItem (the template
// tile, kept hidden), txtRefreshTime, txtPrice, txtOriginPrice, btnBuy, btnClose.
#include <memory>
#include <vector>

#include "data/ConfigShop.h"
#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/UIRewardItem_Simple.h"
#include "ui/UIWindow.h"

namespace tv {

class UITriggerGiftWindow : public UIWindow {
 public:
  static engine::FieldList Fields();

  void OnClickBuy();
  void OnClickClose() { Hide(); }

  // --- template
  engine::Ref<engine::Transform> rewardParent;
  engine::Ref<UIRewardItem_Simple> rewardItem;
  engine::Ref<engine::Text> txtRefreshTime;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtOriginPrice;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Button> btnClose;
  // --- state
  std::vector<engine::Ref<UIRewardItem_Simple>> m_rewardItems;
  std::vector<engine::Ref<UIEffect_OnceScale>> m_pops;

 protected:
  // withCrew: the offer names a crew member, whose id and fragment count go with the order.
  explicit UITriggerGiftWindow(bool withCrew) : withCrew_(withCrew) {}
  void Awake() override;
  // The window's offer on show; false when its row is missing (the window then hides at once).
  virtual bool RefreshShow() = 0;
  // After the base show: RefreshShow, then the countdown.
  void ShowOffer();
  // The running offer's row, its prices and its tiles (the crew's fragments first when given).
  std::shared_ptr<const ConfigGift> ShowRewards(const char* window, std::vector<RewardEntry> first);

 private:
  bool withCrew_;
  engine::RoutineHandle countdown_;
};

}  // namespace tv
