/*
 * Fills the room header from one ship room and answers who suits that room. ShowPanel turns the
 * given room into a list index, and from then on m_iIndex decides: RefreshDetailInfo reads the
 * room again by that index and hands it to the seats, tag, pictures and skill panel. The arrows
 * move the index and ask the window to refresh, which in formation mode comes back to
 * RefreshDetailInfo before the crew cells are redrawn. captainRecommend is worked out in that
 * refresh, so IsRecommend depends on it having run for the room shown.
 */
#include "ship/UIFormationRoomTopPanel.h"

#include <utility>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigRole.h"
#include "data/ConfigTables.h"
#include "data/MulLoader.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/ResLoader.h"
#include "framework/ShipEventArgs.h"
#include "framework/UtilityText.h"
#include "ship/BoatManager.h"
#include "ship/DataBoatRoom.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationRoomWindow.h"
#include "ship/UIPowerChangeWindow.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UIFormationRoomTopPanel::Fields() {
  using P = UIFormationRoomTopPanel;
  return engine::FieldsOf<P>()
      .Field("txtRoomName", &P::txtRoomName)
      .Field("txtRoleCount", &P::txtRoleCount)
      .Field("uiRoomTag", &P::uiRoomTag)
      .Field("uIFormationRoomRoles", &P::uIFormationRoomRoles)
      .Field("uiPowerPanel", &P::uiPowerPanel)
      .Field("uiAttributeTips", &P::uiAttributeTips)
      .Field("uIAttributeItem", &P::uIAttributeItem)
      .Field("txtCondition", &P::txtCondition)
      .Field("btnLeft", &P::btnLeft)
      .Field("btnRight", &P::btnRight)
      .Field("imgRoomBg", &P::imgRoomBg)
      .Field("imgRoomThing", &P::imgRoomThing);
}

void UIFormationRoomTopPanel::Awake() {
  if (engine::Button* left = btnLeft.Get())
    left->onClick.Add(engine::Bind<&UIFormationRoomTopPanel::OnClickLeft>(this));
  if (engine::Button* right = btnRight.Get())
    right->onClick.Add(engine::Bind<&UIFormationRoomTopPanel::OnClickRight>(this));
  if (EventComponent* bus = EventComponent::instance)
    bus->Subscribe(PowerChangeEventArgs::EventId, engine::Bind<&UIFormationRoomTopPanel::OnPowerChange>(this),
                   true);
}

// The binding must name the same method and object as the one in Awake; otherwise the bus would
// keep a handler for a destroyed panel.
void UIFormationRoomTopPanel::OnDestroy() {
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(PowerChangeEventArgs::EventId,
                     engine::Bind<&UIFormationRoomTopPanel::OnPowerChange>(this));
}

void UIFormationRoomTopPanel::ShowPanel(std::shared_ptr<DataBoatRoom> room) {
  GetObject().SetActive(true);
  // m_bInit is true while the panel is still unbound. It is cleared before InitPanel, so binding
  // is tried once.
  if (m_bInit) {
    m_bInit = false;
    InitPanel();
  }
  currentDataRoom = std::move(room);
  const DataCenterBoat* ship = records::Boat();
  // A missing ship, a null room and a negative index all end as 0, so the next refresh shows the
  // first room.
  m_iIndex = ship && currentDataRoom ? ship->GetRoomIndex(*currentDataRoom) : 0;
  if (m_iIndex < 0) m_iIndex = 0;
}

// The window receives the same seats in the same order, so an index into its roleItems matches one
// into the header's list.
void UIFormationRoomTopPanel::InitPanel() {
  UIFormationRoomWindow* window = GetObject().FindComponentAbove<UIFormationRoomWindow>();
  win = window;
  if (!window) return;
  if (UIFormationRoomRoles* roles = uIFormationRoomRoles.Get()) {
    roles->Init(*window);
    window->roleItems = roles->uIFormationRoomRoleItems;
  }
}

void UIFormationRoomTopPanel::HidePanel() {
  GetObject().SetActive(false);
}

