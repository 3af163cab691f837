/*
 * Runs the trading post screen by drawing what the trading module holds and sending the player's
 * refreshes back to it. Show fetches the module, draws everything through RefreshShow and starts a
 * routine that repeats just UpdateShow, so the cells are not rebuilt every second. The paid
 * refresh handlers take the price first and then call Refresh, which has the module renew the
 * goods and redraws. Offers and locked slots share one list of reused cells, filled by a single
 * running index.
 */
#include "port/UIPortTradingWindow.h"

#include <cstdint>
#include <string>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "data/WorldParamName.h"
#include "engine/core/Delegate.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "framework/UtilityText.h"
#include "port/UIPortTradingNoteWindow.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {

engine::FieldList UIPortTradingWindow::Fields() {
  using W = UIPortTradingWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtTitle", &W::txtTitle)
      .Field("imgClock1", &W::imgClock1)
      .Field("imgClock2", &W::imgClock2)
      .Field("txtTime", &W::txtTime)
      .Field("btnDiamondRefresh", &W::btnDiamondRefresh)
      .Field("txtDiamondPrice", &W::txtDiamondPrice)
      .Field("toDiamondPrice", &W::toDiamondPrice)
      .Field("btnTicketRefresh", &W::btnTicketRefresh)
      .Field("txtTicketPrice", &W::txtTicketPrice)
      .Field("btnFreeRefresh", &W::btnFreeRefresh)
      .Field("btnNoFreeRefresh", &W::btnNoFreeRefresh)
      .Field("btnNote", &W::btnNote)
      .Field("btnClose", &W::btnClose)
      .Field("Content", &W::Content)
      .Field("prefPortTradingGoods", &W::prefPortTradingGoods);
}

void UIPortTradingWindow::Awake() {
  UIWindow::Awake();
  if (btnDiamondRefresh)
    btnDiamondRefresh->onClick.Add(engine::Bind<&UIPortTradingWindow::OnClickDiamondRefresh>(this));
  if (btnTicketRefresh)
    btnTicketRefresh->onClick.Add(engine::Bind<&UIPortTradingWindow::OnClickTicketRefresh>(this));
  if (btnFreeRefresh)
    btnFreeRefresh->onClick.Add(engine::Bind<&UIPortTradingWindow::OnClickFreeRefresh>(this));
  if (btnNoFreeRefresh)
    btnNoFreeRefresh->onClick.Add(engine::Bind<&UIPortTradingWindow::OnClickNoFreeRefresh>(this));
  if (btnNote) btnNote->onClick.Add(engine::Bind<&UIPortTradingWindow::OnClickNote>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UIPortTradingWindow::OnClickClose>(this));
}

void UIPortTradingWindow::Show() {
  UIWindow::Show();
  // Must come before RefreshShow, since both the list and the refresh area resolve the module
  // through this reference.
  m_trading = ModuleRef<TradingManager>::Fetch();
  CrewUi::SetText(txtTitle, Utility::Text::Format("贸易行 LV.{0}", TradingManager::GetTradingLevel()));
  RefreshShow();
  // Show may be called while the window is already up; stopping the earlier routine keeps two from
  // running side by side.
  StopRoutine(m_updateRoutine);
  if (IsActiveAndEnabled()) m_updateRoutine = StartRoutine(UpdateEverySecond());
}

void UIPortTradingWindow::Hide() {
  StopRoutine(m_updateRoutine);
  UIWindow::Hide();
}

engine::Routine UIPortTradingWindow::UpdateEverySecond() {
  for (;;) {
    // Waits first because Show has just drawn the refresh area. The loop has no exit of its own
    // and relies on StopRoutine.
    co_await engine::WaitSeconds{1};
    UpdateShow();
  }
}

void UIPortTradingWindow::RefreshShow() {
  RefreshList();
  UpdateShow();
}

// Cells go under Content, or under the window's own object when the template has none. Callers
// must allow for a null result.
UIPortTradingGoods* UIPortTradingWindow::Cell(size_t index) {
  engine::Object& parent = Content ? Content->GetObject() : GetObject();
  return CrewUi::Pooled(m_itemList, index, prefPortTradingGoods, parent);
}

void UIPortTradingWindow::RefreshList() {
  TradingManager* trading = m_trading.Resolve();
  if (!trading) return;
  trading->CheckAndSuppGoods();
  // The next free cell index, carried on from the offers to the locked slots; in the end it is
  // also the first cell to hide.
  size_t shown = 0;
  for (const std::shared_ptr<TradingGoods>& goods : trading->m_goodsList)
    if (UIPortTradingGoods* cell = Cell(shown++)) cell->Init(this, goods, nullptr);
  // Each later level adds the slots it has beyond the row before it, locked until then.
  if (const ConfigTables* tables = ConfigTables::Current()) {
    const int32_t level = TradingManager::GetTradingLevel();
    int32_t previous = 0;
    for (const auto& row : tables->tradingList.values()) {
      if (row->level > level)
        for (int32_t slot = previous; slot < row->posCount; ++slot)
          if (UIPortTradingGoods* cell = Cell(shown++)) cell->Init(this, nullptr, row);
      // Updated for reached levels too, so the first locked row counts on from the current level's
      // slots. With slot counts 3, 4 and 6 and the building at level 1, level 2 adds one locked
      // cell and level 3 adds two. This needs the rows to come in rising level order.
      previous = row->posCount;
    }
  }
  CrewUi::HideFrom(m_itemList, shown);
}

