#pragma once
// The quick production of a port building: hours of output at once, paid with one ticket of the
// building's kind while one is held (bread 17, gold 16), otherwise with diamonds at the world price and
// within the day's diamond allowance, which is counted before the output is paid.
//
// Template fields (besides UIWindow's): txtNote1, getIcon, payIcon (UIRewardIcon), txtCount, imgClaim,
// btnPay, btnClose (paths).
#include <cstdint>
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIRewardIcon.h"
#include "ui/UIWindow.h"

namespace tv {

class PortBuilding;

class UIPayOutputWindow : public UIWindow {
 public:
  TV_CLASS(UIPayOutputWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr int32_t kDiamondId = 2;
  static constexpr int32_t kBreadTicketId = 17;
  static constexpr int32_t kGoldTicketId = 16;

  // The ticket item of a building's output kind (bread 17, gold 16); 0 for a row without output.
  static int32_t TicketOf(int32_t outputType);
  // Nothing without the building, its row or an output kind.
  void ShowWindow(std::shared_ptr<PortBuilding> building);
  // Short of the payment: its name + "不足" in the dialog. A ticket pays at once; diamonds with no use
  // left today toast; otherwise the dialog asks, and its confirm counts the use and pays.
  void OnPay();
  // The building pays the item for m_outputTime hours of output, then the window hides.
  void Pay();
  void OnClickClose() { Hide(); }

  engine::Ref<engine::Text> txtNote1;
  engine::Ref<UIRewardIcon> getIcon;
  engine::Ref<UIRewardIcon> payIcon;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Image> imgClaim;
  engine::Ref<engine::Button> btnPay;
  engine::Ref<engine::Button> btnClose;

  std::shared_ptr<PortBuilding> m_portBuilding;
  int32_t m_payPropId = 0;
  int32_t m_payPropCount = 0;
  int32_t m_outputTime = 0;
  int32_t m_remainDiamondTimes = 0;

 protected:
  void Awake() override;
};

}  // namespace tv
