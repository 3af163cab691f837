/*
 * Compares the goods chances of the trading post's current level with those of the next.
 * ShowWindow turns each level's config row into a list of percentages and hands every quality row
 * its pair by index. Nothing is kept between showings, so a level gained since the last one
 * appears when the window is shown again.
 */
#include "port/UIPortTradingNoteWindow.h"

#include <span>
#include <string>

#include "crew/CrewUi.h"
#include "data/Config.h"
#include "data/ConfigPort.h"
#include "data/ConfigTables.h"
#include "data/WorldParamName.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/Util.h"
#include "framework/UtilityText.h"
#include "port/PortManager.h"
#include "port/TradingManager.h"
#include "progression/UIMonthCardWindow.h"
#include "ui/UI.h"

namespace tv {
namespace {

// A missing row, or one without rates, gives an empty list, which At then reads as zeros.
std::vector<float> Chances(const std::shared_ptr<const ConfigTrading>& row) {
  if (!row || !row->goodsPoolRate_1) return {};
  return Util::RatesToPer(std::span<const int32_t>(*row->goodsPoolRate_1));
}

// Lets the template have more rows than the config has rates: with 3 chances, index 4 gives 0.
float At(const std::vector<float>& chances, size_t index) {
  return index < chances.size() ? chances[index] : 0.0f;
}

}  // namespace

engine::FieldList UIPortTradingNoteWindow::Fields() {
  using W = UIPortTradingNoteWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("noteItem", &W::noteItem)
      .Field("txtBeforeLevel", &W::txtBeforeLevel)
      .Field("txtAfterLevel", &W::txtAfterLevel)
      .Field("txtVipNote", &W::txtVipNote)
      .Field("btnVip", &W::btnVip)
      .Field("btnClose", &W::btnClose);
}

void UIPortTradingNoteWindow::Awake() {
  UIWindow::Awake();
  if (btnVip) btnVip->onClick.Add(engine::Bind<&UIPortTradingNoteWindow::OnClickVip>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UIPortTradingNoteWindow::OnClickClose>(this));
}

void UIPortTradingNoteWindow::ShowWindow() {
  Show();
  const int32_t level = TradingManager::GetTradingLevel();
  const std::vector<float> before = Chances(TradingManager::GetTradingConfig());
  CrewUi::SetText(txtBeforeLevel, Utility::Text::Format("当前等级：{0}", level));

  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  const auto building = port->m_buildingDic.find(static_cast<int32_t>(EPortBuilding::Trading));
  // No building, an empty entry and no next config all end as null, and null is treated as the top
  // level below.
  const auto next =
      building != port->m_buildingDic.end() && building->second ? building->second->GetNextConfig() : nullptr;
  std::vector<float> after;
  if (next) {
    CrewUi::SetText(txtAfterLevel, Utility::Text::Format("下一等级：{0}", next->level));
    const ConfigTables* tables = ConfigTables::Current();
    // The building's next config supplies just the level; the chances come from the trading row of
    // that level. If that row is absent the list stays empty and the right column reads 0%, not
    // "-".
    after = Chances(tables ? tables->tradingList.GetConfig(next->level) : nullptr);
  } else {
    CrewUi::SetText(txtAfterLevel, "已满级");
  }
  CrewUi::SetText(txtVipNote, Config::instance ? Config::instance->wordParamDic.GetParamValue(
                                                     WorldParamName::trading_rate_vip_note, kDefaultVipNote)
                                               : std::string(kDefaultVipNote));
  // Position decides quality: noteItem[0] is quality 1. The -1 marker depends on next, not on
  // whether the after list is empty.
  for (size_t i = 0; i < noteItem.size(); ++i)
    if (UIPortTradingNoteItem* row = noteItem[i].Get())
      row->Init(*this, static_cast<int32_t>(i) + 1, At(before, i), next ? At(after, i) : -1.0f);
}

void UIPortTradingNoteWindow::OnClickVip() {
  if (UI* ui = UI::instance)
    if (auto* monthCard = ui->GetWindow<UIMonthCardWindow>()) monthCard->ShowWindow();
}

void UIPortTradingNoteWindow::OnClickClose() {
  Hide();
}

}  // namespace tv
