/*
 * Shows what the next level of a port building brings and costs, and starts, tracks or shortens
 * the upgrade. ShowWindow keeps the building and its model, RefreshShow finds the next level row
 * and fills the picture, levels, stars and data rows, and RefreshNote picks the panel that fits
 * the upgrade's state. While an upgrade is running, a routine repeats RefreshNote every second.
 * The click handlers work from m_nextConfig and shorts_ as the last refresh left them, so a
 * refresh has to come before them.
 */
#include "port/UIPortBuildingUpgradeWindow.h"

#include <string>
#include <utility>
#include <variant>

#include "data/ConfigPort.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "framework/UtilityText.h"
#include "lobby/JumpManager.h"
#include "port/PortMapBuilding.h"
#include "port/UIPortBuildingInfoWindow.h"
#include "sailing/SailingTilePool.h"
#include "ui/UI.h"

namespace tv {
namespace {

using C = EPortBuildingShortCondition;

constexpr int64_t kSecondMs = 1000;

void SetActive(const engine::Ref<engine::Object>& ref, bool active) {
  if (engine::Object* object = ref.Get()) object->SetActive(active);
}

// An index past the end hides the label, so a single line leaves the second label hidden instead
// of showing old text.
void SetLine(const engine::Ref<engine::Text>& ref, const std::vector<std::string>& lines, size_t index) {
  engine::Text* text = ref.Get();
  if (!text) return;
  text->GetObject().SetActive(index < lines.size());
  if (index < lines.size()) text->SetText(lines[index]);
}

// Clicks of the button on the object run the handler.
template <auto Handler>
void BindClick(const engine::Ref<engine::Object>& ref, UIPortBuildingUpgradeWindow* window) {
  // A missing object or one without a button is skipped, so the window still opens with that click
  // unbound.
  if (engine::Object* object = ref.Get())
    if (engine::Button* button = object->GetComponent<engine::Button>())
      button->onClick.Add(engine::Bind<Handler>(window));
}

}  // namespace

engine::FieldList UIPortBuildingUpgradeWindow::Fields() {
  using W = UIPortBuildingUpgradeWindow;
  // The strings are the keys the template is read by, so spellings such as paneltems and
  // txtUpgradDone must change together with the template or not at all.
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("imgBuilding", &W::imgBuilding)
      .Field("txtLvBefore", &W::txtLvBefore)
      .Field("txtLvAfter", &W::txtLvAfter)
      .Field("txtUpTime", &W::txtUpTime)
      .Field("panelUp", &W::panelUp)
      .Field("paneltems", &W::paneltems)
      .Field("prefConsume", &W::prefConsume)
      .Field("panelShort", &W::panelShort)
      .Field("txtState1", &W::txtState1)
      .Field("txtState2", &W::txtState2)
      .Field("panelIcon", &W::panelIcon)
      .Field("imgUpgrade", &W::imgUpgrade)
      .Field("imgTask", &W::imgTask)
      .Field("imgMainStage", &W::imgMainStage)
      .Field("imgLevel", &W::imgLevel)
      .Field("panelPayDiamond", &W::panelPayDiamond)
      .Field("txtPayDiamond", &W::txtPayDiamond)
      .Field("txtPayDiamondTime", &W::txtPayDiamondTime)
      .Field("imgBtnUpgrade", &W::imgBtnUpgrade)
      .Field("txtUpgrade", &W::txtUpgrade)
      .Field("transPanelStar", &W::transPanelStar)
      .Field("transImgDataBg", &W::transImgDataBg)
      .Field("prefStar", &W::prefStar)
      .Field("txtUpgradDone", &W::txtUpgradDone)
      .Field("btnPayDiamond", &W::btnPayDiamond)
      .Field("btnClose", &W::btnClose)
      .Field("items", &W::items);
}

void UIPortBuildingUpgradeWindow::Awake() {
  UIWindow::Awake();
  using W = UIPortBuildingUpgradeWindow;
  if (engine::Image* upgrade = imgBtnUpgrade.Get())
    if (engine::Button* button = upgrade->GetObject().GetComponent<engine::Button>())
      button->onClick.Add(engine::Bind<&W::OnClickUpgrade>(this));
  BindClick<&W::OnClickUpgradePreBuilding>(imgUpgrade, this);
  BindClick<&W::OnClickGoToTask>(imgTask, this);
  BindClick<&W::OnClickMainStageBattle>(imgMainStage, this);
  BindClick<&W::OnClickUpLevel>(imgLevel, this);
  if (engine::Button* pay = btnPayDiamond.Get()) pay->onClick.Add(engine::Bind<&W::OnClickPayDiamond>(this));
  if (engine::Button* close = btnClose.Get()) close->onClick.Add(engine::Bind<&W::OnClickClose>(this));
}

// The model and its level row are checked before Show, so a building without them leaves the
// window and the building it held untouched.
void UIPortBuildingUpgradeWindow::ShowWindow(PortMapBuilding& building) {
  std::shared_ptr<PortBuilding> portBuilding = building.GetPortBuildingPtr();
  if (!portBuilding || !portBuilding->m_config) return;
  Show();
  m_portMapBuilding = engine::Ref<PortMapBuilding>(&building);
  m_portBuilding = std::move(portBuilding);
  RefreshShow();
  // Showing the window again without a Hide in between would otherwise leave two routines
  // refreshing it.
  if (updateRoutine_) StopRoutine(updateRoutine_);
  updateRoutine_ = StartRoutine(UpdateEverySecond());
}

void UIPortBuildingUpgradeWindow::Hide() {
  if (updateRoutine_) StopRoutine(updateRoutine_);
  // The handle is cleared so that the next ShowWindow does not try to stop a routine that has
  // already ended.
  updateRoutine_ = engine::RoutineHandle{};
  UIWindow::Hide();
}

// Loops until Hide or a new ShowWindow stops it. It waits first, because RefreshShow has just
// drawn the current state.
engine::Routine UIPortBuildingUpgradeWindow::UpdateEverySecond() {
  for (;;) {
    co_await engine::WaitSeconds{1};
    UpdateShow();
  }
}

void UIPortBuildingUpgradeWindow::RefreshShow() {
  if (!m_portBuilding || !m_portBuilding->m_config) return;
  const ConfigPortBuilding& current = *m_portBuilding->m_config;
  const ConfigTables* tables = ConfigTables::Current();
  // An upgradeId of 0 is not looked up and gives null, just like an id without a row. RefreshNote
  // and OnClickUpgrade both check for that null.
  m_nextConfig =
      tables && current.upgradeId != 0 ? tables->portBuildingList.GetConfig(current.upgradeId) : nullptr;
  if (!m_nextConfig) {
    Log::Error(Utility::Text::Format("未找到建筑配置{0}", current.upgradeId));
    return;
  }
  const ConfigPortBuilding& next = *m_nextConfig;
  UIPortBuildingInfoWindow::RefreshBuildingPicture(imgBuilding.Get(), next);
  if (engine::Text* text = txtLvBefore.Get()) text->SetText("Lv." + std::to_string(current.level));
  if (engine::Text* text = txtLvAfter.Get()) text->SetText("Lv." + std::to_string(next.level));
  // Stars and data rows are drawn from the next row, so they show the building as it will be: a
  // next phase of 3 lights three stars.
  UIPortBuildingUpgradeStar::RefreshStars(m_starList, prefStar.Get(), transPanelStar.Get(), next.type,
                                          next.phase);
  UIPortBuildingUpgradeDataItem::RefreshRows(items, next, current, &next);
  RefreshNote();
  UpdateShow();
}

// Puts the gold price in the same [id, count] form as the items, so that one list serves both the
// cost cells and the affordability check. A needMoney of 500 with one item entry gives two
// entries, gold first; no costs give an empty list.
IntRows UIPortBuildingUpgradeWindow::CostList(const ConfigPortBuilding& next) {
  std::vector<IntArray> costs;
  if (next.needMoney > 0)
    costs.emplace_back(std::vector<int32_t>{static_cast<int32_t>(EPropId::Gold), next.needMoney});
  if (next.needItem)
    for (const IntArray& entry : *next.needItem) costs.push_back(entry);
  return costs;
}

// Whole seconds left, rounded down and never negative: 90500 ms gives 90, and 999 ms gives 0. From
// -999 to -1 the integer division already truncates to 0, so only lower values need the explicit
// 0.
int64_t UIPortBuildingUpgradeWindow::RemainSeconds(const PortBuilding& building) {
  const int64_t remain = building.m_upgradeEndTime - UtilTime::GetServerMSTime();
  return remain < -999 ? 0 : remain / kSecondMs;
}

// Chooses between four states: conditions missing, ready to upgrade, upgrade running, and time run
// out. All four displays are hidden first, so at most one is visible afterwards, and none when the
// model or the next row is missing.
void UIPortBuildingUpgradeWindow::RefreshNote() {
  SetActive(panelUp, false);
  SetActive(panelShort, false);
  SetActive(panelPayDiamond, false);
  SetActive(txtUpgradDone, false);
  if (!m_portBuilding || !m_nextConfig) return;
  // An end time of 0 or less means that no upgrade has been started. Only this branch recomputes
  // shorts_, and missing conditions take precedence over the costs.
  if (m_portBuilding->m_upgradeEndTime <= 0) {
    shorts_ = m_portBuilding->GetShortCondition();
    if (!shorts_.empty()) {
      SetActive(panelShort, true);
      RefreshShortShow(shorts_);
      return;
    }
    SetActive(panelUp, true);
    if (engine::Text* text = txtUpTime.Get())
      text->SetText(UtilString::ConvertSeconds2(m_nextConfig->needTime / kSecondMs, 2));
    const IntRows costs = CostList(*m_nextConfig);
    size_t shown = 0;
    engine::Object* parent = paneltems.Get();
    for (const IntArray& cost : *costs) {
      // An entry without both id and count takes no cell. shown counts the cells filled, not the
      // entries read, so the visible cells stay contiguous and the spare ones begin right after
      // them.
      if (!cost || cost->size() < 2) continue;
      UIPortBuildingUpgradeConsume* cell =
          sailing_tiles::PooledTile(m_consumeList, shown, prefConsume.Get(), parent);
      if (!cell) continue;
      ++shown;
      cell->GetObject().SetActive(true);
      cell->Init((*cost)[0], (*cost)[1]);
    }
    sailing_tiles::HideSpareTiles(m_consumeList, shown);
    const DataCenterProp* props = records::Props();
    // This only changes how the button looks. It can still be clicked when something is short,
    // which is why OnClickUpgrade checks the costs again.
    RefreshBtnState(imgBtnUpgrade.Get(), txtUpgrade.Get(), props && props->HaveEnoughProp(costs));
    return;
  }
  const int64_t remain = RemainSeconds(*m_portBuilding);
  // Less than a full second left already counts as done, since RemainSeconds rounds down.
  if (remain <= 0) {
    SetActive(txtUpgradDone, true);
    return;
  }
  SetActive(panelPayDiamond, true);
  // The diamond price is asked for again on every pass, so it is renewed each second together with
  // the remaining time.
  if (engine::Text* text = txtPayDiamond.Get())
    text->SetText(Utility::Text::Format("消耗{0}钻石立即完成",
                                        m_portMapBuilding ? m_portMapBuilding->CountPayDiamond() : 0));
  if (engine::Text* text = txtPayDiamondTime.Get()) text->SetText(UtilString::ConvertSeconds2(remain, 2));
}

// The first entry of a kind, or null when the kind is absent, its list is empty or the entry holds
// another type than T. The pointer leads into shorts_, so it must not be kept across a
// reassignment of that map.
template <class T>
const T* UIPortBuildingUpgradeWindow::FirstShort(EPortBuildingShortCondition kind) const {
  const auto found = shorts_.find(kind);
  if (found == shorts_.end() || found->second.empty()) return nullptr;
  return std::get_if<T>(&found->second.front());
}

void UIPortBuildingUpgradeWindow::RefreshShortShow(const PortBuilding::ShortConditions& shorts) {
  // Kept for the jump handlers, which look up the missing building or stage here when their icon
  // is tapped.
  shorts_ = shorts;
  const ConfigTables* tables = ConfigTables::Current();
  std::vector<std::string> lines;
  // The order of these blocks is the order of priority, as only the first two lines gathered are
  // shown. With a building, a task and a captain level missing, the level gets no line, but its
  // icon is still shown.
  if (const auto* pre = FirstShort<PortBuilding::RowPtr>(C::Pre); pre && *pre) {
    const auto type = tables ? tables->portBuildingTypeList.GetConfig((*pre)->type) : nullptr;
    lines.push_back(
        Utility::Text::Format("需要：{0}{1}级", type ? type->name : std::string(), (*pre)->level));
  }
  if (const auto* task = FirstShort<std::shared_ptr<const ConfigMainTask>>(C::Task); task && *task)
    lines.push_back("需要：完成任务 " + (*task)->name);
  if (const auto* stage = FirstShort<std::shared_ptr<const ConfigMainStage>>(C::MainStage); stage && *stage)
    lines.push_back("需要：通过关卡 " + (*stage)->name);
  if (const auto* level = FirstShort<int32_t>(C::Level))
    lines.push_back(Utility::Text::Format("需要：船长等级{0}", *level));
  if (shorts_.count(C::Max)) lines.push_back("已升到顶级");
  if (const auto* error = FirstShort<std::string>(C::Error)) lines.push_back(*error);
  SetLine(txtState1, lines, 0);
  SetLine(txtState2, lines, 1);
  // The icons go by the kinds present in the map, not by the lines. Max and Error have no icon, so
  // panelIcon stays hidden when they are the only entries.
  const bool pre = shorts_.count(C::Pre) > 0;
  const bool task = shorts_.count(C::Task) > 0;
  const bool stage = shorts_.count(C::MainStage) > 0;
  const bool level = shorts_.count(C::Level) > 0;
  SetActive(panelIcon, pre || task || stage || level);
  SetActive(imgUpgrade, pre);
  SetActive(imgTask, task);
  SetActive(imgMainStage, stage);
  SetActive(imgLevel, level);
}

void UIPortBuildingUpgradeWindow::RefreshBtnState(engine::Image* image, engine::Text* label, bool enough) {
  if (image && UI::instance)
    image->SetSprite(UI::instance->GetSprite(enough ? "universal_btn_bottom01" : "universal_btn_bottom02",
                                             ESpriteAtlasType::Common_Grid));
  if (label) label->SetColor(Util::HexToColor(enough ? enoughColor : shortColor));
}

void UIPortBuildingUpgradeWindow::UpdateShow() {
  // Without a started upgrade there is no countdown to move, so the note stays as RefreshShow drew
  // it.
  if (m_portBuilding && m_portBuilding->m_upgradeEndTime > 0) RefreshNote();
}

// Starts the upgrade after checking everything again, since what the player holds may have changed
// since the window was drawn. JudgeAndDescProp comes last in the condition, so it is reached only
// when CanUpgrade and the check of the full cost list have passed. A missing next row or an
// upgrade already started returns silently; a failed condition is logged and the window stays
// open.
void UIPortBuildingUpgradeWindow::OnClickUpgrade() {
  if (!m_portBuilding || !m_nextConfig || m_portBuilding->m_upgradeEndTime > 0) return;
  const ConfigPortBuilding& next = *m_nextConfig;
  DataCenter* data = DataCenter::instance;
  // The whole list at once: gold named among the items draws on the same purse as the gold price.
  if (!data || !m_portBuilding->CanUpgrade() || !data->m_dataCenterProp->HaveEnoughProp(CostList(next)) ||
      (next.needItem && !data->m_dataCenterProp->JudgeAndDescProp(next.needItem, PropSource::Port))) {
    Log::Error("不满足升级条件");
    return;
  }
  // needItem does not include the gold price, so it is charged separately here: a needMoney of 500
  // adds -500.
  if (next.needMoney > 0) data->m_dataCenterUser->AddGold(-next.needMoney, PropSource::Port);
  // Output is collected before StartUpgrade receives the next row, so the collection still works
  // on the building as it was before the upgrade.
  m_portBuilding->GetOutputReward();
  m_portBuilding->StartUpgrade(next);
  if (PortMapBuilding* building = m_portMapBuilding.Get()) building->PlayBuildAni();
  if (engine::Runtime::HasCurrent())
    engine::Runtime::Current().Service<engine::AudioManager>().PlaySound("ui_port_upgrade_begin");
  Hide();
}

// Jumps to the type of the first missing building, the same entry that the first line of the note
// names. Without such an entry the window stays open.
void UIPortBuildingUpgradeWindow::OnClickUpgradePreBuilding() {
  const auto* pre = FirstShort<PortBuilding::RowPtr>(C::Pre);
  if (!pre || !*pre) return;
  JumpManager::Jump_PortBuilding_Upgrade(static_cast<EPortBuilding>((*pre)->type));
  Hide();
}

void UIPortBuildingUpgradeWindow::OnClickGoToTask() {
  JumpManager::Guide_MainTask();
  Hide();
}

// The stage id comes from the first missing stage, and the battle guide is handed to the jump as a
// function for it to use.
void UIPortBuildingUpgradeWindow::OnClickMainStageBattle() {
  const auto* stage = FirstShort<std::shared_ptr<const ConfigMainStage>>(C::MainStage);
  if (!stage || !*stage) return;
  JumpManager::Jump_MainStage((*stage)->id, &JumpManager::Guide_MainStage_Battle);
  Hide();
}

void UIPortBuildingUpgradeWindow::OnClickUpLevel() {
  JumpManager::Jump_Sailing(&JumpManager::Guide_Sailing_OpenBox);
  Hide();
}

void UIPortBuildingUpgradeWindow::OnClickPayDiamond() {
  PortMapBuilding* building = m_portMapBuilding.Get();
  if (!building) return;
  // The callback holds a Ref instead of the raw pointer, because it may run after this window is
  // gone; Get is then checked before hiding. The window closes only when PayDiamond runs the
  // callback, so until then it stays open.
  const engine::Ref<UIPortBuildingUpgradeWindow> self(this);
  building->PayDiamond([self] {
    if (UIPortBuildingUpgradeWindow* window = self.Get()) window->Hide();
  });
}

}  // namespace tv
