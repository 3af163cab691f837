/*
 * Builds the world in which the crew screens are tested: the crew world, with the UI, widget, crew
 * and lobby types registered and its crew, skill and item tables replaced by rows made for the
 * screens. Construction stops at data and registration; a test calls Boot to instantiate the
 * shipped UI root and hand it a generated atlas. From then on a test opens screens, presses
 * buttons with Click, delivers queued events with Step, and reads the result through At, TextOf,
 * Shown and Logged. Destruction shuts the framework down before the crew world goes away.
 */
#pragma once
// The world of the crew screen tests: the crew world (CrewFixture.h) with the shipped UI root and window
// templates (asset root assets/ once booted), a Common_Normal atlas holding every sprite the rows and the
// screens name, the crew screens registered, and these tables over the crew fixture's:
//   crew 10001 (quality 4, skills 1001, bond 1003 "1;10002,10003", 1002), 10002 (2), 10003 (3), 10004
//   (1), 10005 (4), 10006 (3), 10007 (2, tall skill description), 10008 (1); items 1 (gold), 2 (a
//   quality-5 item), 10 and the fragments 20001-20008; captain caps 1->20, 2->20, 3->30.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "CrewFixture.h"
#include "crew/RegisterTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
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
#include "framework/FrameworkLog.h"
#include "framework/TransformExtension.h"
#include "lobby/RegisterTypes.h"
#include "tests/data/DataParts.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterCrewWidgetTypes.h"
#include "ui/RegisterItemDetailsTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace crew_test {

// Each test gets a fresh object, so the rows and the booted UI start anew, while static state in
// the framework and UI classes outlives a test and has to be reset here by hand.
class CrewScreensTest : public CrewTest {
 protected:
  // The base constructor has already loaded and linked the whole crew table set. Registration
  // comes here so that it is done before Boot instantiates a prefab.
  CrewScreensTest() {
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
    tv::FrameworkLog::SetLogHelper(nullptr);
    // A static counter, so a count left by an earlier test in the same process would carry over
    // into this one.
    tv::UILitAlertWindow::CUR_SHOW_NUM = 0;
    // The first string names the columns and the others are rows with the same 13 cells; the two
    // trailing tabs stand for an empty playerName and prefabName. Tables not filled here, such as
    // stars, levels, tags and ship, keep the crew fixture's rows. A new modelName also needs its
    // sprite in Atlas: "captain" goes with "icon_captain_1".
    Fill(tables_->roleList,
         data_test::Table({"roleId\troleName\tintroduction\tlistLabel\tbasicAttackValue\tbasicHPValue\tlistSk"
                           "ill\tquality\tgrowAttack\t"
                           "growHP\tmodelName\tplayerName\tprefabName",
                           "10001\t船长猫\t船长\t5|6\t100\t333\t1001|1003|1002\t4\t0.1\t0.15\tcaptain\t\t",
                           "10002\t厨师猫\t厨师\t5\t50\t200\t1002\t2\t0.2\t0.2\tcook\t\t",
                           "10003\t水手猫\t水手\t5\t60\t250\t1001\t3\t0.2\t0.2\tsailor\t\t",
                           "10004\t炮手猫\t炮手\t6\t10\t100\t1004\t1\t0.7\t0.5\tgunner\t\t",
                           "10005\t海盗猫\t海盗\t5\t90\t300\t1001\t4\t0.1\t0.1\tpirate\t\t",
                           "10006\t雪猫\t雪\t6\t70\t280\t1002\t3\t0.1\t0.1\tsnow\t\t",
                           "10007\t煤猫\t煤\t5\t40\t150\t1005\t2\t0.1\t0.1\tcoal\t\t",
                           "10008\t胡须猫\t胡须\t6\t20\t120\t1002\t1\t0.1\t0.1\tbeard\t\t"}));
    // Adjacent literals without a comma join into one row, as in the header and row 1003, so a
    // stray comma there would split a row in two. Skill 1005 has a single level and a
    // 400-character description, which gives the screens a text far longer than the others.
    Fill(tables_->skillList,
         data_test::Table(
             {"skillId\tskillName\tskillDesc\ticonName\tskillType\teffectId1\teff1Attr\teffectId2\teff2Attr\t"
              "useRate\tmaxLev"
              "el\tcondition\tquality\tfightingCapacity",
              "1001\t猛击\t造成伤害\tskill1001\t1\t0\t\t0\t\t1,30;2,40;3,50\t3\t0\t1\t1,10;2,20",
              "1002\t坚韧\t提高生命\tskill1002\t2\t0\t\t0\t\t1,100;2,100;3,100\t3\t\t1\t1,10;2,20",
              "1003\t羁绊\t同船加成\tskill1003\t2\t0\t\t0\t\t1,100;2,100;3,100\t3\t1;10002,10003\t2\t1,10;2,"
              "20",
              "1004\t同心\t同心\tskill1004\t2\t0\t\t0\t\t1,100;2,100;3,100\t3\t3;5,2\t2\t1,10;2,20",
              "1005\t长篇\t" + std::string(400, 'x') + "\tskill1005\t2\t0\t\t0\t\t1,100\t1\t\t1\t1,10"}));
    // A fragment's id is its crew member's id plus 10000 and carries the same quality: 20003 goes
    // with 10003, both of quality 3.
    Fill(tables_->propList, data_test::Table({"propId\tpropName\tpropDes\tquality\ttype\tparameters\tgetJumpI"
                                              "d\ticon\tinBag\tuseReward\tattachRe"
                                              "ward\tuseState\tuseJumpId\tmaxLimit\teffectTime",
                                              "1\t金币\t\t1\t1\t\t\ticon_gold\t1\t\t\t0\t\t0\t0",
                                              "2\t神器\t\t5\t1\t\t\ticon_relic\t1\t\t\t0\t\t0\t0",
                                              "10\t万能升星道具\t\t3\t5\t\t\ticon10\t1\t\t\t0\t\t0\t0",
                                              "20001\t船长猫碎片\t\t4\t4\t\t\ticon20001\t1\t\t\t0\t\t0\t0",
                                              "20002\t厨师猫碎片\t\t2\t4\t\t\ticon20002\t1\t\t\t0\t\t0\t0",
                                              "20003\t水手猫碎片\t\t3\t4\t\t\ticon20003\t1\t\t\t0\t\t0\t0",
                                              "20005\t海盗猫碎片\t\t4\t4\t\t\ticon20005\t1\t\t\t0\t\t0\t0"}));
  }
  // Runs before the base destructors, so the framework shuts down while the tables and the event
  // recorder of the crew world still exist.
  ~CrewScreensTest() override { tv::FrameworkEntry::Shutdown(); }

