#pragma once
// The parts of a test world that the sailing folder offers (TestWorld.h says how parts compose):
//   AddSailing         the progress-record world (data centre for user 1234, event bus, Config
// object whose tables come from inline rows, server clock at 2026-03-10 12:00 UTC) with the sailing,
// progression and ship classes registered, the sailing module created (and so installed as the
// inventory's box listener), and a recorder of the box events.
//
// Tables: stages 1 (boxProb "6001,1;6002,1", 5 boxes, cost [3, 10], 600 s, betLimit 3, wish 1,2,3,
// stateReward 6003,1), 2 (10 boxes, 1800 s), 3 (1 box, 7000 s), 4 (cycle 0 s: a bad row), 5 (only zero
// weights: every draw fails); items 3 bread, 10015 (the crew member's item row, quality 4), 7 (quality 5),
// 10, 20015 (a fragment of quality 1), boxes 6001 (quality 2: gold 100 or experience 20, attached gold 10),
// 6002 (quality 3: item 10 or fragment 20015), 6003 (quality 4: crew 10015), 6004 (quality 2, no reward
// rows), 6005 (quality 3: item 7), the box keys 12 and 13; crew 10015 of quality 4; award qualities of
// gold: 2 below 150, 3 from 150;
// a ship of level 1 holding 15 boxes; feature 8 locked behind captain level 3.
//   AddSailingScreens  the sailing world with the engine, UI, crew, battle and lobby classes registered, the
//                      asset root at the shipped assets/ and the shipped UI root instantiated (one frame run)
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/RegisterTypes.h"
#include "battle/UIBattleLoadWindow.h"
#include "crew/RegisterTypes.h"
#include "crew/UIOldNewRoleWindow.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Delegate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/EventComponent.h"
#include "framework/ShipEventArgs.h"
#include "lobby/RegisterTypes.h"
#include "lobby/UILobbyWindow.h"
#include "progression/FunctionManager.h"
#include "progression/UIMonthCardWindow.h"
#include "sailing/RegisterSailingTypes.h"
#include "sailing/SailingLogSave.h"
#include "sailing/SailingManager.h"
#include "sailing/SailingSave.h"
#include "sailing/UISailingWindow.h"
#include "ship/UIFormationWindow.h"
#include "tests/data/DataParts.h"
#include "tests/support/EventLogSupport.h"
#include "tests/support/WindowListSupport.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterCrewWidgetTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace sailing_test {

using testing_support::TestWorld;

inline constexpr int32_t kBread = 3;

// "Create(box,count)" and "Open(quality,source,box)" in delivery order.
class BoxEventLog : public testing_support::EventLog {
 public:
  void Subscribe(tv::EventComponent& bus) {
    SubscribeTo(bus, {tv::SailCreateBoxEventArgs::EventId, tv::SailOpenBoxEventArgs::EventId});
  }

 private:
  void Record(const tv::GameEventArgs& e) override {
    if (const auto* c = dynamic_cast<const tv::SailCreateBoxEventArgs*>(&e))
      lines_.push_back("Create(" + std::to_string(c->boxId) + "," + std::to_string(c->boxNum) + ")");
    else if (const auto* o = dynamic_cast<const tv::SailOpenBoxEventArgs*>(&e))
      lines_.push_back("Open(" + std::to_string(static_cast<int32_t>(o->qualityType)) + "," +
                       std::to_string(static_cast<int32_t>(o->boxOpenSource)) + "," +
                       std::to_string(o->propId) + ")");
  }
};

class Sailing {
 public:
  explicit Sailing(TestWorld& world);

  tv::SailingManager& manager() { return *module; }
  const tv::ConfigMainStage& Stage(int32_t id) { return *progress.config->mainStageList.GetConfig(id); }
  // The stage drives production and Init has run (a second before the fixture's noon, so the first pass
  // comes at noon), production switched on, the catch-up done.
  void Ready(int32_t stageId = 1);
  void Give(int32_t propId, int32_t count) { data.props().AddProp(propId, count, tv::PropSource::None); }
  int32_t Held(int32_t propId) { return data.props().GetPropCount(propId); }
  // One module pass at that server second.
  void PassAt(int64_t second) {
    saves.SetServerTime(second);
    manager().Update(0, 0);
  }
  // Delivers the queued events (without a sailing pass of its own) and returns the box events.
  std::vector<std::string> BoxEvents();

  data_test::Saves& saves;
  data_test::PlayerData& data;
  data_test::ProgressRecords& progress;
  std::shared_ptr<tv::SailingManager> module;
  BoxEventLog boxEvents;

