#pragma once
// The world of the battle flow tests: the battle world (crew tables of tests/fixtures/crew, data centre,
// scripted random source) with the shipped assets (scene "Battle", window templates, figures, skeletons),
// the shipped UI root kept across scenes like the data centre and the event bus, the figure tables below,
// and a recorder of the audio calls and of the battle result events.
//
// Tables: monsters 50001 (seaimp), 50002 (shark, monsterType 2), 50003 (no template "monster_ghost");
// enemy groups 2001 (armyType 1, [50001], "battlescene1"), 2002 (armyType 2, [50001, 50002], "Battle"),
// 2003 (armyType 1, [50003]), 2004 (armyType 2, six 50002: stronger than the crew); battle_position for 1–6
// members of types 1–3 as shipped.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "adventure/RegisterAdventureTypes.h"
#include "battle/BattleActManager.h"
#include "battle/RegisterTypes.h"
#include "battle/RoleModel.h"
#include "battle/UIBattleLoadWindow.h"
#include "battle/UIBattleResultWindow.h"
#include "battle/UIBattleWindow.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Delegate.h"
#include "engine/media/AudioManager.h"
#include "engine/media/RegisterMediaTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/BattleEventArgs.h"
#include "framework/RegisterTypes.h"
#include "net/LoginManager.h"
#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterTypes.h"
#include "support/TapSupport.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace battle_test {

class BattleFlowTest : public BattleTest {
 protected:
  BattleFlowTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterMediaTypes();
    tv::framework::RegisterTypes();
    tv::ui::RegisterTypes();
    tv::progression::RegisterTypes();
    tv::battle::RegisterTypes();
    tv::progression::RegisterGiftTypes();
    tv::adventure::RegisterAdventureTypes();
    tv::LoginManager::isStartReload = false;
    tv::UIBattleWindow::curTimeScale = 1;
    runtime().SetLayerName(5, "UI");
    runtime().SetLayerName(10, "Battle");
    Fill(tables_->monsterList,
         "monsterId\troleName\tintroduction\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSkill\tquality\t"
         "modelName\tmonsterType\tprefabName\n"
         "50001\t海怪\t\t\t10\t100\t\t1\tseaimp\t1\tmonster_seaimp\n"
         "50002\t鲨鱼\t\t\t20\t200\t\t2\tshark\t2\tmonster_shark\n"
         "50003\t幽灵\t\t\t30\t300\t\t3\tghost\t1\tmonster_ghost\n");
    Fill(tables_->enemyList,
         "armyId\tarmyName\tarmyType\tlistMonsterId\tbattleScene\n"
         "2001\t海怪群\t1\t50001\tbattlescene1\n"
         "2002\t鲨鱼王\t2\t50001|50002\tBattle\n"
         "2003\t幽灵船\t1\t50003\tbattlescene1\n"
         "2004\t鲨鱼阵\t2\t50002|50002|50002|50002|50002|50002\tbattlescene1\n");
    std::string positions = "roleNum\tlistColumn\tuseType\tmodelScale\n";
    const char* columns[] = {"1", "1,1", "1,2", "2,2", "2,3", "3,3"};
    const char* scales[] = {"1.0", "1.0", "0.95", "0.9", "0.85", "0.8"};
    for (int type = 1; type <= 3; ++type)
      for (int n = 1; n <= 6; ++n)
        positions += std::to_string(n) + "\t" + columns[n - 1] + "\t" + std::to_string(type) + "\t" +
                     scales[n - 1] + "\n";
    Fill(tables_->battlePositionList, positions);
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    KeepAcrossScenes("Event");
    KeepAcrossScenes("DataCenter");
    BootUi();
    runtime().Service<engine::AudioManager>().ClearRecords();
    log().Clear();
  }
  ~BattleFlowTest() override {
    tv::UIBattleWindow::curTimeScale = 1;
    tv::BattleUtil::fighter_distance_total = 0;
    tv::BattleUtil::fighter_center_pos = {};
  }

  void KeepAcrossScenes(const char* name) {
    if (engine::Object* object = runtime().FindObject(name)) runtime().KeepAcrossScenes(object);
  }

  void BootUi() {
    runtime().SetScreenSize({1080, 1920});
    runtime().SetSafeArea({0, 0, 1080, 1920});
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    ASSERT_NE(root, nullptr);
    engine::Object* ui = engine::Instantiate(*root);
    ASSERT_NE(ui, nullptr);
    runtime().KeepAcrossScenes(ui);
    Frames(1);
  }

  // The shipped assets have no lobby scene yet: the return loads the empty "Lobby" of
  // tests/fixtures/battle-flow/lobby (every template the return needs is loaded by then). The folder
  // "broken" also holds a "Battle" scene without a playback manager.
  void UseFixtureRoot(const char* folder = "lobby") {
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "tests" / "fixtures" /
                                                    "battle-flow" / folder);
  }

  // Taps the centre of the component's graphic (press and release land in the next two frames).
  void TapOn(const engine::Component* component) {
    ASSERT_NE(component, nullptr);
    ASSERT_TRUE(testing_support::TapCentre(runtime(), component->GetObject()));
    Frames(2);
  }
  template <class C>
  void TapOn(const engine::Ref<C>& component) {
    TapOn(component.Get());
  }

  // Crew 10001 (a player side of 100 HP) against monster 50001 (a normal side of 50 HP) in
  // "battlescene1", without rounds.
  static tv::DataBattle OneOnOne() {
    tv::DataBattle record;
    record.leftName = "船长";
    record.rightName = "海怪群";
    record.leftType = 1;
    record.rightType = 2;
    record.leftId = {10001};
    record.rightId = {50001};
    record.leftFighter_HP = 100;
    record.rightFighter_HP = 50;
    record.sceneName = "battlescene1";
    return record;
  }

  tv::UI& ui() { return *tv::UI::instance; }
  tv::UIBattleLoadWindow* LoadWindow() { return ui().GetWindow<tv::UIBattleLoadWindow>(); }
  tv::UIBattleWindow* Hud() { return ui().FindWindow<tv::UIBattleWindow>(); }
  tv::UIBattleResultWindow* ResultWindow() { return ui().FindWindow<tv::UIBattleResultWindow>(); }
  tv::BattleActManager* Manager() { return tv::BattleActManager::instance; }

  // Frames of the given length until the condition holds (at most `limit` frames).
  bool RunUntil(const std::function<bool()>& condition, int limit = 2000, double seconds = 0.05) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      if (!runtime().Step(seconds)) return false;
    }
    return condition();
  }
  bool ResultShown() {
    const tv::UIBattleResultWindow* window = ResultWindow();
    return window && window->IsVisible();
  }

  // The names of the audio calls of a kind ("PlaySound" ...) since the last clear.
  std::vector<std::string> Cues() {
    std::vector<std::string> out;
    for (const engine::AudioRecord& record : runtime().Service<engine::AudioManager>().Records())
      if (record.call == engine::AudioCall::PlaySound) out.push_back(record.cue);
    return out;
  }
};

}  // namespace battle_test