void UIPortTradingWindow::UpdateShow() {
  TradingManager* trading = m_trading.Resolve();
  // Everything is switched off first, so each path below has to turn on just one clock and one
  // button. Without the module all of them stay off.
  for (const auto* image : {&imgClock1, &imgClock2}) CrewUi::SetActive(*image, false);
  for (const auto* button : {&btnFreeRefresh, &btnTicketRefresh, &btnDiamondRefresh, &btnNoFreeRefresh})
    CrewUi::SetActive(*button, false);
  if (!trading) return;
  // Time left until the free refresh: an end time of 1000 at server time 940 leaves 60. Exactly 0
  // already counts as ready.
  const int64_t wait = int64_t{trading->GetFreeRefreshEndTime()} - UtilTime::GetServerTime();
  if (wait <= 0) {
    CrewUi::SetActive(imgClock1, true);
    CrewUi::SetActive(btnFreeRefresh, true);
    return;
  }
  CrewUi::SetActive(imgClock2, true);
  CrewUi::SetText(txtTime, UtilString::ConvertSeconds2(wait, 2));
  // Tickets come before diamonds, so the diamond button stays hidden as long as a ticket refresh
  // is possible.
  if (trading->CanTicketRefresh()) {
    CrewUi::SetActive(btnTicketRefresh, true);
    CrewUi::SetText(txtTicketPrice, std::to_string(trading->GetTicketRefreshConsume()));
  } else if (trading->CanDiamondRefresh()) {
    CrewUi::SetActive(btnDiamondRefresh, true);
    const int32_t price = trading->GetDiamondRefreshConsume();
    const DataCenterProp* props = records::Props();
    // Too few diamonds changes only the price's colour and outline. The button stays usable, and
    // its handler explains the shortage.
    const bool enough = props && props->GetPropCount(TradingManager::kDiamondId) >= price;
    CrewUi::SetText(txtDiamondPrice, std::to_string(price));
    if (engine::Text* text = txtDiamondPrice.Get()) text->SetColor(enough ? enoughColor : shortColor);
    if (TextOutline* outline = toDiamondPrice.Get())
      outline->SetOutlineWidth(enough ? kEnoughOutline : kShortOutline);
  } else {
    CrewUi::SetActive(btnNoFreeRefresh, true);
  }
}

// Takes no payment itself; the ticket and diamond handlers charge before calling it.
void UIPortTradingWindow::Refresh(TradingManager::ERefreshType type) {
  if (TradingManager* trading = m_trading.Resolve()) trading->RefreshGoods(type);
  RefreshShow();
}

void UIPortTradingWindow::OnClickNote() {
  if (UI* ui = UI::instance)
    if (auto* note = ui->GetWindow<UIPortTradingNoteWindow>()) note->ShowWindow();
}

void UIPortTradingWindow::OnClickFreeRefresh() {
  TradingManager* trading = m_trading.Resolve();
  // Asked again at the tap because the button on screen can be up to a second old.
  if (trading && trading->CanFreeRefresh()) Refresh(TradingManager::ERefreshType::Free);
}

void UIPortTradingWindow::OnClickTicketRefresh() {
  TradingManager* trading = m_trading.Resolve();
  DataCenterProp* props = records::Props();
  if (!trading || !props) return;
  const int32_t price = trading->GetTicketRefreshConsume();
  // Unlike the diamond refresh, a shortage here ends silently, and a sufficient count is spent
  // without a confirmation.
  if (props->GetPropCount(TradingManager::kTicketId) < price) return;
  props->DescProp(TradingManager::kTicketId, price, 0, PropSource::Trading_RefreshGoods);
  Refresh(TradingManager::ERefreshType::Prop);
}

void UIPortTradingWindow::OnClickDiamondRefresh() {
  TradingManager* trading = m_trading.Resolve();
  const DataCenterProp* props = records::Props();
  if (!trading || !props) return;
  const int32_t price = trading->GetDiamondRefreshConsume();
  if (props->GetPropCount(TradingManager::kDiamondId) < price) return UIAlertWindow::Open("钻石不足");
  const DataCenterUser* user = records::User();
  // Stays empty for players without the month card, so that part drops out of the question. It is
  // display text; the remaining count comes from the module.
  const std::string vip =
      user && user->IsVip()
          ? Utility::Text::Format("（月卡+{0}）",
                                  progress_records::WorldParam(WorldParamName::trading_diamond_ref_vip, 5))
          : std::string();
  const engine::Ref<UIPortTradingWindow> self(this);
  // The charge waits for the confirmation and uses the price read at the tap. The callback looks
  // up the window and the wallet again and gives up before charging if either is gone.
  UIAlertWindow::Open(
      Utility::Text::Format("今日还可以使用钻石刷新{0}次{1}，是否立即刷新商品列表？",
                            trading->GetDiamondRefreshRemainCount(), vip),
      [self, price] {
        UIPortTradingWindow* window = self.Get();
        DataCenterProp* wallet = records::Props();
        if (!window || !wallet) return;
        // Paid before the refresh, so the redraw compares the next price with the reduced balance.
        wallet->DescProp(TradingManager::kDiamondId, price, 0, PropSource::Trading_RefreshGoods);
        window->Refresh(TradingManager::ERefreshType::Diamond);
      },
      [] {});
}

// Answers the button that UpdateShow puts up when the free refresh is still waiting and neither
// paid one is available.
void UIPortTradingWindow::OnClickNoFreeRefresh() {
  UIAlertWindow::Open("今日使用钻石刷新的次数已用完");
}

void UIPortTradingWindow::OnClickClose() {
  Hide();
}

}  // namespace tv
