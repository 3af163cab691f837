#pragma once
// The parts of a test world that the crew folder offers (TestWorld.h says how parts compose):
//   AddCrew         the player data with the crew tables of tests/fixtures/crew loaded into a fresh table
//                   set (PlayerData::tables), a recorder of the crew and power events, the user at level 1
//                   (Crew)
//   AddCrewScreens  the crew with the UI classes and the crew screens registered and the screen rows below
//                   over the crew tables; Boot brings up the shipped UI root (CrewScreens)
//
// Crew tables: crew 10001 (quality 4, tags 5 and 6, skills 1001 active, 1003 bond "1;10002,10003", 1002
// passive), 10002 (quality 2, tag 5), 10003 (quality 3, tag 5), 10004 (tag 6, skill 1004 "3;5,2"); stars 1-5
// (growupAttribute 100/120/133/150/200, skillPoint 1/1/1/2/2, needProp "10,30;1,5000"); levels 1-30 at
// "1,100"; captain caps 1->20, 2->20, 3->30; skills with maxLevel 3 and fightingCapacity "1,10;2,20"; tags 5
// and 6; monster 50001; crew sets 501 (10001-10003) and 502; items 10, 10000 (a head) and the fragments
// 20001-20004; ship level 1 with three seats in every room.
//
// Screen rows: crew 10001 (quality 4, skills 1001, bond 1003 "1;10002,10003", 1002), 10002 (2), 10003 (3),
// 10004 (1), 10005 (4), 10006 (3), 10007 (2, tall skill description), 10008 (1); items 1 (gold), 2 (a
// quality-5 item), 10 and the fragments 20001-20008; captain caps 1->20, 2->20, 3->30.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crew/DataCenterRole.h"
#include "crew/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/core/Object.h"
#include "engine/media/AudioManager.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "framework/AddressableManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/PlayerEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "framework/TransformExtension.h"
#include "lobby/RegisterTypes.h"
#include "ship/DataCenterBoat.h"
#include "tests/data/DataParts.h"
#include "tests/support/EventLogSupport.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterCrewWidgetTypes.h"
#include "ui/RegisterItemDetailsTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace crew_test {

using testing_support::TestWorld;

// A map's entries in its order, for comparisons.
inline std::vector<std::pair<int32_t, int32_t>> Entries(const tv::OrderedMap<int32_t, int32_t>& map) {
  return {map.begin(), map.end()};
}

// The crew and ship-power events the bus delivered, as text: "Role(id,type,[p0,p1])",
// "Power(old,new)".
class CrewEventLog : public testing_support::EventLog {
 public:
  void Subscribe(tv::EventComponent& bus) {
    SubscribeTo(bus, {tv::RoleInfoChangeEventArgs::EventId, tv::PowerChangeEventArgs::EventId});
  }

 private:
  void Record(const tv::GameEventArgs& e) override;
};

class Crew {
 public:
  explicit Crew(TestWorld& world);

  // The crew fixture tables into the set (the asset root must be tests/fixtures/crew).
  void LoadCrewTables(tv::ConfigTables& tables);
  template <class Container>
  void Load(Container& container) {
    // The player data loaded its own prop and user_level texts under the same keys: drop those cached loads.
    tv::AddressableManager::Unload(std::string(Container::kDataPath.filePath));
    container.Load(Container::kDataPath.filePath, false, world_.runtime());
    container.LinkInfo();
    if (container.values().empty())
      ADD_FAILURE() << "crew fixture table missing: " << Container::kDataPath.filePath;
  }

  // A member put straight into the roster (no grant, no event), made as a first gain makes it.
  tv::BaseRole& Own(int32_t roleId);
  // Seats the ids as they are (owned or not, no state change, no event), each on the ship's first free
  // seat in room order, and counts their tags there.
  void Seat(std::initializer_list<int32_t> roleIds);
  void Give(int32_t propId, int32_t count) { data.props().AddProp(propId, count, tv::PropSource::None); }
  // Delivers the queued events and returns the crew and power ones.
  std::vector<std::string> CrewEvents() {
    tv::FrameworkEntry::Update(0, 0);
    data.events.Take();
    return crewEvents.Take();
  }

  data_test::PlayerData& data;
  CrewEventLog crewEvents;

 private:
  TestWorld& world_;
};
inline Crew& AddCrew(TestWorld& world) {
  return world.Add<Crew>();
}