// An index outside the ship's room list, or an empty entry in it, ends the refresh early.
void UIFormationRoomTopPanel::RefreshDetailInfo() {
  const DataCenterBoat* ship = records::Boat();
  if (!ship || m_iIndex < 0 || static_cast<size_t>(m_iIndex) >= ship->m_listDataBoatRooms.size()) return;
  // This must come before the calls below: GetRoomName, RefreshTag, RefreshAttribute and their
  // like take no room and read currentDataRoom instead.
  currentDataRoom = ship->m_listDataBoatRooms[static_cast<size_t>(m_iIndex)];
  if (!currentDataRoom) return;
  CrewUi::SetText(txtRoomName, GetRoomName());
  CrewUi::SetText(txtRoleCount, GetRoleCount());
  RefreshTag();
  if (UIFormationRoomRoles* roles = uIFormationRoomRoles.Get()) {
    roles->InitPanel(currentDataRoom);
    roles->RefreshShow();
  }
  if (engine::Image* background = imgRoomBg.Get(); background && BoatManager::instance)
    background->SetSprite(BoatManager::instance->GetSprite(currentDataRoom->GetRoomPath()));
  if (engine::Image* thing = imgRoomThing.Get()) {
    thing->SetSprite(ResLoader::LoadSprite(currentDataRoom->GetRoomThingPath()));
    // The size is taken from the picture, so this follows SetSprite.
    thing->FitNativeSize();
    // The room's offset is scaled by 100: 1.5 along an axis becomes 150 in local units.
    thing->GetTransform().SetLocalPosition(currentDataRoom->GetRoomThingPos() * 100.0f);
  }
  RefreshAttribute();
  RefreshCaptainRecommend();
  if (UIPowerPanel* power = uiPowerPanel.Get()) power->RefreshShow();
  RefreshBtns();
}

// Index 0 looks up captain_room_name and index 3 looks up boat_room_name3; at level 2 the text
// found is followed by " Lv.2".
std::string UIFormationRoomTopPanel::GetRoomName() const {
  if (!currentDataRoom) return "";
  const std::string key =
      m_iIndex == 0 ? std::string("captain_room_name") : "boat_room_name" + std::to_string(m_iIndex);
  const std::string name = MulLoader::instance ? MulLoader::instance->GetTextValue(key) : std::string();
  return name + " Lv." + std::to_string(currentDataRoom->level);
}

// With 3 of 4 seats taken the result reads 3/4 with the 3 coloured; with 4 of 4 the colour is left
// out.
std::string UIFormationRoomTopPanel::GetRoleCount() const {
  if (!currentDataRoom) return "";
  const auto seated = static_cast<int32_t>(currentDataRoom->GetRoomRoles().size());
  const int32_t seats = currentDataRoom->GetMaxRoleCount();
  return Utility::Text::Format(seated < seats ? "<color=#f5414c>{0}</color>/{1}" : "{0}/{1}", seated, seats);
}

std::optional<int32_t> UIFormationRoomTopPanel::RoomTag(int32_t roomLevel) const {
  if (!currentDataRoom || currentDataRoom->IsCaptainRoom()) return std::nullopt;
  const auto row = currentDataRoom->GetBoatRoomSkillConfig();
  const auto tags = row ? row->GetRoleType(roomLevel) : std::nullopt;
  if (!tags || tags->empty()) return std::nullopt;
  return tags->front();
}

void UIFormationRoomTopPanel::RefreshTag() {
  const std::optional<int32_t> tag = currentDataRoom ? RoomTag(currentDataRoom->level) : std::nullopt;
  CrewUi::SetActive(uiRoomTag, tag.has_value());
  if (UIRoomTag* icon = uiRoomTag.Get(); icon && tag) icon->RefreshShow(*tag, true);
}

void UIFormationRoomTopPanel::RefreshAttribute() {
  if (!currentDataRoom) return;
  // The captain room is handled like a room without a skill row: the tips hide and the attribute
  // item gets an empty effect list.
  const auto row = currentDataRoom->IsCaptainRoom() ? nullptr : currentDataRoom->GetBoatRoomSkillConfig();
  // A room without its skill row has no requirement to show.
  CrewUi::SetActive(uiAttributeTips, row != nullptr);
  if (UIRoomAttributeItem* attribute = uIAttributeItem.Get())
    attribute->RefreshShow(*currentDataRoom, row ? row->effect : IntArray{});
  if (row) RefreshTips();
}