  // The shipped UI root and templates, the atlas; one frame run, the log cleared.
  void Boot() {
    // Moves the asset root away from tests/fixtures/crew, so LoadCrewTables can't be used after
    // Boot without setting it back.
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime().SetScreenSize({1080, 1920});
    // The safe area equals the full 1080x1920 screen, so no inset shifts the layout.
    runtime().SetSafeArea({0.0f, 0.0f, 1080.0f, 1920.0f});
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    // A failed ASSERT returns from Boot only; the calling test body runs on unless it checks for
    // the fatal failure itself.
    ASSERT_NE(root, nullptr);
    ASSERT_NE(engine::Instantiate(*root), nullptr);
    ASSERT_NE(tv::UI::instance, nullptr);
    // Needs the UI instance checked just above, and comes before the frame below so that whatever
    // runs in it already finds the sprites.
    tv::UI::instance->dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal] = Atlas();
    Frames(1);
    // Drops what booting logged, so Logged answers for the test's own steps.
    log().Clear();
  }

  // Makes the sprites in memory, with names put together from the same ids and model names as the
  // table rows. A row with a new icon, or a screen that names another sprite, needs its name added
  // here.
  static std::shared_ptr<engine::SpriteAtlas> Atlas() {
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
    // The sprites lie in one row of 16-pixel cells, so the 2048-pixel width has room for 128; the
    // 44 names take up 704.
    auto page = std::make_shared<engine::Texture>("Common_Normal", 2048, 64);
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    float x = 0;
    for (const std::string& name : names) {
      auto sprite = engine::Sprite::Cut(page, {x, 0, 16, 16}, {0.5f, 0.5f});
      // Cut is given no name, so without this the sprites could not be told apart by name.
      sprite->SetName(name);
      sprites.push_back(std::move(sprite));
      // Moves to the next cell: the first name sits at x 0, the second at 16, and
      // "icon_captain_1", the sixteenth, at 240.
      x += 16;
    }
    return std::make_shared<engine::SpriteAtlas>("Common_Normal", page, std::move(sprites));
  }

  // The object at the path below the root, or null.
  static engine::Object* At(engine::Object& root, const std::string& path) {
    engine::Transform* found = tv::TransformExtension::FindByPath(root.GetTransform(), path);
    return found ? &found->GetObject() : nullptr;
  }
  template <class C>
  static std::string TextOf(const engine::Ref<C>& text) {
    return text ? text->GetText() : "<none>";
  }
  // An unset reference counts as not shown, so a false result alone doesn't prove that the
  // component exists.
  template <class C>
  static bool Shown(const engine::Ref<C>& component) {
    return component && component->GetObject().IsActiveInTree();
  }
  // Being no template, this overload wins for a reference to an object itself, which is asked
  // directly instead of through GetObject.
  static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->IsActiveInTree(); }
  // Invokes the click listeners directly, with no pointer input involved, so it doesn't show that
  // a player could reach the button on screen. An unset button fails the test and returns from
  // here only.
  static void Click(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }
  // Delivers queued events (the next module update).
  void Step() { tv::FrameworkEntry::Update(0, 0); }
  engine::AudioManager& audio() { return runtime().Service<engine::AudioManager>(); }
  // Some entry of that level holds the text.
  bool Logged(engine::LogLevel level, const std::string& part) {
    // The level must match exactly while the text may match anywhere in the entry; an empty part
    // matches any entry of that level.
    for (const engine::LogEntry& entry : log().Entries())
      if (entry.level == level && entry.text.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace crew_test
