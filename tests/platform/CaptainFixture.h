#pragma once
// The world of the captain and lobby window tests: the crew world (data centre for user 1234, crew
// tables of tests/fixtures/crew, event bus, save module) with a Config that holds those tables, user
// names of both sexes with their texts and the two starting parameters, and the shipped UI root and
// window templates (assets/). Audio calls are recorded by the runtime's audio manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Config.h"
#include "data/MulLoader.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "lobby/RegisterTypes.h"
#include "platform/RegisterTypes.h"
#include "sailing/RegisterTypes.h"
#include "tests/crew/CrewParts.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace captain_test {

class CaptainTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);

  CaptainTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    tv::ui::RegisterTypes();
    tv::platform::RegisterTypes();
    tv::lobby::RegisterTypes();
    tv::sailing::RegisterTypes();
    // The Config becomes the current table set: the crew tables move into it.
    config_ = world.Make<tv::Config>("Config");
    crew.LoadCrewTables(*config_);
    // Male names: first parts 1 (common), 2; second part 5. Female: 1, 3 and 5.
    world.Fill(config_->userNameList,
               data_test::Table({"nameId\tnameType\tnameSex", "1\t1\t0", "2\t1\t1", "3\t1\t2", "5\t2\t0"}));
    auto* texts = world.Make<tv::MulLoader>("MulLoader");
    for (const char* entry : {"1:Red", "2:Jack", "3:Mary", "5:beard"}) {
      const std::string text(entry);
      texts->mulDic.try_emplace("user_name" + text.substr(0, 1), text.substr(2));
    }
    SetStartingParams("1003,10;3,5,24", "10001,10002");

    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime().SetScreenSize({1080, 1920});
    runtime().SetSafeArea({0.0f, 0.0f, 1080.0f, 1920.0f});
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (!root || !engine::Instantiate(*root) || !tv::UI::instance) ADD_FAILURE() << "the shipped UI root";
    Frames(1);
    log().Clear();
  }

  void SetStartingParams(const std::string& props, const std::string& roles) {
    world.Fill(config_->wordParamDic, data_test::Table({"Key\tValue", ("player_init_prop\t" + props).c_str(),
                                                        ("player_init_role\t" + roles).c_str()}));
  }
  tv::UI& ui() { return *tv::UI::instance; }

  tv::Config* config_ = nullptr;
};

}  // namespace captain_test
