/*
 * Lays out the bond skills of the ship's crew as a grid of pooled cells and fits the panel around
 * it. RefreshPanel reads the list from the ship record, sorts and trims it, fills the cells, sets
 * the grid's constraint, and only then measures the grid for the panel's size. Taps are passed on
 * to the window given to InitPanel.
 */
#include "ship/UIFormationBindingSkillsPanel.h"

#include "crew/CrewUi.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/Util.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationWindow.h"

namespace tv {

engine::FieldList UIFormationBindingSkillsPanel::Fields() {
  using P = UIFormationBindingSkillsPanel;
  return engine::FieldsOf<P>()
      .Field("content", &P::content)
      .Field("uiFormationBindingSkill", &P::uiFormationBindingSkill)
      .Field("rectPanel", &P::rectPanel)
      .Field("btnPanel", &P::btnPanel);
}

void UIFormationBindingSkillsPanel::Awake() {
  if (btnPanel) btnPanel->onClick.Add(engine::Bind<&UIFormationBindingSkillsPanel::OnClickItem>(this));
  // The layout component sits on the same object as content, so it is looked up here instead of
  // being a template field.
  if (engine::RectTransform* grid = content.Get())
    gridContent =
        engine::Ref<engine::GridLayoutGroup>(grid->GetObject().GetComponent<engine::GridLayoutGroup>());
}

void UIFormationBindingSkillsPanel::InitPanel(UIFormationWindow* window) {
  uiformationWindow = engine::Ref<UIFormationWindow>(window);
  camparator.emplace();
}

void UIFormationBindingSkillsPanel::RefreshPanel() {
  const DataCenterBoat* ship = records::Boat();
  std::vector<BindingSkillCamparator::Skill> list;
  if (ship) list = ship->GetBindingSKills();
  if (list.empty()) {
    GetObject().SetActive(false);
    return;
  }
  GetObject().SetActive(true);
  // Covers a refresh that comes before InitPanel.
  if (!camparator) camparator.emplace();
  list = camparator->Sort(std::move(list));
  // Cut after sorting, so the skills dropped are those the comparer puts last; 12 skills keep the
  // first 10.
  if (list.size() > MAXSHOWCOUNT) list.resize(MAXSHOWCOUNT);
  // A lone skill keeps an empty neighbour, so the grid never shrinks to one cell.
  if (list.size() == 1) list.emplace_back();
  engine::RectTransform* grid = content.Get();
  engine::Object& parent = grid ? grid->GetObject() : GetObject();
  for (size_t i = 0; i < list.size(); ++i)
    if (UIFormationBindingSkill* cell = CrewUi::Pooled(skills, i, uiFormationBindingSkill, parent))
      cell->RefreshShow(list[i]);
  // Cells left from a longer list would otherwise still show their old skills.
  CrewUi::HideFrom(skills, list.size());
  if (engine::GridLayoutGroup* layout = gridContent.Get()) {
    // Seven skills give five columns and rows of 5 and 2; four skills stay in a single row.
    if (list.size() > kColumns) {
      layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
      layout->SetConstraintCount(static_cast<int32_t>(kColumns));
    } else {
      layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
      layout->SetConstraintCount(1);
    }
  }
  // The layout has to be brought up to date before the grid is measured, or the panel would take
  // the size of the previous list.
  if (grid) Util::ForceRefresh(*grid);
  RefreshRectTransformSize();
}

void UIFormationBindingSkillsPanel::RefreshRectTransformSize() {
  engine::RectTransform* grid = content.Get();
  engine::RectTransform* panel = rectPanel.Get();
  if (!grid || !panel) return;
  const engine::Rect size = grid->GetRect();
  // A grid of 500 by 200 gives a panel of 531.72 by 290.
  panel->SetSizeDelta({size.width + kExtraWidth, size.height + kExtraHeight});
}

void UIFormationBindingSkillsPanel::OnClickItem() {
  if (UIFormationWindow* window = uiformationWindow.Get()) window->OnClickBindingSkills();
}

}  // namespace tv
