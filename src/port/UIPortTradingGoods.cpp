/*
 * Fills one trading cell and carries out its purchase. Init paints either an offer or a locked
 * slot and keeps the offer in m_tradingGoods; the click handler reads that same pointer, so a null
 * one is what makes a locked cell ignore taps. A purchase runs in the dialog's confirm callback,
 * which ends by asking the window to refresh, and that leads back into Init.
 */
#include "port/UIPortTradingGoods.h"

#include <utility>

#include "crew/CrewUi.h"
#include "data/ConfigPort.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterProp.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "framework/Util.h"
#include "framework/UtilityText.h"
#include "port/UIPortTradingWindow.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {

engine::FieldList UIPortTradingGoods::Fields() {
  using C = UIPortTradingGoods;
  return engine::FieldsOf<C>()
      .Field("imgBg", &C::imgBg)
      .Field("goodsInfoPanel", &C::goodsInfoPanel)
      .Field("txtName", &C::txtName)
      .Field("uiRewardIcon", &C::uiRewardIcon)
      .Field("txtCount", &C::txtCount)
      .Field("imgLimitBg", &C::imgLimitBg)
      .Field("txtLimit", &C::txtLimit)
      .Field("imgPrice", &C::imgPrice)
      .Field("txtPrice", &C::txtPrice)
      .Field("imgSoldOutBg", &C::imgSoldOutBg)
      .Field("imgDiscount", &C::imgDiscount)
      .Field("txtDiscountPer", &C::txtDiscountPer)
      .Field("txtUnlockNote", &C::txtUnlockNote)
      .Field("btnItem", &C::btnItem);
}

void UIPortTradingGoods::Awake() {
  if (btnItem) btnItem->onClick.Add(engine::Bind<&UIPortTradingGoods::OnClickItem>(this));
}

std::string UIPortTradingGoods::DiscountText(float factor) {
  const float off = (1.0f - factor) * 100.0f;
  return Utility::Text::Format("{0}%", off);
}

void UIPortTradingGoods::SetBackground(const std::string& spriteName) {
  engine::Image* image = imgBg.Get();
  const UIPortTradingWindow* window = m_window.Get();
  if (image && window) image->SetSprite(window->GetSprite(spriteName, ESpriteAtlasType::Window));
}

void UIPortTradingGoods::Init(UIPortTradingWindow* window, std::shared_ptr<TradingGoods> goods,
                              std::shared_ptr<const ConfigTrading> config) {
  // The window fills its cells again on each refresh, so both panels go off first and each branch
  // turns on its own. Otherwise a cell that was locked before would keep its unlock note over the
  // offer.
  CrewUi::SetActive(goodsInfoPanel, false);
  CrewUi::SetActive(txtUnlockNote, false);
  // Must be set before SetBackground, which takes its sprite from the window and does nothing
  // without one.
  m_window = engine::Ref<UIPortTradingWindow>(window);
  m_tradingGoods = std::move(goods);
  if (!m_tradingGoods) {
    SetBackground("trading_btn_bottom06");
    CrewUi::SetActive(txtUnlockNote, true);
    // With neither an offer nor a row the note falls back to level 0.
    CrewUi::SetText(txtUnlockNote, Utility::Text::Format("贸易行\nLv.{0}解锁", config ? config->level : 0));
    return;
  }
  const TradingGoods& offer = *m_tradingGoods;
  CrewUi::SetActive(goodsInfoPanel, true);
  SetBackground(Utility::Text::Format("trading_btn_bottom0{0}", offer.m_quality));
  const ConfigProp* item = ConfigTables::PropRow(offer.m_propId);
  CrewUi::SetText(txtName, item ? item->propName : std::string());
  if (UIRewardIcon* icon = uiRewardIcon.Get()) icon->RefreshShow(offer.m_propId);
  if (UIPropIcon* currency = imgPrice.Get()) currency->RefreshShow(offer.m_sellCurrency);
  const int32_t price = offer.GetPrice();
  const DataCenterProp* props = records::Props();
  const bool enough = props && props->HaveEnoughProp(offer.m_sellCurrency, price);
  CrewUi::SetText(txtPrice, std::to_string(price));
  if (engine::Text* text = txtPrice.Get()) text->SetColor(enough ? enoughColor : shortColor);
  CrewUi::SetText(txtCount, "x" + Util::GetShowNum(offer.m_propNum, false, 1));
  // Purchases left, subtracted in 64 bits: 5 allowed and 2 made shows 3.
  CrewUi::SetText(txtLimit,
                  Utility::Text::Format("限购:{0}", int64_t{offer.m_buyMaxTimes} - offer.m_buyTimes));
  CrewUi::SetActive(imgSoldOutBg, offer.m_buyMaxTimes == offer.m_buyTimes);
  // A factor of 1 means full price and hides the badge; 0.8 shows it.
  const bool discounted = offer.m_discountPer < 1;
  CrewUi::SetActive(imgDiscount, discounted);
  if (discounted) CrewUi::SetText(txtDiscountPer, DiscountText(offer.m_discountPer));
}

void UIPortTradingGoods::OnClickItem() {
  if (!m_tradingGoods) return;
  const TradingGoods& offer = *m_tradingGoods;
  // Tested before the balance, so an offer that is both sold out and too dear is reported as sold
  // out.
  if (offer.IsSoldOut()) return UIAlertWindow::Open("该商品已售罄");
  const int32_t price = offer.GetPrice();
  const DataCenterProp* props = records::Props();
  if (!props || !props->HaveEnoughProp(offer.m_sellCurrency, price))
    return UIAlertWindow::Open("贸易所需物资不足");
  UIAlertWindow* alert = UI::instance ? UI::instance->GetWindow<UIAlertWindow>() : nullptr;
  if (!alert) return;
  // The callback holds the offer itself, not the cell, so the offer stays alive and unchanged in
  // identity even if this cell is filled with another one while the dialog is open. The price is
  // the one read at the tap.
  alert->ShowWindow(
      "是否要进行此项贸易？", "贸易",
      [goods = m_tradingGoods, window = m_window, price] {
        DataCenterProp* wallet = records::Props();
        if (!wallet) return;
        wallet->DescProp(goods->m_sellCurrency, price, 0, PropSource::Trading, false);
        goods->Buy();
        // The grant is a single row of item id and count.
        if (DataCenter::instance)
          DataCenter::instance->AddRewardsAndFly(
              IntRows(std::vector<IntArray>{std::vector<int32_t>{goods->m_propId, goods->m_propNum}}),
              PropSource::Trading, 0, {}, {0, 0});
        // Comes last so that the cells are drawn from the new balance and purchase count.
        if (UIPortTradingWindow* shown = window.Get()) shown->RefreshShow();
      },
      [] {});
}

}  // namespace tv
