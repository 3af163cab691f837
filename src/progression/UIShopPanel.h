#pragma once
// One page of the shop window's scroll list: its title and the rectangle holding its items. The window
// makes each page once (Init, then Resize) on its first show and refreshes them afterwards.
//
// Template fields: txtTitle, ShopItemPanel (paths).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIEntryList.h"

namespace tv {

class UIShopWindow;

class UIShopPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIShopPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // Height of the title strip above the items and of the margin below them.
  static constexpr float kTitleHeight = 75.0f;
  static constexpr float kBottomHeight = 55.0f;

  virtual void Init(UIShopWindow* window) = 0;
  virtual void Refresh() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
  // The page's own height follows its items: ShopItemPanel's height plus the title and the margin.
  virtual void Resize();
  virtual void ShowEffect() {}
  virtual void HideEffect() {}

  // The shown price of the product row of the pay id; "" (logged) when the product table lacks it.
  static std::string PriceText(int32_t payId);

  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::RectTransform> ShopItemPanel;
  engine::Ref<UIShopWindow> uiShopWindow;

 protected:
  // One item per table row (a map of rows by pay id, in file order), each a reused or new copy of the
  // template under ShopItemPanel given its row and the window; the rest hidden, then the layout rebuilt.
  template <class Item, class Rows>
  void BuildItems(std::vector<engine::Ref<Item>>& items, const engine::Ref<Item>& prototype, const Rows& rows,
                  UIShopWindow* window) {
    size_t shown = 0;
    for (const auto& [payId, row] : rows) {
      Item* item = UIEntryList::Take(items, shown, prototype, ShopItemPanel.Get());
      if (!item) break;
      item->Init(row, window);
      ++shown;
    }
    UIEntryList::HideFrom(items, shown);
    if (engine::RectTransform* panel = ShopItemPanel.Get()) engine::Layout::RebuildNow(*panel);
  }
  // Refresh of every shown item.
  template <class Item>
  static void RefreshItems(const std::vector<engine::Ref<Item>>& items) {
    for (const auto& entry : items)
      if (Item* item = entry.Get(); item && item->GetObject().IsActiveSelf()) item->Refresh();
  }
};

}  // namespace tv
