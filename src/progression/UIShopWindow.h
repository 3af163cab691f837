#pragma once
// The shop: its crew box, limited pack and diamond pages; jumps open it on one page.
#include "framework/ClassName.h"
#include "lobby/EShopGoods.h"
#include "ui/UIWindow.h"

namespace tv {

class UIShopWindow : public UIWindow {
 public:
  TV_CLASS(UIShopWindow, UIWindow);

  // Shows the shop on that page.
  void ShowWindow(EShopGoods goods) {
    (void)goods;
    Show();
  }
};

}  // namespace tv