class CrewScreens {
 public:
  explicit CrewScreens(TestWorld& world);

  // The shipped UI root and templates, the atlas; one frame run, the log cleared.
  void Boot();
  // A Common_Normal atlas holding every sprite the rows and the screens name.
  static std::shared_ptr<engine::SpriteAtlas> Atlas();
  // Delivers queued events (the next module update).
  void Step() { tv::FrameworkEntry::Update(0, 0); }
  engine::AudioManager& audio() { return world_.runtime().Service<engine::AudioManager>(); }

 private:
  TestWorld& world_;
};
inline CrewScreens& AddCrewScreens(TestWorld& world) {
  return world.Add<CrewScreens>();
}

// --- looking at screens

// The object at the path below the root, or null.
inline engine::Object* At(engine::Object& root, const std::string& path) {
  engine::Transform* found = tv::TransformExtension::FindByPath(root.GetTransform(), path);
  return found ? &found->GetObject() : nullptr;
}
template <class C>
std::string TextOf(const engine::Ref<C>& text) {
  return text ? text->GetText() : "<none>";
}
template <class C>
bool Shown(const engine::Ref<C>& component) {
  return component && component->GetObject().IsActiveInTree();
}
inline bool Shown(const engine::Ref<engine::Object>& object) {
  return object && object->IsActiveInTree();
}
inline void Click(const engine::Ref<engine::Button>& button) {
  ASSERT_TRUE(button);
  button->onClick.Invoke();
}

// ---

inline void CrewEventLog::Record(const tv::GameEventArgs& e) {
  if (const auto* role = dynamic_cast<const tv::RoleInfoChangeEventArgs*>(&e)) {
    std::string parameters;
    for (const int32_t p : role->parameters.value_or(std::vector<int32_t>{}))
      parameters += (parameters.empty() ? "" : ",") + std::to_string(p);
    lines_.push_back("Role(" + std::to_string(role->roleId) + "," +
                     std::to_string(static_cast<int32_t>(role->roleInfoEventType)) + ",[" + parameters +
                     "])");
  } else if (const auto* power = dynamic_cast<const tv::PowerChangeEventArgs*>(&e)) {
    lines_.push_back("Power(" + std::to_string(power->originPower) + "," +
                     std::to_string(power->currentPower) + ")");
  }
}

inline Crew::Crew(TestWorld& world) : data(data_test::AddPlayerData(world)), world_(world) {
  // A fresh set, so the persistence tables loaded by the player data make way for the crew ones.
  data.tables = std::make_unique<tv::ConfigTables>();
  world.runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" /
                                                        "crew");
  LoadCrewTables(*data.tables);
  crewEvents.Subscribe(*tv::EventComponent::instance);
  data.user().m_iLevel = 1;
  world.log().Clear();
}

inline void Crew::LoadCrewTables(tv::ConfigTables& tables) {
  Load(tables.propList);
  Load(tables.userLevelList);
  Load(tables.roleList);
  Load(tables.roleStarList);
  Load(tables.roleLevelList);
  Load(tables.skillList);
  Load(tables.roleTagList);
  Load(tables.monsterList);
  Load(tables.roleCollectList);
  Load(tables.boatList);
}

inline tv::BaseRole& Crew::Own(int32_t roleId) {
  tv::BaseRole& role = data.roster().dicRoles[roleId];
  role.Init(roleId);
  data.roster().AddDicRoleLabel(role);
  return role;
}

inline void Crew::Seat(std::initializer_list<int32_t> roleIds) {
  tv::DataCenterBoat& boat = data.boat();
  if (boat.m_listDataBoatRooms.empty()) boat.InitData();
  for (const int32_t roleId : roleIds) {
    for (const auto& room : boat.m_listDataBoatRooms) {
      tv::DataBoatFormation& seats = room->GetBoatFormation();
      if (seats.IsFull()) continue;
      seats.m_listRoles.push_back({roleId, seats.GetDefaultEmptyRolePos()});
      break;
    }
    boat.AddDicRoleLabel(roleId);
  }
  boat.roleIds = boat.GetAllRoleIds();
}

