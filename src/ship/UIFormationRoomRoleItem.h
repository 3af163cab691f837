#pragma once
// One seat of the crew assignment window's room header. Its template gives its roomPos; the header's
// seat array holds it at that index. It shows the seated figure with the crew's tags, or the add sign
// with, on a locked position, the ship level that unlocks it. It seats a crew cell's dragged image
// dropped on it (after a confirmation when the crew is busy elsewhere), swaps or moves a seated figure
// dragged onto it, and unseats its own figure when tapped or dragged off the seats.
//
// Template fields: roomPos, uiRoomRole, panelRole, panelAdd, panelUnlockTips, txtUnlockTips, btnAdd,
// customButton, uiFormationRoleDrag, uIRoleTagPanel (paths). The add sign's button calls OnClickAdd,
// the figure's customButton OnClickRole.
#include <cstdint>
#include <memory>
#include <optional>

#include "crew/UIRoleTagPanel.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ship/DataBoatFormation.h"
#include "ship/UIFormationRoleDrag.h"
#include "ui/CustomButton.h"

namespace tv {

class BaseRole;
class DataBoatRoom;
class UIFormationRoomWindow;

class UIFormationRoomRoleItem : public engine::Behaviour {
 public:
  TV_CLASS(UIFormationRoomRoleItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kUpCue = "ui_team_up";
  static constexpr const char* kDownCue = "ui_team_down";

  // The window this seat serves; the drag handle learns the seat's roomPos.
  void InitShow(UIFormationRoomWindow& window);
  // Shown only for a seat the room has at the ship's top level (the captain room: position 1 only).
  void RefreshShow(std::shared_ptr<DataBoatRoom> room);
  // The add sign: an unlocked position takes the strongest free crew member; a locked one leads to the
  // ship upgrade when that feature is open.
  void OnClickAdd();
  // A tap on the seated figure unseats it.
  void OnClickRole();
  // A crew cell's dragged image released over this seat.
  virtual void OnClickItem(int32_t roleId);
  // Seats the member on this position, unseating the occupant first; nothing on a locked position.
  void AddRole(const BaseRole& role);
  // The seat record of a figure dragged onto this seat: swap with an occupant, or move here.
  void ChangeRoomPos(const std::optional<DataBoatRoomRole>& record);
  // The figure dragged off the seats.
  void RemoveRole();
  const std::optional<DataBoatRoomRole>& GetRoomRole() const { return roomRole; }

  int32_t roomPos = 0;
  engine::Ref<engine::UiSkeleton> uiRoomRole;
  engine::Ref<engine::Object> panelRole;
  engine::Ref<engine::Object> panelAdd;
  engine::Ref<engine::Object> panelUnlockTips;
  engine::Ref<engine::Text> txtUnlockTips;
  engine::Ref<engine::Button> btnAdd;
  engine::Ref<CustomButton> customButton;
  engine::Ref<UIFormationRoleDrag> uiFormationRoleDrag;
  engine::Ref<UIRoleTagPanel> uIRoleTagPanel;
  // --- state
  std::shared_ptr<DataBoatRoom> dataBoatRoom;
  std::optional<DataBoatRoomRole> roomRole;
  engine::Ref<UIFormationRoomWindow> uiformationWinodw;

 protected:
  void Awake() override;

 private:
  void PlayCue(const char* cue);
};

}  // namespace tv
