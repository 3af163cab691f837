#pragma once
// The trading post screen: the offers of the trading post at the Trading building's level, the locked
// slots later levels add, the refresh clock and the free, ticket and diamond refreshes. The building menu
// and the port map's overlay open it by class, so Show does the work; a routine updates the clock and the
// refresh buttons once a second in game time while the window is shown and ends when it hides. Every
// purchase and refresh goes to the trading post module, which saves; the window holds no game state.
//
// Template fields (besides UIWindow's): txtTitle, imgClock1 (free refresh ready), imgClock2 (waiting),
// txtTime, btnDiamondRefresh, txtDiamondPrice, toDiamondPrice (the price's outline), btnTicketRefresh,
// txtTicketPrice, btnFreeRefresh, btnNoFreeRefresh, btnNote, btnClose, Content (parent of the cells) and
// prefPortTradingGoods (the inactive cell copied for every slot).
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/ModuleRef.h"
#include "port/TradingManager.h"
#include "port/UIPortTradingGoods.h"
#include "ui/TextOutline.h"
#include "ui/UIWindow.h"

namespace tv {

class UIPortTradingWindow : public UIWindow {
 public:
  TV_CLASS(UIPortTradingWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr engine::Color enoughColor{1.0f, 1.0f, 1.0f, 1.0f};                // #FFFFFF
  static constexpr engine::Color shortColor{215 / 255.0f, 0.0f, 20 / 255.0f, 1.0f};  // #D70014
  static constexpr int32_t kEnoughOutline = 3;
  static constexpr int32_t kShortOutline = 0;

  void ShowWindow() { Show(); }
  // The title with the building's level, the cells, the refresh area, and the routine.
  void Show() override;
  void Hide() override;
  void RefreshShow();
  // Tops the offers up, then one cell per offer, one locked cell per slot each later level adds, the
  // rest hidden.
  void RefreshList();
  // The clock, and the refresh button that applies: free once the wait is over, else ticket, diamond or
  // none left.
  void UpdateShow();

  void OnClickNote();
  void OnClickFreeRefresh();
  void OnClickTicketRefresh();
  void OnClickDiamondRefresh();
  void OnClickNoFreeRefresh();
  void OnClickClose();

  // --- template
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> imgClock1;
  engine::Ref<engine::Image> imgClock2;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Button> btnDiamondRefresh;
  engine::Ref<engine::Text> txtDiamondPrice;
  engine::Ref<TextOutline> toDiamondPrice;
  engine::Ref<engine::Button> btnTicketRefresh;
  engine::Ref<engine::Text> txtTicketPrice;
  engine::Ref<engine::Button> btnFreeRefresh;
  engine::Ref<engine::Button> btnNoFreeRefresh;
  engine::Ref<engine::Button> btnNote;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Transform> Content;
  engine::Ref<UIPortTradingGoods> prefPortTradingGoods;
  // --- state
  std::vector<engine::Ref<UIPortTradingGoods>> m_itemList;

 protected:
  void Awake() override;

 private:
  engine::Routine UpdateEverySecond();
  // The refreshed list and refresh area after a paid or free refresh of the kind.
  void Refresh(TradingManager::ERefreshType type);
  UIPortTradingGoods* Cell(size_t index);

  ModuleRef<TradingManager> m_trading;
  engine::RoutineHandle m_updateRoutine;
};

}  // namespace tv