inline CrewScreens::CrewScreens(TestWorld& world) : world_(world) {
  AddCrew(world);
  engine::RegisterEngineTypes();
  engine::RegisterUiTypes();
  engine::RegisterRenderTypes();
  engine::RegisterAnimTypes();
  tv::ui::RegisterTypes();
  tv::ui::RegisterRedDotTypes();
  tv::ui::RegisterPopupTypes();
  tv::ui::RegisterButtonTypes();
  tv::ui::RegisterItemDetailsTypes();
  tv::ui::RegisterRewardWidgetTypes();
  tv::ui::RegisterCrewWidgetTypes();
  tv::crew::RegisterTypes();
  tv::lobby::RegisterTypes();
  tv::ConfigTables& tables = *data_test::AddPlayerData(world).tables;
  // clang-format off
  world.Fill(tables.roleList, {
      {{"roleId", 10001}, {"roleName", "船长猫"}, {"introduction", "船长"}, {"listLabel", "5|6"},
       {"basicAttackValue", 100}, {"basicHPValue", 333}, {"listSkill", "1001|1003|1002"}, {"quality", 4},
       {"growAttack", 0.1}, {"growHP", 0.15}, {"modelName", "captain"}},
      {{"roleId", 10002}, {"roleName", "厨师猫"}, {"introduction", "厨师"}, {"listLabel", "5"},
       {"basicAttackValue", 50}, {"basicHPValue", 200}, {"listSkill", "1002"}, {"quality", 2},
       {"growAttack", 0.2}, {"growHP", 0.2}, {"modelName", "cook"}},
      {{"roleId", 10003}, {"roleName", "水手猫"}, {"introduction", "水手"}, {"listLabel", "5"},
       {"basicAttackValue", 60}, {"basicHPValue", 250}, {"listSkill", "1001"}, {"quality", 3},
       {"growAttack", 0.2}, {"growHP", 0.2}, {"modelName", "sailor"}},
      {{"roleId", 10004}, {"roleName", "炮手猫"}, {"introduction", "炮手"}, {"listLabel", "6"},
       {"basicAttackValue", 10}, {"basicHPValue", 100}, {"listSkill", "1004"}, {"quality", 1},
       {"growAttack", 0.7}, {"growHP", 0.5}, {"modelName", "gunner"}},
      {{"roleId", 10005}, {"roleName", "海盗猫"}, {"introduction", "海盗"}, {"listLabel", "5"},
       {"basicAttackValue", 90}, {"basicHPValue", 300}, {"listSkill", "1001"}, {"quality", 4},
       {"growAttack", 0.1}, {"growHP", 0.1}, {"modelName", "pirate"}},
      {{"roleId", 10006}, {"roleName", "雪猫"}, {"introduction", "雪"}, {"listLabel", "6"},
       {"basicAttackValue", 70}, {"basicHPValue", 280}, {"listSkill", "1002"}, {"quality", 3},
       {"growAttack", 0.1}, {"growHP", 0.1}, {"modelName", "snow"}},
      {{"roleId", 10007}, {"roleName", "煤猫"}, {"introduction", "煤"}, {"listLabel", "5"},
       {"basicAttackValue", 40}, {"basicHPValue", 150}, {"listSkill", "1005"}, {"quality", 2},
       {"growAttack", 0.1}, {"growHP", 0.1}, {"modelName", "coal"}},
      {{"roleId", 10008}, {"roleName", "胡须猫"}, {"introduction", "胡须"}, {"listLabel", "6"},
       {"basicAttackValue", 20}, {"basicHPValue", 120}, {"listSkill", "1002"}, {"quality", 1},
       {"growAttack", 0.1}, {"growHP", 0.1}, {"modelName", "beard"}}});
  world.Fill(tables.skillList, {
      {{"skillId", 1001}, {"skillName", "猛击"}, {"skillDesc", "造成伤害"}, {"iconName", "skill1001"},
       {"skillType", 1}, {"useRate", "1,30;2,40;3,50"}, {"maxLevel", 3}, {"condition", "0"}, {"quality", 1},
       {"fightingCapacity", "1,10;2,20"}},
      {{"skillId", 1002}, {"skillName", "坚韧"}, {"skillDesc", "提高生命"}, {"iconName", "skill1002"},
       {"skillType", 2}, {"useRate", "1,100;2,100;3,100"}, {"maxLevel", 3}, {"quality", 1},
       {"fightingCapacity", "1,10;2,20"}},
      {{"skillId", 1003}, {"skillName", "羁绊"}, {"skillDesc", "同船加成"}, {"iconName", "skill1003"},
       {"skillType", 2}, {"useRate", "1,100;2,100;3,100"}, {"maxLevel", 3}, {"condition", "1;10002,10003"},
       {"quality", 2}, {"fightingCapacity", "1,10;2,20"}},
      {{"skillId", 1004}, {"skillName", "同心"}, {"skillDesc", "同心"}, {"iconName", "skill1004"},
       {"skillType", 2}, {"useRate", "1,100;2,100;3,100"}, {"maxLevel", 3}, {"condition", "3;5,2"},
       {"quality", 2}, {"fightingCapacity", "1,10;2,20"}},
      {{"skillId", 1005}, {"skillName", "长篇"}, {"skillDesc", std::string(400, 'x')},
       {"iconName", "skill1005"}, {"skillType", 2}, {"useRate", "1,100"}, {"maxLevel", 1}, {"quality", 1},
       {"fightingCapacity", "1,10"}}});
  world.Fill(tables.propList, {
      {{"propId", 1}, {"propName", "金币"}, {"quality", 1}, {"type", 1}, {"icon", "icon_gold"}, {"inBag", 1}},
      {{"propId", 2}, {"propName", "神器"}, {"quality", 5}, {"type", 1}, {"icon", "icon_relic"}, {"inBag", 1}},
      {{"propId", 10}, {"propName", "万能升星道具"}, {"quality", 3}, {"type", 5}, {"icon", "icon10"}, {"inBag", 1}},
      {{"propId", 20001}, {"propName", "船长猫碎片"}, {"quality", 4}, {"type", 4}, {"icon", "icon20001"},
       {"inBag", 1}},
      {{"propId", 20002}, {"propName", "厨师猫碎片"}, {"quality", 2}, {"type", 4}, {"icon", "icon20002"},
       {"inBag", 1}},
      {{"propId", 20003}, {"propName", "水手猫碎片"}, {"quality", 3}, {"type", 4}, {"icon", "icon20003"},
       {"inBag", 1}},
      {{"propId", 20005}, {"propName", "海盗猫碎片"}, {"quality", 4}, {"type", 4}, {"icon", "icon20005"},
       {"inBag", 1}}});
  // clang-format on
}

