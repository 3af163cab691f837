#pragma once
// The room header of the crew assignment window: one ship room's name and level, seated count, tag,
// seats, pictures, room skill with its activation requirement, and the ship's power, with arrows to
// browse all ten rooms (locked ones too). The room is read again from the live ship record by its list
// position at every refresh. It listens for power changes from its creation to its destruction and
// acts on them only while shown.
//
// Template fields: txtRoomName, txtRoleCount, uiRoomTag, uIFormationRoomRoles, uiPowerPanel,
// uiAttributeTips, uIAttributeItem, txtCondition, btnLeft, btnRight, imgRoomBg, imgRoomThing (paths).
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crew/RoleSortCamparator.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ship/UIFormationRoomRoles.h"
#include "ship/UIPowerPanel.h"
#include "ship/UIRoomAttributeItem.h"
#include "ui/UIRoomTag.h"

namespace tv {

class BaseRole;
class DataBoatRoom;
class UIFormationRoomWindow;

class UIFormationRoomTopPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIFormationRoomTopPanel, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr int32_t kLastRoomIndex = 9;
  static constexpr int32_t kRequiredRoomLevel = 2;
  static constexpr int32_t kRequiredTagCount = 2;
  static constexpr const char* kShortColor = "83827D";
  static constexpr const char* kEnoughColor = "edaf46";

  // Shows the header for the room (the first showing binds it to its window and the seats to it).
  void ShowPanel(std::shared_ptr<DataBoatRoom> room);
  void HidePanel();
  void InitPanel();
  // Everything from the room at m_iIndex of the live ship record.
  void RefreshDetailInfo();
  // The localised room name, then " Lv." and the room level; a missing text leaves the name part empty.
  std::string GetRoomName() const;
  std::string GetRoleCount() const;
  void RefreshTag();
  void RefreshAttribute();
  void RefreshTips();
  void RefreshCaptainRecommend();
  void RefreshBtns();
  void OnClickLeft();
  void OnClickRight();
  void OnPowerChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  // --- what the crew cells and the window ask
  bool IsRoleMatch(const BaseRole& /*role*/) const { return true; }
  bool IsRecommend(const BaseRole& role) const;
  static std::vector<BaseRole*> GetSortedRoles(std::vector<BaseRole*> roles, ERoleSortType sortType);
  static std::vector<BaseRole*> GetAvailableRoles();
  int32_t GetCaptainRecommend() const { return captainRecommend; }
  const std::shared_ptr<DataBoatRoom>& GetCurrentBoatRoom() const { return currentDataRoom; }
  void FastFormation();
  // The first tag the room skill row asks at that room level; none for the captain room or a room
  // without a row.
  std::optional<int32_t> RoomTag(int32_t roomLevel) const;

  engine::Ref<engine::Text> txtRoomName;
  engine::Ref<engine::Text> txtRoleCount;
  engine::Ref<UIRoomTag> uiRoomTag;
  engine::Ref<UIFormationRoomRoles> uIFormationRoomRoles;
  engine::Ref<UIPowerPanel> uiPowerPanel;
  engine::Ref<engine::Object> uiAttributeTips;
  engine::Ref<UIRoomAttributeItem> uIAttributeItem;
  engine::Ref<engine::Text> txtCondition;
  engine::Ref<engine::Button> btnLeft;
  engine::Ref<engine::Button> btnRight;
  engine::Ref<engine::Image> imgRoomBg;
  engine::Ref<engine::Image> imgRoomThing;
  // --- state
  std::shared_ptr<DataBoatRoom> currentDataRoom;
  engine::Ref<UIFormationRoomWindow> win;
  int32_t m_iIndex = 0;
  int32_t captainRecommend = 0;
  bool m_bInit = true;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tv
