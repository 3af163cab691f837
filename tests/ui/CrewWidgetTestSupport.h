#pragma once
// The world of the crew, player and function widget tests: the window-manager fixture's UI root, a
// Common_Normal atlas holding the sprites the fixture rows name, an event bus, a data centre, the
// widgets registered, and the tables written inline:
//   prop 1 (gold), 1003 (experience), 20005 (a fragment), 6001 (a head frame), 7 (quality 0);
//   role 10005 (quality 4, tags 1 and 2) and 10001 (quality 2, tags 1 and 2), skill 1001 (iconName
//   "skill_strike"); role_tag 1-4 with their icons; user_level 1 (exp 100) and 2 (exp 0);
//   boat_room_skill room 2 with the tags 3|4; function Shop (16) with a condition and its notice.
// Windows the widgets open come from tests/fixtures/crew-widgets (UseWidgetWindows); the toast window
// from the shipped assets (UseShippedAssets).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "WindowTestSupport.h"
#include "crew/RegisterTypes.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "data/RegisterTypes.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "lobby/RegisterTypes.h"
#include "lobby/UITopBanner.h"
#include "platform/RegisterTypes.h"
#include "progression/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "ui/RegisterCrewWidgetTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/UILitAlertWindow.h"

namespace ui_window_tests {

// The crew widgets' part: the windows part with the data, popup, crew widget and the showing folders' classes
// registered, and the tables below filled (a table set of the part's own).
class CrewWidgets {
 public:
  explicit CrewWidgets(TestWorld& world) : windows(AddWindows(world)), world_(world) {
    tv::data::RegisterTypes();
    tv::ui::RegisterPopupTypes();
    tv::ui::RegisterCrewWidgetTypes();
    // The widgets and windows of the crew, ship, lobby, unlock and profile folders these tests show.
    tv::crew::RegisterTypes();
    tv::ship::RegisterTypes();
    tv::lobby::RegisterTypes();
    tv::progression::RegisterTypes();
    tv::platform::RegisterTypes();
    FillTables();
  }

  // The UI root, the atlas, the event bus and the data centre; the log cleared.
  void BootWorld() {
    windows.Boot({1080, 1920}, 1920.0f);
    ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] =
        MakeAtlas({"icon_gold", "icon_exp", "frame_gold", "icon_cat05_1", "icon_cat01_1", "skill_strike",
                   "universal_img_role_category01", "universal_img_role_category02",
                   "universal_img_role_category03", "universal_img_role_category04",
                   "universal_img_role_category_bottom01", "universal_img_role_category_bottom02",
                   "player_img_avatar_frame", "player_img_avatar_male", "player_img_avatar_female"});
    world_.runtime().CreateObject("Event")->AddComponent<tv::EventComponent>();
    dataCenter = world_.runtime().CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
    world_.log().Clear();
  }
  void UseWidgetWindows() {
    world_.runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "tests" / "fixtures" / "crew-widgets");
  }
  void UseShippedAssets() { world_.runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "assets"); }

  void FillTables() {
    world_.Fill(tables.propList, TableText({"propId\tpropName\tpropDes\tquality\tgetJumpId\ticon\tuseState",
                                            "1\t金币\t\t1\t\ticon_gold\t0", "1003\t经验\t\t2\t\ticon_exp\t0",
                                            "20005\t碎片\t\t4\t\ticon_fragment\t0",
                                            "6001\t金框\t\t3\t\tframe_gold\t0", "7\t杂物\t\t0\t\ticon7\t0"}));
    world_.Fill(tables.roleList,
               TableText({"roleId\troleName\tlistLabel\tlistSkill\tquality\tmodelName",
                          "10005\t大副猫\t1|2\t1001\t4\tcat05", "10001\t胡须猫\t1|2\t1001\t2\tcat01"}));
    world_.Fill(tables.skillList, TableText({"skillId\tskillName\ticonName\tmaxLevel\tcondition",
                                             "1001\t猛击\tskill_strike\t3\t0"}));
    world_.Fill(
        tables.roleTagList,
        TableText({"tagId\ttagName\tshowColor\ticon", "1\t战士\t1\tuniversal_img_role_category01",
                   "2\t射手\t2\tuniversal_img_role_category02", "3\t航海士\t3\tuniversal_img_role_category03",
                   "4\t厨师\t4\tuniversal_img_role_category04"}));
    world_.Fill(tables.userLevelList,
               TableText({"level\texp\troleLevel\tpropNumLimit", "1\t100\t20\t", "2\t0\t20\t"}));
    world_.Fill(tables.boatRoomSkillList, TableText({"roomId\troleType\teffect", "2\t3|4\t1,10"}));
    world_.Fill(tables.functionList, TableText({"function_id\tunlock_condition\tlocked_notice",
                                                "16\t24,3\t船长等级达到3级后解锁", "3\t0\t"}));
  }

  // A rectangle under the normal layer's canvas (or the parent), active.
  engine::Object* MakeUI(const std::string& name, engine::Object* parent = nullptr) {
    if (!parent) parent = &ui().GetNormalCanvas()->GetObject();
    return engine::CreateUIObject(world_.runtime(), name, parent);
  }
  engine::Image* MakeImage(const std::string& name, engine::Object* parent) {
    return MakeUI(name, parent)->AddComponent<engine::Image>();
  }

  tv::DataCenterUser& user() { return *dataCenter->m_dataCenterUser; }

  Windows& windows;
  tv::ConfigTables tables;
  tv::DataCenter* dataCenter = nullptr;

 private:
  TestWorld& world_;
};
inline CrewWidgets& AddCrewWidgets(TestWorld& world) {
  return world.Add<CrewWidgets>();
}

class CrewWidgetTest : public testing_support::WorldTest {
 protected:
  Windows& windows = AddWindows(world);
  CrewWidgets& widgets = AddCrewWidgets(world);
};

}  // namespace ui_window_tests