 private:
  TestWorld& world_;
};
inline Sailing& AddSailing(TestWorld& world) {
  return world.Add<Sailing>();
}

class SailingScreens {
 public:
  explicit SailingScreens(TestWorld& world);

  tv::UISailingWindow& Sail() {
    auto* window = tv::UI::instance->GetWindow<tv::UISailingWindow>();
    EXPECT_NE(window, nullptr);
    window->ShowWindow();
    return *window;
  }
  // A window without a template of its own yet, listed as the manager lists loaded windows.
  template <class W>
  W& ListWindow() {
    return testing_support::ListBareWindow<W>(world_.runtime());
  }

  Sailing& sailing;

 private:
  TestWorld& world_;
};
inline SailingScreens& AddSailingScreens(TestWorld& world) {
  return world.Add<SailingScreens>();
}

inline void Click(const engine::Ref<engine::Button>& button) {
  ASSERT_TRUE(button);
  button->onClick.Invoke();
}

// ---

inline Sailing::Sailing(TestWorld& world)
    : saves(data_test::AddSaves(world)),
      data(data_test::AddPlayerData(world)),
      progress(data_test::AddProgressRecords(world)),
      world_(world) {
  tv::sailing::RegisterSailingTypes();
  tv::Register<tv::FunctionManager>();
  tv::Config& config = *progress.config;
  // clang-format off
  world.Fill(config.propList, {
      {{"propId", 3}, {"propName", "Bread"}, {"quality", 1}, {"type", 5}, {"icon", "icon3"}, {"inBag", 1},
       {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 10015}, {"propName", "Cat"}, {"quality", 4}, {"type", 17}, {"icon", "icon10015"},
       {"inBag", 0}, {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 7}, {"propName", "Relic"}, {"quality", 5}, {"type", 5}, {"icon", "icon7"}, {"inBag", 1},
       {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 10}, {"propName", "Star"}, {"quality", 3}, {"type", 5}, {"icon", "icon10"}, {"inBag", 1},
       {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 20015}, {"propName", "Shard"}, {"quality", 1}, {"type", 4}, {"icon", "icon20015"},
       {"inBag", 1}, {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 6001}, {"propName", "Blue"}, {"quality", 2}, {"type", 18}, {"icon", "skin6001"},
       {"inBag", 1}, {"useReward", "1,100,50;1003,20,50"}, {"attachReward", "1,10"}, {"useState", 1},
       {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 6002}, {"propName", "Purple"}, {"quality", 3}, {"type", 18}, {"icon", "skin6002"},
       {"inBag", 1}, {"useReward", "10,5,50;20015,3,50"}, {"useState", 1}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 6003}, {"propName", "Orange"}, {"quality", 4}, {"type", 18}, {"icon", "skin6003"},
       {"inBag", 1}, {"useReward", "10015,1,100"}, {"useState", 1}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 6004}, {"propName", "Empty"}, {"quality", 2}, {"type", 18}, {"icon", "skin6004"},
       {"inBag", 1}, {"attachReward", "1,10"}, {"useState", 1}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 6005}, {"propName", "RelicBox"}, {"quality", 3}, {"type", 18}, {"icon", "skin6005"},
       {"inBag", 1}, {"useReward", "7,1,1"}, {"useState", 1}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 12}, {"propName", "SilverKey"}, {"quality", 2}, {"type", 5}, {"icon", "icon12"},
       {"inBag", 1}, {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
      {{"propId", 13}, {"propName", "GoldKey"}, {"quality", 3}, {"type", 5}, {"icon", "icon13"},
       {"inBag", 1}, {"useState", 0}, {"maxLimit", 0}, {"effectTime", 0}},
  });
  // clang-format on
  // clang-format off
  world.Fill(config.roleList, {
      {{"roleId", 10015}, {"roleName", "Cat"}, {"basicAttackValue", 10}, {"basicHPValue", 10}, {"quality", 4},
       {"growAttack", 1}, {"growHP", 1}, {"modelName", "m"}, {"playerName", "p"}, {"prefabName", "pre"}},
  });
  // clang-format on
  // clang-format off
  world.Fill(config.boxAwardQualityList, {
      {{"propId", 1}, {"useLevel", "1,100"}, {"propNum", "0,150"}, {"quality", 2}},
      {{"propId", 1}, {"useLevel", "1,100"}, {"propNum", "150,100000"}, {"quality", 3}},
  });
  // clang-format on
  // clang-format off
  world.Fill(config.mainStageList, {
      {{"id", 1}, {"name", "A"}, {"condition", 0}, {"isBoss", 0}, {"enemyId", 1}, {"battleMapId", 1},
       {"stateReward", "6003,1"}, {"unLockMapId", 0}, {"boxProb", "6001,1;6002,1"}, {"boxNum_Once", 5},
       {"autoCost_Once", "3,10"}, {"autoTime_Once", 600}, {"betLimit", 3}, {"wishBox", "1,2,3"}},
      {{"id", 2}, {"name", "B"}, {"condition", 0}, {"isBoss", 0}, {"enemyId", 1}, {"battleMapId", 1},
       {"unLockMapId", 0}, {"boxProb", "6001,1;6002,1"}, {"boxNum_Once", 10}, {"autoCost_Once", "3,10"},
       {"autoTime_Once", 1800}, {"betLimit", 3}, {"wishBox", 1}},
      {{"id", 3}, {"name", "C"}, {"condition", 0}, {"isBoss", 0}, {"enemyId", 1}, {"battleMapId", 1},
       {"unLockMapId", 0}, {"boxProb", "6001,1"}, {"boxNum_Once", 1}, {"autoCost_Once", "3,10"},
       {"autoTime_Once", 7000}, {"betLimit", 3}, {"wishBox", 1}},
      {{"id", 4}, {"name", "Bad"}, {"condition", 0}, {"isBoss", 0}, {"enemyId", 1}, {"battleMapId", 1},
       {"unLockMapId", 0}, {"boxProb", "6001,1"}, {"boxNum_Once", 5}, {"autoCost_Once", "3,10"},
       {"autoTime_Once", 0}, {"betLimit", 3}, {"wishBox", 1}},
      {{"id", 5}, {"name", "NoDraw"}, {"condition", 0}, {"isBoss", 0}, {"enemyId", 1}, {"battleMapId", 1},
       {"unLockMapId", 0}, {"boxProb", "6001,0"}, {"boxNum_Once", 5}, {"autoCost_Once", "3,10"},
       {"autoTime_Once", 600}, {"betLimit", 3}, {"wishBox", 1}},
  });
  // clang-format on
  // clang-format off
  world.Fill(config.boatList, {
      {{"boatLevel", 1}, {"stage", 1}, {"boxMax", 15}, {"roomCount", 1}, {"roomLevel", 1},
       {"levelUpCondition", 0}},
  });
  // clang-format on
  // clang-format off
  world.Fill(config.functionList, {
      {{"function_id", 8}, {"unlock_condition", "24,3"}, {"locked_notice", "locked"}},
  });
  // clang-format on
  boxEvents.Subscribe(*tv::EventComponent::instance);
  data.user().m_iLevel = 10;
  module = tv::FrameworkEntry::GetModule<tv::SailingManager>();
  world.log().Clear();
}