// The two halves are coloured separately. A level 3 room with one matching member shows the level
// in kEnoughColor and the tag in kShortColor, ending in (1/2). The text itself spells out "Lv.2"
// and "* 2", so a change to kRequiredRoomLevel or kRequiredTagCount has to be made in the string
// as well.
void UIFormationRoomTopPanel::RefreshTips() {
  if (!currentDataRoom) return;
  const std::optional<int32_t> tag = RoomTag(currentDataRoom->level);
  const int32_t count = tag ? currentDataRoom->GetRoleCountByTag(*tag) : 0;
  const ConfigTables* tables = ConfigTables::Current();
  const auto tagRow = tag && tables ? tables->roleTagList.GetConfigRoleTag(*tag) : nullptr;
  CrewUi::SetText(
      txtCondition,
      Utility::Text::Format("激活要求: <color=#{0}>船舱Lv.2</color> <color=#{1}>, {2} * 2({3}/{4})</color>",
                            currentDataRoom->level < kRequiredRoomLevel ? kShortColor : kEnoughColor,
                            count < kRequiredTagCount ? kShortColor : kEnoughColor,
                            tagRow ? tagRow->GetTagName() : std::string(), count, kRequiredTagCount));
}

// The value falls back to 0 for other rooms or without a roster, which also clears the choice made
// for a captain room shown earlier.
void UIFormationRoomTopPanel::RefreshCaptainRecommend() {
  const DataCenterRole* roster = records::Roster();
  captainRecommend = currentDataRoom && currentDataRoom->IsCaptainRoom() && roster
                         ? roster->GetFreeTopPowerWithCpatainSkill()
                         : 0;
}

// Each arrow hides at its end of the range, 0 or 9, and the click handlers hold the index within
// the same bounds.
void UIFormationRoomTopPanel::RefreshBtns() {
  CrewUi::SetActive(btnLeft, m_iIndex != 0);
  CrewUi::SetActive(btnRight, m_iIndex != kLastRoomIndex);
}

void UIFormationRoomTopPanel::OnClickLeft() {
  if (m_iIndex > 0) --m_iIndex;
  if (UIFormationRoomWindow* window = win.Get()) window->RefreshShow();
}

void UIFormationRoomTopPanel::OnClickRight() {
  if (m_iIndex < kLastRoomIndex) ++m_iIndex;
  if (UIFormationRoomWindow* window = win.Get()) window->RefreshShow();
}

void UIFormationRoomTopPanel::OnPowerChange(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  if (!GetObject().IsActiveInTree()) return;
  // The type is checked before anything is redrawn, so an event with other arguments has no
  // effect.
  const auto* change = dynamic_cast<const PowerChangeEventArgs*>(e.get());
  if (!change) return;
  if (UIPowerPanel* power = uiPowerPanel.Get()) power->RefreshShow();
  if (UI::instance)
    if (UIPowerChangeWindow* toast = UI::instance->GetWindow<UIPowerChangeWindow>())
      toast->ShowWindow(change->originPower, change->currentPower);
}

// The captain room compares against the one id found at the last refresh. Elsewhere all four
// conditions must hold: with a roster average of 500, a free member with power 500 and a matching
// tag is recommended in a level 2 room but not in a level 1 room.
bool UIFormationRoomTopPanel::IsRecommend(const BaseRole& role) const {
  if (!currentDataRoom) return false;
  if (currentDataRoom->IsCaptainRoom()) return role.Id == captainRecommend;
  const DataCenterRole* roster = records::Roster();
  return currentDataRoom->level > 1 && role.roleState.IsInState(ERoleState::free) && roster &&
         role.GetPower() >= roster->GetAveragePower() && currentDataRoom->IsMatchTag(role);
}

std::vector<BaseRole*> UIFormationRoomTopPanel::GetSortedRoles(std::vector<BaseRole*> roles,
                                                               ERoleSortType sortType) {
  return DataCenterRole::GetSortedRoles(std::move(roles), sortType);
}

std::vector<BaseRole*> UIFormationRoomTopPanel::GetAvailableRoles() {
  const DataCenterRole* roster = records::Roster();
  return roster ? roster->GetFreeRoles(0) : std::vector<BaseRole*>{};
}

void UIFormationRoomTopPanel::FastFormation() {
  if (currentDataRoom) currentDataRoom->QuickAddRole();
}

}  // namespace tv
