/*
 * Draws one diamond pack and starts its purchase. Init draws what the row alone decides, the
 * price, picture and amount; Refresh draws the bonus, which changes with the account's purchases
 * and so is asked of the shop module every time. Both bonus cases end in ShowExtra, which sets the
 * text and fits the background to it.
 */
#include "progression/UIShopItem_Double.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkEntry.h"
#include "platform/PayManager.h"
#include "progression/ShopManager.h"
#include "progression/UIShopWindow.h"

namespace tv {
namespace {

// [id, count] cells: the count, 0 when the cell is shorter.
int32_t CountOf(const IntArray& entry) {
  return entry && entry->size() >= 2 ? (*entry)[1] : 0;
}
// Needs only the first cell: an entry of [2] gives id 2 here but a count of 0 in CountOf.
int32_t IdOf(const IntArray& entry) {
  return entry && !entry->empty() ? (*entry)[0] : 0;
}

}  // namespace

engine::FieldList UIShopItem_Double::Fields() {
  using I = UIShopItem_Double;
  return engine::FieldsOf<I>()
      .Field("txtCount", &I::txtCount)
      .Field("imgIcon", &I::imgIcon)
      .Field("panelExtra", &I::panelExtra)
      .Field("imgExtraIcon", &I::imgExtraIcon)
      .Field("firstDouble", &I::firstDouble)
      .Field("afterDouble", &I::afterDouble)
      .Field("txtExtraCount", &I::txtExtraCount)
      .Field("txtPrice", &I::txtPrice)
      .Field("imgExtraBg", &I::imgExtraBg);
}

// The limits belong to the wider step: 999 gives 176, 1000 gives 206 and 10000 gives 226.
float UIShopItem_Double::ExtraWidth(int32_t count) {
  if (count < 1000) return kExtraWidthSmall;
  return count < 10000 ? kExtraWidthMedium : kExtraWidthLarge;
}

void UIShopItem_Double::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIShopItem_Double::OnClickItem>(this));
}

void UIShopItem_Double::Init(std::shared_ptr<const ConfigShopDouble> row, UIShopWindow* window) {
  configShopDouble = std::move(row);
  uiShopWindow = engine::Ref<UIShopWindow>(window);
  if (!configShopDouble) return;
  CrewUi::SetText(txtPrice, UIShopPanel::PriceText(configShopDouble->payId));
  if (engine::Image* icon = imgIcon.Get(); icon && window) {
    icon->SetSprite(window->GetSprite(configShopDouble->icon, ESpriteAtlasType::Window));
    // Sized only when a sprite was found, as there is no native size to take without one.
    if (icon->GetSprite()) icon->FitNativeSize();
  }
  CrewUi::SetSprite(imgExtraIcon, UtilSpritePath::GetPropIconPath(IdOf(configShopDouble->reward)));
  CrewUi::SetText(txtCount, "x" + std::to_string(CountOf(configShopDouble->reward)));
}

// Until the first purchase the count comes from firstExtraReward, afterwards from
// normalExtranReward. Each path sets both firstDouble and afterDouble, so no label stays on from
// the earlier state.
void UIShopItem_Double::Refresh() {
  if (!configShopDouble) return;
  if (FrameworkEntry::GetModule<ShopManager>()->IsFirstBuy(configShopDouble->payId)) {
    CrewUi::SetActive(firstDouble, true);
    CrewUi::SetActive(afterDouble, false);
    ShowExtra(CountOf(configShopDouble->firstExtraReward));
    return;
  }
  CrewUi::SetActive(firstDouble, false);
  // A null and an empty later bonus mean the same: the panel and both labels go, and the
  // background returns to its smallest width.
  if (!configShopDouble->normalExtranReward || configShopDouble->normalExtranReward->empty()) {
    CrewUi::SetActive(panelExtra, false);
    CrewUi::SetActive(afterDouble, false);
    SetExtraWidth(0);
    return;
  }
  CrewUi::SetActive(afterDouble, true);
  ShowExtra(CountOf(configShopDouble->normalExtranReward));
}

void UIShopItem_Double::ShowExtra(int32_t count) {
  // The bonus panel comes back for a pack whose bonus was hidden before (an account change).
  CrewUi::SetActive(panelExtra, true);
  CrewUi::SetText(txtExtraCount, "+" + std::to_string(count));
  // Takes the bare count, without the "+" of the text: a bonus of 1280 shows "+1280" on a
  // background 206 wide.
  SetExtraWidth(count);
}

void UIShopItem_Double::SetExtraWidth(int32_t count) {
  if (engine::RectTransform* bg = imgExtraBg ? engine::RectTransform::Of(imgExtraBg->GetObject()) : nullptr)
    bg->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, ExtraWidth(count));
}

void UIShopItem_Double::OnClickItem() {
  // An item that was never given a row has no payId to buy, so its tap does nothing.
  if (!configShopDouble) return;
  PayManager::StartPay(configShopDouble->payId, {}, std::nullopt, {}, GetTransform().Position());
}

}  // namespace tv
