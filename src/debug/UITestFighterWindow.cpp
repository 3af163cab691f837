/*
 * Lets a tester build two teams as rows of member ids and starts a battle between them. Each side
 * has its own row list; inserts and removals go through one pair of methods, which then renumber
 * the side, because a row's buttons send back its own index. Starting reads the ids from both
 * lists, drops those out of range and hands two fighters to the loading window. The test flag in
 * BattleUtil is raised for that battle and lowered by its result callback.
 */
#include "debug/UITestFighterWindow.h"

#include <memory>
#include <string>

#include "battle/BattleUtil.h"
#include "battle/DataBattleParam.h"
#include "battle/Fighter.h"
#include "battle/UIBattleLoadWindow.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "framework/Log.h"
#include "lobby/UILobbyWindow.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
namespace {

void Toast(const std::string& text) {
  if (UI::instance)
    if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>()) toast->ShowWindow(text, "提示");
}

}  // namespace

engine::FieldList UITestFighterWindow::Fields() {
  using W = UITestFighterWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("transLeftContent", &W::transLeftContent)
      .Field("transRightContent", &W::transRightContent)
      .Field("transPoolContent", &W::transPoolContent)
      .Field("itemTemplate", &W::itemTemplate)
      .Field("txtLeftNum", &W::txtLeftNum)
      .Field("txtRightNum", &W::txtRightNum)
      .Field("leftDrop", &W::leftDrop)
      .Field("rightDrop", &W::rightDrop)
      .Field("btnAddLeft", &W::btnAddLeft)
      .Field("btnAddRight", &W::btnAddRight)
      .Field("btnDecLeft", &W::btnDecLeft)
      .Field("btnDecRight", &W::btnDecRight)
      .Field("btnStart", &W::btnStart)
      .Field("btnClose", &W::btnClose);
}

bool UITestFighterWindow::CheckRoleId(int32_t id) {
  // For example, 10001, the id a new row gets, passes, while 20000 and 49999 lie in the gap and
  // fail.
  return (id >= 10000 && id <= 19999) || (id >= 50000 && id <= 99999);
}

void UITestFighterWindow::Awake() {
  UIWindow::Awake();
  if (leftDrop) {
    leftDrop->onValueChanged.Add(engine::Bind<&UITestFighterWindow::OnLeftDropDown>(this));
    // Applies the present choice at once, so the type agrees with the dropdown before the tester
    // changes it. The handler adds 1: option 0 becomes fighter type 1.
    OnLeftDropDown(leftDrop->Value());
  }
  if (rightDrop) {
    rightDrop->onValueChanged.Add(engine::Bind<&UITestFighterWindow::OnRightDropDown>(this));
    OnRightDropDown(rightDrop->Value());
  }
  const auto bind = [this](const engine::Ref<engine::Button>& button, engine::Delegate<void()> action) {
    if (button) button->onClick.Add(std::move(action));
  };
  bind(btnAddLeft, engine::Bind<&UITestFighterWindow::OnClickAdd_Left>(this));
  bind(btnAddRight, engine::Bind<&UITestFighterWindow::OnClickAdd_Right>(this));
  bind(btnDecLeft, engine::Bind<&UITestFighterWindow::OnClickDec_Left>(this));
  bind(btnDecRight, engine::Bind<&UITestFighterWindow::OnClickDec_Right>(this));
  bind(btnStart, engine::Bind<&UITestFighterWindow::OnClickStartBattle>(this));
  bind(btnClose, engine::Bind<&UITestFighterWindow::OnClickClose>(this));
}

void UITestFighterWindow::OnDestroy() {
  if (leftDrop) leftDrop->onValueChanged.Remove(engine::Bind<&UITestFighterWindow::OnLeftDropDown>(this));
  if (rightDrop) rightDrop->onValueChanged.Remove(engine::Bind<&UITestFighterWindow::OnRightDropDown>(this));
  UIWindow::OnDestroy();
}

void UITestFighterWindow::OnInsertItem(int32_t id, bool left, int32_t index) {
  std::vector<engine::Ref<UITestFighterItem>>& side = Side(left);
  const engine::Ref<engine::RectTransform>& parent = left ? transLeftContent : transRightContent;
  // Counts this side only, so the two sides together can reach 60 rows.
  if (static_cast<int32_t>(side.size()) >= MAX_ROLE_LIMIT || !itemTemplate || !parent) return;
  engine::Object* copy =
      engine::Instantiate(itemTemplate->GetObject(), &parent->GetObject(), engine::KeepWorld::No);
  UITestFighterItem* row = copy ? copy->GetComponent<UITestFighterItem>() : nullptr;
  if (!row) return;
  // The template is kept inactive, so its copy has to be switched on.
  copy->SetActive(true);
  engine::Transform& transform = copy->GetTransform();
  transform.SetLocalPosition({0, 0, 0});
  transform.SetLocalRotation(engine::Quaternion::Identity());
  transform.SetLocalScale({1, 1, 1});
  // On a side of 4 rows, index 9 becomes 4, an append, and -1 becomes 0. The one value then serves
  // as child place, itemIndex and list position.
  const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(side.size())));
  transform.MoveToChildIndex(static_cast<int>(at));
  row->testFightWin = engine::Ref<UITestFighterWindow>(this);
  row->Init(id, left, static_cast<int32_t>(at));
  side.insert(side.begin() + static_cast<std::ptrdiff_t>(at), engine::Ref<UITestFighterItem>(row));
  // The rows behind the new one have moved: an insert at 1 among 3 rows turns the old 1 and 2 into
  // 2 and 3.
  Renumber(left);
  RefreshItemNum(left);
}

