/*
 * Feeds the panel above the crew list while crew are sent to a port building, and offers that list
 * its candidates. ShowPanel stores the building the other methods read, so it has to come before
 * RefreshShow, which fills in the texts and slots. Within RefreshShow the seat count is settled
 * first, because the slot loop runs up to maxRoleCount. Texts whose reference resolves to null are
 * skipped, so one absent widget does not stop the others from updating.
 */
#include "ship/UIPortBuildingDispatchTopPanel.h"

#include <algorithm>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigEnums.h"
#include "data/ConfigPort.h"
#include "data/ConfigTables.h"
#include "data/PlayerRecords.h"
#include "engine/ui/Layout.h"
#include "framework/Util.h"
#include "framework/UtilityText.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"
#include "port/UIPortBuildingDispathRole.h"
#include "sailing/SailingTilePool.h"

namespace tv {

engine::FieldList UIPortBuildingDispatchTopPanel::Fields() {
  return engine::FieldsOf<UIPortBuildingDispatchTopPanel>()
      .Field("imgMoney", &UIPortBuildingDispatchTopPanel::imgMoney)
      .Field("imgBread", &UIPortBuildingDispatchTopPanel::imgBread)
      .Field("uIPortBuildingDispatchRole", &UIPortBuildingDispatchTopPanel::uIPortBuildingDispatchRole)
      .Field("content", &UIPortBuildingDispatchTopPanel::content)
      .Field("txtOutputSpeed", &UIPortBuildingDispatchTopPanel::txtOutputSpeed)
      .Field("txtOutputLimit", &UIPortBuildingDispatchTopPanel::txtOutputLimit)
      .Field("txtBuildingName", &UIPortBuildingDispatchTopPanel::txtBuildingName)
      .Field("txtEffect", &UIPortBuildingDispatchTopPanel::txtEffect)
      .Field("txtConditon", &UIPortBuildingDispatchTopPanel::txtConditon)
      .Field("transPanelActive", &UIPortBuildingDispatchTopPanel::transPanelActive);
}

// The object is activated before the building is checked, so a null building still opens the
// panel, with its earlier texts, since RefreshShow returns early as well. Only the icons are set
// here; the texts wait for RefreshShow.
void UIPortBuildingDispatchTopPanel::ShowPanel(std::shared_ptr<PortBuilding> building) {
  GetObject().SetActive(true);
  portBuilding = std::move(building);
  if (!portBuilding || !portBuilding->m_config) return;
  const auto kind = static_cast<EPortBuilding>(portBuilding->m_config->type);
  if (kind != EPortBuilding::Bank && kind != EPortBuilding::Bakery) return;
  if (engine::Object* money = imgMoney.Get()) money->SetActive(kind == EPortBuilding::Bank);
  if (engine::Object* bread = imgBread.Get()) bread->SetActive(kind == EPortBuilding::Bakery);
}

void UIPortBuildingDispatchTopPanel::HidePanel() {
  GetObject().SetActive(false);
}

// Without a roster, a building or its config row the answer is an empty list, so a caller needs no
// check of its own.
std::vector<BaseRole*> UIPortBuildingDispatchTopPanel::GetAvailableRoles() const {
  const DataCenterRole* roster = records::Roster();
  if (!roster || !portBuilding || !portBuilding->m_config) return {};
  return roster->GetFreeRoles(portBuilding->m_config->roleType);
}

std::vector<BaseRole*> UIPortBuildingDispatchTopPanel::GetSortedRoles(std::vector<BaseRole*> roles,
                                                                      ERoleSortType sortType) const {
  roles = DataCenterRole::GetSortedRoles(std::move(roles), sortType);
  // A stable partition keeps the sort order inside both groups, which a plain partition may
  // shuffle. Sorted crew a, B, c, D, where only B and D match, become B, D, a, c. The list must
  // hold no null, as the predicate dereferences each pointer.
  std::stable_partition(roles.begin(), roles.end(),
                        [this](const BaseRole* role) { return IsRoleMatch(*role); });
  return roles;
}

// With no building nobody matches, and the partition in GetSortedRoles then leaves the sorted
// order as it was.
bool UIPortBuildingDispatchTopPanel::IsRoleMatch(const BaseRole& role) const {
  return portBuilding && portBuilding->IsRoleMatchCondition(role);
}

void UIPortBuildingDispatchTopPanel::FastFormation() {
  if (portBuilding) portBuilding->QuickAddRoles();
}

void UIPortBuildingDispatchTopPanel::RefreshShow() {
  if (!portBuilding || !portBuilding->m_config) return;
  SetMaxRoleCount();
  RefreshRoleItems();
  RefreshOutputCount();
  RefreshEffects();
  const ConfigPortBuilding& row = *portBuilding->m_config;
  if (engine::Text* text = txtBuildingName.Get())
    text->SetText(Utility::Text::Format("{0}  Lv.{1}", row.name, row.level));
}

// When the current row has 3 seats and the next larger one 4, the count is 4 and one extra slot is
// drawn. At the end of the chain there is no next row and the current seats stand.
void UIPortBuildingDispatchTopPanel::SetMaxRoleCount() {
  if (!portBuilding || !portBuilding->m_config) return;
  const PortBuilding::RowPtr next = portBuilding->GetNextRoleMaxConfig();
  maxRoleCount = next ? next->roleMax : portBuilding->m_config->roleMax;
}

void UIPortBuildingDispatchTopPanel::RefreshRoleItems() {
  engine::Object* parent = content.Get();
  // The clamp comes before the cast because a negative count would become a huge size_t and the
  // loop would hardly end. At 0 the loop is skipped and the tiles of an earlier building are all
  // spare.
  const size_t count = static_cast<size_t>(std::max(maxRoleCount, 0));
  for (size_t i = 0; i < count; ++i) {
    UIPortBuildingDispathRole* cell =
        sailing_tiles::PooledTile(m_listRoleItems, i, uIPortBuildingDispatchRole.Get(), parent);
    if (!cell) continue;
    // The tiles are reused between refreshes, so one hidden earlier as a spare has to be switched
    // on again.
    cell->GetObject().SetActive(true);
    cell->InitShow(portBuilding, static_cast<int32_t>(i));
  }
  sailing_tiles::HideSpareTiles(m_listRoleItems, count);
}

void UIPortBuildingDispatchTopPanel::RefreshOutputCount() {
  if (!portBuilding || !portBuilding->m_config) return;
  // One colour serves both output texts and depends only on whether anybody is seated, not on
  // whether the crew match the building.
  const engine::Color color = Util::HexToColor(portBuilding->roleList.empty() ? noRoleColor : roleColor);
  const int32_t hourly =
      PortManager::GetHourOutput(portBuilding->m_config->outputCycle, portBuilding->GetOutputSpeed());
  if (engine::Text* text = txtOutputSpeed.Get()) {
    text->SetText(Util::GetShowNum(hourly, false, 1) + "/小时");
    text->SetColor(color);
  }
  if (engine::Text* text = txtOutputLimit.Get()) {
    text->SetText(Util::GetShowNum(portBuilding->GetOutputMax(), false, 1));
    text->SetColor(color);
  }
}

// The texts are written before the layout is rebuilt, because the rebuild has to measure the new
// strings. Both colours follow the same IsActiveEffect answer, so the bonus and its condition
// light up and go grey together.
void UIPortBuildingDispatchTopPanel::RefreshEffects() {
  if (!portBuilding) return;
  RefreshEffect();
  RefreshCondition();
  const bool active = portBuilding->IsActiveEffect();
  if (engine::Text* text = txtEffect.Get())
    text->SetColor(Util::HexToColor(active ? effectEnoughtColor : shortColor));
  if (engine::Text* text = txtConditon.Get())
    text->SetColor(Util::HexToColor(active ? conditonEnoughColor : shortColor));
  if (engine::RectTransform* layout = transPanelActive.Get()) engine::Layout::RebuildNow(*layout);
}

std::string UIPortBuildingDispatchTopPanel::EffectText(const ConfigPortBuilding& row) {
  std::string text;
  // An absent effect list counts as an empty one and gives an empty string.
  const std::vector<IntArray> rows = row.activeEffect.value_or(std::vector<IntArray>{});
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<int32_t> effect = rows[i].value_or(std::vector<int32_t>{});
    // Reads past the end of a row give 0, so a short row cannot index out of bounds: {1} reads as
    // "生产效率+0", and an empty row has kind 0 and adds no words. The rows {1, 20} and {2, 500} give
    // "生产效率+20;存储容量+500".
    const auto at = [&effect](size_t k) { return k < effect.size() ? effect[k] : 0; };
    switch (at(0)) {
      case 1:
        text += Utility::Text::Format("生产效率+{0}", at(1));
        break;
      case 2:
        text += Utility::Text::Format("存储容量+{0}", at(1));
        break;
      case 3:
        text += Utility::Text::Format("战斗中{0}+{1}",
                                      std::string(SkillEffectWord(static_cast<ESkillEffect>(at(1)))), at(2));
        break;
      default:
        break;
    }
    if (i + 1 < rows.size()) text += ";";
  }
  return text;
}

void UIPortBuildingDispatchTopPanel::RefreshEffect() {
  if (engine::Text* text = txtEffect.Get(); text && portBuilding && portBuilding->m_config)
    text->SetText(EffectText(*portBuilding->m_config));
}

void UIPortBuildingDispatchTopPanel::RefreshCondition() {
  if (!portBuilding || !portBuilding->m_config) return;
  const ConfigPortBuilding& row = *portBuilding->m_config;
  const ConfigTables* tables = ConfigTables::Current();
  const auto tag = tables ? tables->roleTagList.GetConfigRoleTag(row.roleType) : nullptr;
  // A tag with no row leaves its name blank but keeps the rest of the line. For tag T, level 10
  // and 2 active crew out of 3 seats it reads "T，10级以上（2 / 3）". The seats come from the current
  // row, not from maxRoleCount, which may count locked ones.
  if (engine::Text* text = txtConditon.Get())
    text->SetText(Utility::Text::Format("{0}，{1}级以上（{2} / {3}）", tag ? tag->tagName : std::string(),
                                        row.activeRoleLevel, portBuilding->GetActiveRoleCount(),
                                        row.roleMax));
}

}  // namespace tv
