#pragma once
// The crew assignment window: it seats crew in one ship room (Formation) or dispatches them to one port
// building (PortBuilding). The header shows the target (the room header or the building header), below
// it the player's crew, all or only the available ones, sorted by the drop-down. Crew cells are tapped
// or dragged onto a seat or slot; seated figures are dragged to another seat or off the room; the quick
// button fills the target; confirm and close run the back callback (when there is one) and hide.
//
// The filter "all" keeps the crew it showed and only re-sorts them on a change, "available" reloads
// them on every change event. Every opening resets the filter to "all" and the sort to the target's
// default (Capacity for a room, Level for a building). The change handlers live from an opening (or the
// return from the ship upgrade window) to the next Hide.
//
// Template fields (besides UIWindow's): uIFormationRoleItem (the cell copied for the list),
// uiFormationRoomTopPanel, uIPortBuildingDispatchTopPanel, roleContent, scroll, uiboatRoleDrag, dropDown,
// dragParent, allSelect, availableSelect, txtAll, txtAvailable, empty, btnAll, btnAvailable, btnQuick,
// btnConfirm, btnClose (paths).
#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crew/RoleSortCamparator.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "port/UIPortBuildingDispathRole.h"
#include "ship/UIFormationRoomRoleItem.h"
#include "ui/UIWindow.h"

namespace tv {

enum class ERoleDispatchType : int32_t { Formation = 0, PortBuilding = 1 };

class BaseRole;
class BoatRoleDragHandler;
class UIFormationRoleItem;
class UIFormationRoomTopPanel;
class UIPortBuildingDispatchTopPanel;

class UIFormationRoomWindow : public UIWindow {
 public:
  TV_CLASS(UIFormationRoomWindow, UIWindow);
  static engine::FieldList Fields();

  using BackCallBack = std::function<void()>;  // empty: none
  // parameters[0]: the std::shared_ptr<DataBoatRoom> (Formation) or std::shared_ptr<PortBuilding>
  // (PortBuilding) to assign crew to.
  using Parameters = std::vector<std::any>;

  static constexpr int32_t kSelectAll = 1;
  static constexpr int32_t kSelectAvailable = 2;
  static constexpr const char* kSelectedColor = "6D2D0D";
  static constexpr const char* kUnselectedColor = "3B1A0C";
  static constexpr const char* kFastCue = "ui_team_fast";
  static constexpr const char* kTooFastText = "操作过于频繁，请稍后再试";

  // Opens the window for the target; backCallBack runs on confirm and close.
  void ShowWindow(ERoleDispatchType disPatchType, BackCallBack backCallBack, Parameters parameters);
  void ShowTopPanel(const Parameters& parameters);
  void InitSortType();
  // The header, then the list sorted and drawn.
  void RefreshShow();
  void ResortedRoles();
  void RefreshRolePanel();
  void OnClickAll();
  void OnClickAvailable();
  void ShowAll();
  void ShowAvailable();
  void OnDropDownChange(int32_t index);
  void OnClickQuickFormate();
  void OnClickConfirm();
  void OnClickClose();
  // Shows the drag image of the member and starts it.
  void GetDragRole(int32_t roleId);
  // Takes the dragged crew image away (it is released).
  virtual void RemoveDragRole();
  void BoatInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void PortRoleChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  ERoleDispatchType GetDispathType() const { return roleDispathType; }
  // A locked seat's way to the ship upgrade: this window hides, the shipyard opens and its back action
  // brings this window back (ReturnFromBoatUpgrade).
  void OpenBoatUpgrade();
  void ReturnFromBoatUpgrade();
  // The base hide, then the change handlers go.
  void Hide() override;

  // The members whose cells the list shows, in display order (ids: the roster's records are replaced
  // at a reload); the owned ones among them.
  std::vector<BaseRole*> SelectedRoles() const;

  // The confirm dialog (title "提示") whose confirmation runs the action once it has hidden; a cancel does
  // nothing.
  static void Confirm(const std::string& message, std::function<void()> action);
  // Every interface object the raycaster of the window's layer hits at the screen point.
  static std::vector<engine::PointerHit> GetOverUI(const UIWindow& window, engine::Vector2 screen);
  // The first item (list order) whose own object is among the hits.
  template <class Item>
  static Item* FirstHit(const std::vector<engine::Ref<Item>>& items,
                        const std::vector<engine::PointerHit>& hits) {
    for (const engine::Ref<Item>& item : items) {
      Item* receiver = item.Get();
      if (!receiver) continue;
      const engine::Object* object = &receiver->GetObject();
      if (std::ranges::any_of(hits,
                              [object](const engine::PointerHit& hit) { return hit.object.Get() == object; }))
        return receiver;
    }
    return nullptr;
  }

  // --- template
  engine::Ref<UIFormationRoleItem> uIFormationRoleItem;
  engine::Ref<UIFormationRoomTopPanel> uiFormationRoomTopPanel;
  engine::Ref<UIPortBuildingDispatchTopPanel> uIPortBuildingDispatchTopPanel;
  engine::Ref<engine::Transform> roleContent;
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<BoatRoleDragHandler> uiboatRoleDrag;
  engine::Ref<engine::Dropdown> dropDown;
  engine::Ref<engine::RectTransform> dragParent;
  engine::Ref<engine::Object> allSelect;
  engine::Ref<engine::Object> availableSelect;
  engine::Ref<engine::Text> txtAll;
  engine::Ref<engine::Text> txtAvailable;
  engine::Ref<engine::Object> empty;
  engine::Ref<engine::Button> btnAll;
  engine::Ref<engine::Button> btnAvailable;
  engine::Ref<engine::Button> btnQuick;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnClose;
  // --- state
  std::vector<engine::Ref<UIFormationRoleItem>> m_listRoleItems;
  std::vector<int32_t> m_listSelectRoles;
  ERoleDispatchType roleDispathType = ERoleDispatchType::Formation;
  ERoleSortType mRoleSortType = ERoleSortType::Capacity;
  int32_t selectType = kSelectAll;
  BackCallBack backCallBack;
  int32_t m_fLastClickTime = 0;
  float m_fInterval = 1.0f;
  // The room header's seat items and the building header's crew slots: the receivers of a drop, in
  // array order.
  std::vector<engine::Ref<UIFormationRoomRoleItem>> roleItems;
  std::vector<engine::Ref<UIPortBuildingDispathRole>> buildingRoleItems;

 protected:
  void Awake() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void SetSelectedRoles(const std::vector<BaseRole*>& roles);
  // The tab look: the chosen tab's label lit and its mark shown.
  void ShowTabs(bool all);
};

}  // namespace tv
