#pragma once
// The testers' custom battle: two lists of member ids (crew 10000–19999, monsters 50000–99999), a fighter
// type per side, started through the battle loading window in test mode. Opened from the debug options.
//
// Template fields (besides UIWindow's): transLeftContent, transRightContent (each side's rows),
// transPoolContent (removed rows, parked hidden), itemTemplate (the row template, kept inactive),
// txtLeftNum, txtRightNum, leftDrop, rightDrop (options in fighter-type order from Player), btnAddLeft,
// btnAddRight, btnDecLeft, btnDecRight, btnStart, btnClose.
#include <cstdint>
#include <vector>

#include "battle/BattleEnums.h"
#include "debug/UITestFighterItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UITestFighterWindow : public UIWindow {
 public:
  TV_CLASS(UITestFighterWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr int32_t MAX_ROLE_LIMIT = 30;
  static constexpr int32_t kNewRowId = 10001;

  // Crew and monster ids, both ends included.
  static bool CheckRoleId(int32_t id);

  void Awake() override;
  void OnDestroy() override;

  void OnLeftDropDown(int32_t index) { leftFighterType = static_cast<EFighterType>(index + 1); }
  void OnRightDropDown(int32_t index) { rightFighterType = static_cast<EFighterType>(index + 1); }
  void OnClickAdd_Left() { OnInsertItem(kNewRowId, true, static_cast<int32_t>(listLeftItem.size())); }
  void OnClickAdd_Right() { OnInsertItem(kNewRowId, false, static_cast<int32_t>(listRightItem.size())); }
  void OnClickDec_Left() { OnRemoveItem(true, static_cast<int32_t>(listLeftItem.size()) - 1); }
  void OnClickDec_Right() { OnRemoveItem(false, static_cast<int32_t>(listRightItem.size()) - 1); }
  // Nothing once the side holds MAX_ROLE_LIMIT rows; an index past the end appends.
  void OnInsertItem(int32_t id, bool left, int32_t index);
  // Nothing for an index that is no row.
  void OnRemoveItem(bool left, int32_t index);
  void RefreshItemNum(bool left);
  void OnClickStartBattle();
  void OnClickClose() { Hide(); }

  std::vector<engine::Ref<UITestFighterItem>>& Side(bool left) { return left ? listLeftItem : listRightItem; }

  engine::Ref<engine::RectTransform> transLeftContent;
  engine::Ref<engine::RectTransform> transRightContent;
  engine::Ref<engine::RectTransform> transPoolContent;
  engine::Ref<UITestFighterItem> itemTemplate;
  engine::Ref<engine::Text> txtLeftNum;
  engine::Ref<engine::Text> txtRightNum;
  engine::Ref<engine::Dropdown> leftDrop;
  engine::Ref<engine::Dropdown> rightDrop;
  engine::Ref<engine::Button> btnAddLeft;
  engine::Ref<engine::Button> btnAddRight;
  engine::Ref<engine::Button> btnDecLeft;
  engine::Ref<engine::Button> btnDecRight;
  engine::Ref<engine::Button> btnStart;
  engine::Ref<engine::Button> btnClose;
  EFighterType leftFighterType = EFighterType::Player;
  EFighterType rightFighterType = EFighterType::Player;
  std::vector<engine::Ref<UITestFighterItem>> listLeftItem;
  std::vector<engine::Ref<UITestFighterItem>> listRightItem;

 private:
  // Each row's index is its place in its side's list.
  void Renumber(bool left);
};

}  // namespace tv
