/*
 * Draws one shop offer and handles the tap that buys it. InitItem keeps the offer's id and its
 * place in the shop's list rather than a pointer, because the list can be replaced while the item
 * exists. OnClickItem looks the offer up again through Offer, so the price and remaining purchases
 * it checks are the current ones and not those drawn.
 */
#include "port/UICollectionGoods.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "data/DataCenterCollection.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/Log.h"
#include "ui/UIAlertWindow.h"

namespace tv {

engine::FieldList UICollectionGoods::Fields() {
  using G = UICollectionGoods;
  return engine::FieldsOf<G>()
      .Field("imgBg", &G::imgBg)
      .Field("txtName", &G::txtName)
      .Field("imgIcon", &G::imgIcon)
      .Field("txtCurrency", &G::txtCurrency)
      .Field("txtLeftCount", &G::txtLeftCount);
}

void UICollectionGoods::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UICollectionGoods::OnClickItem>(this));
}

void UICollectionGoods::InitItem(const DataCollectionGoods& offer, size_t index) {
  goodsId = offer.goodsId;
  offerIndex = index;
  configGoods = offer.GetConfig();
  const ConfigTables* tables = ConfigTables::Current();
  // Two lookups in a row: the offer's goods row gives the collection id, and that id gives the
  // antique. The log below tells which of the two failed.
  const auto antique =
      configGoods && tables ? tables->collectionList.GetCollection(configGoods->collectionId) : nullptr;
  if (!antique) {
    Log::Error(configGoods ? "UICollectionGoods: no antique row for goods " + std::to_string(goodsId)
                           : "UICollectionGoods: no goods row for goods " + std::to_string(goodsId));
    GetObject().SetActive(false);
    return;
  }
  CrewUi::SetText(txtName, antique->collectionName);
  CrewUi::SetText(txtCurrency, std::to_string(offer.GetPrice()) + "古董币");
  CrewUi::SetText(txtLeftCount, "剩余购买数量:" + std::to_string(offer.GetLeftBuyCount()));
  CrewUi::SetSprite(imgIcon, antique->icon);
}

DataCollectionGoods* UICollectionGoods::Offer() const {
  DataCenterCollection* antiques = records::Collection();
  if (!antiques) return nullptr;
  auto& offers = antiques->collectionShop.listGoods;
  // Place and id must both match. If place 2 held goods 7 when drawn and now holds goods 9, the
  // result is null and the tap does nothing, instead of buying something the player did not see.
  return offerIndex < offers.size() && offers[offerIndex].goodsId == goodsId ? &offers[offerIndex] : nullptr;
}

void UICollectionGoods::OnClickItem() {
  DataCollectionGoods* offer = Offer();
  if (!offer) return;
  // Purchases are checked before currency, so a player short of both is told about the purchases.
  // Currency equal to the price is enough. The collection needs no null check here, because Offer
  // returns a pointer only when the record exists.
  if (offer->GetLeftBuyCount() <= 0) {
    UIAlertWindow::Open(kNoPurchasesLeft);
  } else if (DataCenterCollection* antiques = records::Collection();
             antiques->antiqueCurrency >= offer->GetPrice()) {
    antiques->BuyCollection(*offer);
  } else {
    UIAlertWindow::Open(kCurrencyShort);
  }
}

}  // namespace tv