inline void CrewScreens::Boot() {
  engine::Runtime& runtime = world_.runtime();
  runtime.Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
  runtime.SetScreenSize({1080, 1920});
  runtime.SetSafeArea({0.0f, 0.0f, 1080.0f, 1920.0f});
  auto root = runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(engine::Instantiate(*root), nullptr);
  ASSERT_NE(tv::UI::instance, nullptr);
  tv::UI::instance->dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] = Atlas();
  world_.Frames(1);
  world_.log().Clear();
}

inline std::shared_ptr<engine::SpriteAtlas> CrewScreens::Atlas() {
  std::vector<std::string> names = {"universal_btn_bottom01",
                                    "universal_btn_bottom02",
                                    "universal_btn_bottom04",
                                    "universal_img_skill",
                                    "universal_img_skill02",
                                    "universal_img_role01",
                                    "universal_img_role02",
                                    "universal_img_role03",
                                    "universal_img_role04",
                                    "universal_img_role05",
                                    "icon_gold",
                                    "icon_relic",
                                    "icon10",
                                    "universal_img_role_category_bottom01",
                                    "universal_img_role_category_bottom02"};
  for (const char* model : {"captain", "cook", "sailor", "gunner", "pirate", "snow", "coal", "beard"})
    names.push_back(std::string("icon_") + model + "_1");
  for (int id = 20001; id <= 20008; ++id) names.push_back("icon" + std::to_string(id));
  for (int skill = 1001; skill <= 1005; ++skill) names.push_back("skill" + std::to_string(skill));
  for (const char* quality : {"r", "sr", "ssr"})
    names.push_back(std::string("universal_img_role_") + quality);
  for (const char* colour : {"green", "blue", "purple", "yellow", "red"})
    names.push_back(std::string("fragments_") + colour);
  auto page = std::make_shared<engine::Texture>("Common_Normal", 2048, 64);
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  float x = 0;
  for (const std::string& name : names) {
    auto sprite = engine::Sprite::Cut(page, {x, 0, 16, 16}, {0.5f, 0.5f});
    sprite->SetName(name);
    sprites.push_back(std::move(sprite));
    x += 16;
  }
  return std::make_shared<engine::SpriteAtlas>("Common_Normal", page, std::move(sprites));
}

}  // namespace crew_test
