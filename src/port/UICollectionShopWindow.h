#pragma once
// The antique shop: the current offers, the antique currency, and the refresh area, which offers a free
// refresh once the interval ("collection_shop_interval" minutes after the last refresh) has passed and a
// diamond refresh with its countdown until then. The countdown runs every frame while shown; the offers
// redraw on every collection change while shown.
//
// Template fields (besides UIWindow's): uICollectionGoods (the offer template), txtRefreshTime,
// txtRefreshCost, txtCurrencyCount, goodsContent, freePanel, diamonPanel, btnRefresh, btnBack (paths).
#include <any>
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "framework/IEventManager.h"
#include "port/UICollectionGoods.h"
#include "ui/UIWindow.h"

namespace tv {

class UICollectionShopWindow : public UIWindow {
 public:
  TV_CLASS(UICollectionShopWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kDiamondShort = "钻石数量不足";

  // Follows the collection's changes, draws the offers and the refresh area.
  void Show() override;
  // Drops the change subscription, then hides.
  void Hide() override;
  void RefreshShow();
  void RefreshLeftTime();
  // Free when available; else the diamond refresh, or "钻石数量不足" when the diamonds are short.
  void OnClickRefresh();
  void OnClickBack() { Hide(); }

  engine::Ref<UICollectionGoods> uICollectionGoods;
  engine::Ref<engine::Text> txtRefreshTime;
  engine::Ref<engine::Text> txtRefreshCost;
  engine::Ref<engine::Text> txtCurrencyCount;
  engine::Ref<engine::Transform> goodsContent;
  engine::Ref<engine::Object> freePanel;
  engine::Ref<engine::Object> diamonPanel;
  engine::Ref<engine::Button> btnRefresh;
  engine::Ref<engine::Button> btnBack;

  std::vector<engine::Ref<UICollectionGoods>> items;
  // Made once, when the window is created.
  GameEventHandler collectionInfoChange;

 protected:
  void Awake() override;
  void Update() override { RefreshLeftTime(); }

 private:
  void OnCollectionInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
};

}  // namespace tv
