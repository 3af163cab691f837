/*
 * Draws the antique shop's offers, refresh price and currency, and turns a tap on the refresh
 * button into a free or paid request to the collection record. Drawing is split in two:
 * RefreshShow fills the offer cells when the window is shown and on a collection change, while
 * RefreshLeftTime runs every frame and touches only the refresh area. A tap does not redraw the
 * offers itself; new ones reach the screen through the change handler, which is subscribed between
 * Show and Hide.
 */
#include "port/UICollectionShopWindow.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/DataCenterCollection.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "data/WorldParamName.h"
#include "engine/core/Delegate.h"
#include "framework/UtilString.h"
#include "port/CollectionChange.h"
#include "ui/UIAlertWindow.h"
#include "ui/UIEntryList.h"

namespace tv {
namespace {

int32_t RefreshPrice() {
  return progress_records::WorldParam(WorldParamName::collection_shop_refresh_diamond, 0);
}

}  // namespace

engine::FieldList UICollectionShopWindow::Fields() {
  using W = UICollectionShopWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("uICollectionGoods", &W::uICollectionGoods)
      .Field("txtRefreshTime", &W::txtRefreshTime)
      .Field("txtRefreshCost", &W::txtRefreshCost)
      .Field("txtCurrencyCount", &W::txtCurrencyCount)
      .Field("goodsContent", &W::goodsContent)
      .Field("freePanel", &W::freePanel)
      .Field("diamonPanel", &W::diamonPanel)
      .Field("btnRefresh", &W::btnRefresh)
      .Field("btnBack", &W::btnBack);
}

void UICollectionShopWindow::Awake() {
  UIWindow::Awake();
  // Show and Hide hand over this one stored handler, so it has to be bound before the first Show.
  collectionInfoChange = engine::Bind<&UICollectionShopWindow::OnCollectionInfoChange>(this);
  if (engine::Button* button = btnRefresh.Get())
    button->onClick.Add(engine::Bind<&UICollectionShopWindow::OnClickRefresh>(this));
  if (engine::Button* button = btnBack.Get())
    button->onClick.Add(engine::Bind<&UICollectionShopWindow::OnClickBack>(this));
}

void UICollectionShopWindow::Show() {
  UIWindow::Show();
  CollectionChange::Subscribe(collectionInfoChange);
  RefreshShow();
  RefreshLeftTime();
}

void UICollectionShopWindow::Hide() {
  CollectionChange::Unsubscribe(collectionInfoChange);
  UIWindow::Hide();
}

void UICollectionShopWindow::RefreshShow() {
  DataCenterCollection* antiques = records::Collection();
  size_t shown = 0;
  if (antiques) {
    const auto& offers = antiques->GetDataCollectionGoods();
    for (size_t i = 0; i < offers.size(); ++i) {
      // The counter is both the slot to fill and the number of cells in use. With 3 offers after
      // an earlier 5, slots 0 to 2 are refilled and HideFrom gets 3, which leaves slots 3 and 4 to
      // be hidden.
      UICollectionGoods* cell = UIEntryList::Take(items, shown, uICollectionGoods, goodsContent.Get());
      if (!cell) break;
      cell->InitItem(offers[i], i);
      ++shown;
    }
  }
  // Runs without a collection record too: the count is then 0 and no cell of an earlier draw stays
  // visible.
  UIEntryList::HideFrom(items, shown);
  CrewUi::SetText(txtRefreshCost, std::to_string(RefreshPrice()));
  CrewUi::SetText(txtCurrencyCount,
                  "古董货币数量为:" + std::to_string(antiques ? antiques->antiqueCurrency : 0));
}

void UICollectionShopWindow::RefreshLeftTime() {
  const DataCenterCollection* antiques = records::Collection();
  if (!antiques) return;
  const bool free = antiques->CanFreeRefresh();
  CrewUi::SetActive(txtRefreshTime, !free);
  CrewUi::SetActive(freePanel, free);
  CrewUi::SetActive(diamonPanel, !free);
  if (!free)
    CrewUi::SetText(txtRefreshTime, UtilString::GetRemainTimeStr(antiques->collectionShop.GetFreeTime(), 1));
}

void UICollectionShopWindow::OnClickRefresh() {
  DataCenterCollection* antiques = records::Collection();
  if (!antiques) return;
  // Asked again at the tap, so a refresh that has just become free skips the diamond check.
  if (antiques->CanFreeRefresh()) {
    antiques->FreeRefreshGoods();
    return;
  }
  const DataCenterUser* profile = records::User();
  // A missing user record counts as too few diamonds. Holding exactly the price is enough: at a
  // price of 50, 50 passes and 49 opens the alert.
  if (!profile || profile->GetDiamond() < RefreshPrice()) {
    UIAlertWindow::Open(kDiamondShort);
    return;
  }
  antiques->ManualRefreshGoods();
}

void UICollectionShopWindow::OnCollectionInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshShow();
}

}  // namespace tv
