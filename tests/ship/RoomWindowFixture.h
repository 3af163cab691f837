#pragma once
// The world of the crew assignment window tests: the ship record world (ShipFixture.h: its tables and
// crew) with the crew screens' classes, the ship, port and progression classes, the shipped UI root and
// templates, an atlas holding every sprite the window asks, and the port's buildings (PortFixture.h's
// Bank: two seats for tag 5; Bakery: three seats for tag 6). The ship stands at level 4: room list
// positions 1-3 at levels 3, 2, 2, positions 4-6 at level 1, 7-9 locked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShipFixture.h"
#include "crew/UIRoleTagPanel.h"
#include "engine/media/AudioManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectMath.h"
#include "port/PortManager.h"
#include "port/PortSave.h"
#include "port/RegisterTypes.h"
#include "progression/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "ship/UIFormationRoleItem.h"
#include "ship/UIFormationRoomTopPanel.h"
#include "ship/UIFormationRoomWindow.h"
#include "ship/UIPortBuildingDispatchTopPanel.h"
#include "tests/crew/CrewParts.h"
#include "tests/support/WindowListSupport.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"
#include "ui/UtilUI.h"

namespace ship_test {

class RoomWindowTest : public ShipTest {
 protected:
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);

  RoomWindowTest() {
    tv::ship::RegisterTypes();
    tv::port::RegisterTypes();
    tv::progression::RegisterTypes();
    // The crew screens' rows replaced the ship's: the ship's again, with a model the crew figure has.
    FillShipTables(*data.tables);
    std::string roles = "roleId\troleName\tlistLabel\tbasicAttackValue\tbasicHPValue\tquality\tmodelName\n";
    for (const char* row :
         {"10001\ta\t5|5\t100\t1000\t5", "10002\tb\t5\t90\t400\t4", "10003\tc\t6\t80\t800\t3",
          "10004\td\t6|7\t70\t700\t2", "10005\te\t7\t60\t600\t1", "10006\tf\t5|6\t50\t1005\t3"})
      roles += std::string(row) + "\tcaptain\n";
    world.Fill(data.tables->roleList, roles);
    world.Fill(data.tables->roleTagList,
               data_test::Table({"tagId\ttagName\ticon", "5\t力量\ttag5", "6\t智慧\ttag6", "7\t敏捷\ttag7"}));
    // clang-format off
    world.Fill(data.tables->portBuildingList, data_test::Table({
        "buildingId\ttype\tlevel\tname\tupgradeId\toutputType\toutputCycle\toutputCount\toutputMax\troleMax\troleType",
        "501\t5\t1\t银行1级\t0\t1\t60000\t1.5\t12\t2\t5",
        "401\t4\t1\t面包房1级\t0\t3\t60000\t1.5\t100\t3\t6"}));
    // clang-format on
    tv::PortSave::self.Load();
    screens.Boot();
    tv::UI::instance->dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] = Atlas();
    // No cue table is loaded here: each cue warns once, before the tests look at the log.
    for (const char* cue : {"ui_team_up", "ui_team_down", "ui_team_fast", "ui_common_number"})
      runtime().Service<engine::AudioManager>().PlaySound(cue);
    Cues();
    log().Clear();
  }

  // Owns the members, loads a new ship and raises it to level 4.
  void Start(std::initializer_list<int32_t> roleIds) {
    OwnAndLoad(roleIds);
    data.boat().SetBoatLevel(4, tv::ERefresh::Yes);
    ShipEvents();
    log().Clear();
  }
  // Back to the start of a table case: every member free and owned, the ship at level 4 and empty,
  // the buildings empty, no dialog open.
  void ResetWorld() {
    for (const auto& [id, building] : tv::FrameworkEntry::GetModule<tv::PortManager>()->m_buildingDic)
      building->RemoveAllRoles();
    data.boat().ClearAllRole();
    data.boat().RefreshBoatRoom();
    for (auto& [id, role] : data.roster().dicRoles) role.roleState.SetRoleState(tv::ERoleState::free);
    ShipEvents();
    log().Clear();
  }
  tv::DataBoatRoom* Room(int32_t position) { return data.boat().GetBoatRoom(position); }
  tv::UIFormationRoomWindow& Window() { return *tv::UI::instance->GetWindow<tv::UIFormationRoomWindow>(); }
  // Opens the window for the room at that list position.
  tv::UIFormationRoomWindow& OpenRoom(int32_t position, tv::UIFormationRoomWindow::BackCallBack back = {}) {
    tv::UIFormationRoomWindow& window = Window();
    window.ShowWindow(tv::ERoleDispatchType::Formation, std::move(back),
                      {data.boat().m_listDataBoatRooms[static_cast<size_t>(position)]});
    return window;
  }
  tv::UIFormationRoomWindow& OpenBuilding(tv::EPortBuilding type,
                                          tv::UIFormationRoomWindow::BackCallBack back = {}) {
    tv::UIFormationRoomWindow& window = Window();
    window.ShowWindow(tv::ERoleDispatchType::PortBuilding, std::move(back), {Building(type)});
    return window;
  }
  std::shared_ptr<tv::PortBuilding> Building(tv::EPortBuilding type) {
    return tv::FrameworkEntry::GetModule<tv::PortManager>()->m_buildingDic.at(static_cast<int32_t>(type));
  }
  tv::UIFormationRoomTopPanel& Header() { return *Window().uiFormationRoomTopPanel; }
  // The ids of the shown cells, in order.
  std::vector<int32_t> Cells() {
    std::vector<int32_t> ids;
    for (const auto& cell : Window().m_listRoleItems)
      if (cell && cell->GetObject().IsActiveSelf()) ids.push_back(cell->m_baseRole);
    return ids;
  }
  tv::UIFormationRoleItem& Cell(int32_t roleId) {
    for (const auto& cell : Window().m_listRoleItems)
      if (cell && cell->GetObject().IsActiveSelf() && cell->m_baseRole == roleId) return *cell;
    ADD_FAILURE() << "no cell for " << roleId;
    return *Window().m_listRoleItems.front();
  }
  // One case of a cell's tap from a fresh start: the set-up, the opening, the tap and the answer to the
  // dialog that must show (none: dialog ""); the window's cues of the tap.
  std::vector<std::string> TapCell(const std::function<void()>& setUp, const std::function<void()>& open,
                                   int32_t roleId, const std::string& dialog, bool confirm) {
    ResetWorld();
    setUp();
    ShipEvents();
    open();
    Cues();
    Cell(roleId).OnClickItem();
    std::vector<std::string> cues = Cues();
    EXPECT_EQ(Dialog(), dialog);
    if (!dialog.empty()) Answer(confirm);
    ShipEvents();
    return cues;
  }
  // The shown dialog's message, "" when none is open.
  std::string Dialog() {
    tv::UIAlertWindow* alert = tv::UI::instance->FindWindow<tv::UIAlertWindow>();
    return alert && alert->IsVisible() ? alert->txtMsg->GetText() : "";
  }
  // Answers the open dialog and lets it close (its action runs after).
  void Answer(bool confirm) {
    tv::UIAlertWindow* alert = tv::UI::instance->FindWindow<tv::UIAlertWindow>();
    ASSERT_TRUE(alert && alert->IsVisible());
    confirm ? alert->OnClickConfirm() : alert->OnClickCancel();
    Frames(10);
  }
  // The texts of the toasts shown so far.
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    if (tv::UILitAlertWindow* toast = tv::UI::instance->FindWindow<tv::UILitAlertWindow>())
      for (const auto& item : toast->listItemPool)
        if (item && item->isUse) texts.push_back(item->txtTip->GetText());
    return texts;
  }
  // The window's audio cues played since the last look (the power toast's own count cue left out).
  std::vector<std::string> Cues() {
    engine::AudioManager& audio = runtime().Service<engine::AudioManager>();
    std::vector<std::string> cues;
    for (const engine::AudioRecord& record : audio.Records())
      if (record.call == engine::AudioCall::PlaySound && record.cue.starts_with("ui_team"))
        cues.push_back(record.cue);
    audio.ClearRecords();
    return cues;
  }
  // The screen point of the centre of the object's graphic.
  static engine::Vector2 ScreenOf(const engine::Object& object) {
    const auto* graphic = object.GetComponent<engine::Graphic>();
    const engine::Canvas* canvas =
        graphic && graphic->GetCanvas() ? graphic->GetCanvas()->RootCanvas() : nullptr;
    if (!canvas) {
      ADD_FAILURE() << object.Name() << " has no graphic in a canvas";
      return {};
    }
    const engine::Projector* projector =
        canvas->GetRenderMode() == engine::RenderMode::Overlay ? nullptr : canvas->WorldCamera();
    return engine::RectMath::WorldToScreenPoint(
        projector, tv::UtilUI::GetUICenterWorldPosition(*graphic->GetRectTransform()));
  }
  // A finger pressed at from, moved to to over a few frames and lifted there.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::InputInjector input(runtime());
    input.Press(0, from);
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
      input.Move(0, from + (to - from) * (static_cast<float>(step) / 4));
      Frames(1);
    }
    input.Release(0);
    Frames(2);
  }
  tv::UIFormationRoomRoleItem& Seat(int32_t roomPos) {
    return *Header().uIFormationRoomRoles->uIFormationRoomRoleItems[static_cast<size_t>(roomPos)];
  }
  // The seated ids by position 0 to 2 of the room (0: empty).
  std::vector<int32_t> Seats(int32_t position) {
    std::vector<int32_t> ids;
    for (int32_t pos = 0; pos < 3; ++pos) {
      const tv::DataBoatRoomRole* seat = Room(position)->GetDataBoatRoomRoleByPos(pos);
      ids.push_back(seat ? seat->roleId : 0);
    }
    return ids;
  }
  static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : "";
  }
  // A crew member put in that state by hand (no event).
  void SetState(int32_t roleId, tv::ERoleState state) { Member(roleId).roleState.SetRoleState(state); }

  static std::shared_ptr<engine::SpriteAtlas> Atlas() {
    return testing_support::MakeCommonAtlas(
        {"icon_captain_1", "universal_img_role_category_bottom01", "universal_img_role_category_bottom02",
         "tag5", "tag6", "tag7", "universal_img_role01", "universal_img_role02", "universal_img_role03",
         "universal_img_role04", "universal_img_role05", "universal_img_label02", "universal_img_label03",
         "universal_img_label04", "universal_img_label05"});
  }
};

}  // namespace ship_test