void UITestFighterWindow::OnRemoveItem(bool left, int32_t index) {
  std::vector<engine::Ref<UITestFighterItem>>& side = Side(left);
  // The side's remove button sends size - 1, which is -1 for an empty side and ends here.
  if (index < 0 || index >= static_cast<int32_t>(side.size())) return;
  if (UITestFighterItem* row = side[static_cast<size_t>(index)].Get()) {
    // The row's own button may have led here, with its handler still running, so the row is hidden
    // and parked, not destroyed.
    row->GetObject().SetActive(false);
    if (transPoolContent)
      row->GetTransform().SetParent(&transPoolContent->GetTransform(), engine::KeepWorld::No);
  }
  // Outside the check above, so an entry whose row is gone is dropped as well.
  side.erase(side.begin() + index);
  Renumber(left);
  RefreshItemNum(left);
}

void UITestFighterWindow::Renumber(bool left) {
  std::vector<engine::Ref<UITestFighterItem>>& side = Side(left);
  for (size_t i = 0; i < side.size(); ++i)
    if (UITestFighterItem* row = side[i].Get()) row->itemIndex = static_cast<int32_t>(i);
}

void UITestFighterWindow::RefreshItemNum(bool left) {
  const engine::Ref<engine::Text>& text = left ? txtLeftNum : txtRightNum;
  if (text) text->SetText(std::to_string(Side(left).size()));
}

void UITestFighterWindow::OnClickStartBattle() {
  // A bad id is logged and skipped without stopping the start: 10001, 20000, 50000 gives 10001 and
  // 50000. A side therefore counts as empty when none of its ids pass.
  const auto collect = [this](bool left) {
    std::vector<int32_t> ids;
    for (const engine::Ref<UITestFighterItem>& row : Side(left)) {
      if (!row) continue;
      if (CheckRoleId(row->roleId)) {
        ids.push_back(row->roleId);
      } else {
        Log::Error(std::string(left ? "错误：左方，无效id" : "错误：右方，无效id") +
                   std::to_string(row->roleId));
      }
    }
    return ids;
  };
  const std::vector<int32_t> leftIds = collect(true);
  const std::vector<int32_t> rightIds = collect(false);
  // Both checks come before any shared state changes, so a refused start leaves the window open
  // and its rows ready to edit.
  if (leftIds.empty()) {
    Toast("左方队伍为空");
    return;
  }
  if (rightIds.empty()) {
    Toast("右方队伍为空");
    return;
  }
  UIBattleLoadWindow* load = UI::instance ? UI::instance->GetWindow<UIBattleLoadWindow>() : nullptr;
  if (!load) return;
  // Raised only once the loading window is at hand, since in this method only the battle's
  // callback lowers it again; an earlier return would leave it set.
  BattleUtil::is_Test = true;
  DataFigherParam leftSide;
  leftSide.fighterName = "左方";
  leftSide.listId = leftIds;
  leftSide.fighterType = leftFighterType;
  leftSide.isLeft = true;
  DataFigherParam rightSide;
  rightSide.fighterName = "右方";
  rightSide.listId = rightIds;
  rightSide.fighterType = rightFighterType;
  rightSide.isLeft = false;
  BattleUtil::test_fighter_left = std::make_shared<Fighter>(leftSide);
  BattleUtil::test_fighter_right = std::make_shared<Fighter>(rightSide);
  load->ShowWindow(
      EEnterBattleType::Adventure, BattleUtil::test_fighter_left, BattleUtil::test_fighter_right,
      [](const BattleResult&) {
        // The result is not looked at, so any outcome leads back to the lobby. The callback
        // captures nothing and does not need this window to exist still.
        BattleUtil::is_Test = false;
        if (UI::instance)
          if (auto* lobby = UI::instance->GetWindow<UILobbyWindow>()) lobby->ShowWindow(ELobbyBtnType::Sail);
      },
      "", IntRows(), "");
  Hide();
}

}  // namespace tv
