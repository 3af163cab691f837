/*
 * Sells some hours of a building's output at once, for one ticket or else for diamonds. ShowWindow
 * settles the deal by storing the payment item, price, hours and remaining diamond purchases, and
 * draws it from those fields. OnPay reads the same fields, so the price asked is the price shown;
 * it goes straight to Pay for a ticket and through a confirmation for diamonds. Pay hands the deal
 * to the building and hides the window.
 */
#include "port/UIPayOutputWindow.h"

#include <string>
#include <utility>

#include "data/ConfigPort.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "data/WorldParamName.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/UtilityText.h"
#include "port/PortBuilding.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
namespace {

constexpr int32_t kBreadOutput = 3;

std::string PropName(int32_t propId) {
  const ConfigProp* row = ConfigTables::PropRow(propId);
  return row ? row->propName : std::string();
}

// A missing record counts as holding nothing, so ShowWindow then falls back to diamonds.
int32_t Held(int32_t propId) {
  const DataCenterProp* props = records::Props();
  return props ? props->GetPropCount(propId) : 0;
}

}  // namespace

engine::FieldList UIPayOutputWindow::Fields() {
  using W = UIPayOutputWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtNote1", &W::txtNote1)
      .Field("getIcon", &W::getIcon)
      .Field("payIcon", &W::payIcon)
      .Field("txtCount", &W::txtCount)
      .Field("imgClaim", &W::imgClaim)
      .Field("btnPay", &W::btnPay)
      .Field("btnClose", &W::btnClose);
}

void UIPayOutputWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* pay = btnPay.Get()) pay->onClick.Add(engine::Bind<&UIPayOutputWindow::OnPay>(this));
  if (engine::Button* close = btnClose.Get())
    close->onClick.Add(engine::Bind<&UIPayOutputWindow::OnClickClose>(this));
}

// Type 0 has no ticket. Type 3 gives the bread ticket, and every other type the gold one.
int32_t UIPayOutputWindow::TicketOf(int32_t outputType) {
  if (outputType == 0) return 0;
  return outputType == kBreadOutput ? kBreadTicketId : kGoldTicketId;
}

void UIPayOutputWindow::ShowWindow(std::shared_ptr<PortBuilding> building) {
  // Checked before Show, so a building without output neither opens the window nor disturbs the
  // stored deal.
  if (!building || !building->m_config || building->m_config->outputType == 0) return;
  Show();
  m_portBuilding = std::move(building);
  m_remainDiamondTimes = m_portBuilding->GetRemainDiamondPayOutputTimes();
  const int32_t outputType = m_portBuilding->m_config->outputType;
  const bool bread = outputType == kBreadOutput;
  m_outputTime = progress_records::WorldParam(
      bread ? WorldParamName::port_pay_output_bread_time : WorldParamName::port_pay_output_gold_time, 2);
  const int32_t ticket = TicketOf(outputType);
  // One ticket is enough and goes before diamonds: with 1 ticket and 500 diamonds the price is 1
  // ticket. With no ticket it is the diamond price for bread or gold.
  const bool payTicket = Held(ticket) >= 1;
  m_payPropId = payTicket ? ticket : kDiamondId;
  m_payPropCount = payTicket
                       ? 1
                       : progress_records::WorldParam(bread ? WorldParamName::port_pay_output_bread_price
                                                            : WorldParamName::port_pay_output_gold_price,
                                                      50);

  if (engine::Text* text = txtNote1.Get())
    text->SetText(
        Utility::Text::Format("立刻获取相当于 <color=#4FE8FF>{0}小时</color> 产出的", m_outputTime));
  if (UIRewardIcon* icon = getIcon.Get()) icon->RefreshShow(outputType);
  if (UIRewardIcon* icon = payIcon.Get()) {
    icon->RefreshShow(m_payPropId);
    // Set on every show, because an earlier show may have left the icon at the other payment's
    // scale.
    const float scale = payTicket ? 0.7f : 0.5f;
    icon->GetObject().GetTransform().SetLocalScale({scale, scale, scale});
  }
  if (engine::Text* text = txtCount.Get()) text->SetText("x" + std::to_string(m_payPropCount));
  // The daily count matters only for diamonds: with 0 purchases left, holding a ticket still
  // selects the first sprite.
  if (engine::Image* claim = imgClaim.Get(); claim && UI::instance)
    claim->SetSprite(UI::instance->GetSprite(
        payTicket || m_remainDiamondTimes > 0 ? "universal_btn_bottom04" : "universal_btn_bottom02",
        ESpriteAtlasType::Common_Grid));
}

void UIPayOutputWindow::OnPay() {
  if (!m_portBuilding || !m_portBuilding->m_config) return;
  // Counted again at the tap. If the ticket has gone since the window was shown, the tap ends in
  // the shortage alert and does not switch to diamonds.
  if (Held(m_payPropId) < m_payPropCount) {
    UIAlertWindow::Open(PropName(m_payPropId) + "不足");
    return;
  }
  // A ticket needs no confirmation and leaves the daily diamond count alone.
  if (m_payPropId != kDiamondId) {
    Pay();
    return;
  }
  const std::string outputName = PropName(m_portBuilding->m_config->outputType);
  // Comes after the shortage check, so a player who lacks both diamonds and purchases is told
  // about the diamonds.
  if (m_remainDiamondTimes <= 0) {
    if (UI::instance)
      if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>())
        toast->ShowWindow("今日使用钻石购买" + outputName + "快速奖励的次数已用完。", "提示");
    return;
  }
  const DataCenterUser* user = records::User();
  const std::string vip =
      user && user->IsVip()
          ? Utility::Text::Format("（月卡+{0}）", m_portBuilding->GetVipDiamondPayOutputTimes())
          : std::string();
  // The answer comes later, when the window may be gone, so the callback holds a reference and
  // looks up the window and its building again.
  const engine::Ref<UIPayOutputWindow> self(this);
  UIAlertWindow::Open(
      Utility::Text::Format("今日还可以购买<color=#d9996e>{0}</color>次{1}{2}快速奖励，是否继续？",
                            m_remainDiamondTimes, vip, outputName),
      [self] {
        UIPayOutputWindow* window = self.Get();
        if (!window || !window->m_portBuilding) return;
        // The purchase is counted only once the player agrees; declining changes nothing.
        window->m_portBuilding->AddDiamondPayOutTimes();
        window->Pay();
      },
      [] {});
}

void UIPayOutputWindow::Pay() {
  // No item is deducted in this window: the building receives the payment item, its count and the
  // hours.
  if (m_portBuilding) m_portBuilding->PayOutputReward(m_payPropId, m_payPropCount, m_outputTime);
  Hide();
}

}  // namespace tv