inline void Sailing::Ready(int32_t stageId) {
  const int32_t noon = tv::UtilTime::GetServerTime(world_.runtime());
  saves.SetServerTime(noon - 1);
  tv::PlayerPrefsUtil::SetInt(tv::PlayerPrefsUtil::StartCreateBox, 1);
  manager().SetMainStageConfig(Stage(stageId), false);
  manager().Init();
  manager().isOfflineReward = true;
  saves.SetServerTime(noon);
}

inline std::vector<std::string> Sailing::BoxEvents() {
  const int64_t checked = manager().checkRateTime;
  manager().checkRateTime = tv::UtilTime::GetServerTime(world_.runtime());
  tv::FrameworkEntry::Update(0, 0);
  manager().checkRateTime = checked;
  data.events.Take();
  return boxEvents.Take();
}

inline SailingScreens::SailingScreens(TestWorld& world) : sailing(AddSailing(world)), world_(world) {
  engine::RegisterEngineTypes();
  engine::RegisterUiTypes();
  engine::RegisterRenderTypes();
  engine::RegisterAnimTypes();
  tv::ui::RegisterTypes();
  tv::ui::RegisterRedDotTypes();
  tv::ui::RegisterPopupTypes();
  tv::ui::RegisterButtonTypes();
  tv::ui::RegisterRewardWidgetTypes();
  tv::ui::RegisterCrewWidgetTypes();
  tv::crew::RegisterTypes();
  tv::battle::RegisterTypes();
  tv::lobby::RegisterTypes();
  engine::Runtime& runtime = world.runtime();
  runtime.Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
  runtime.SetScreenSize({1080, 1920});
  auto root = runtime.Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
  if (root) engine::Instantiate(*root);
  world.Frames(1);
}

}  // namespace sailing_test
