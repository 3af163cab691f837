// The shipped shared atlases Common_Normal and Common_Grid: they load with the UI root and hold every
// sprite the screens ask of them for the shipped tables' rows, and a name they lack is one error line.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "adventure/AdventureMapProp.h"
#include "adventure/UIRudderWindow.h"
#include "battle/UIBuffIconItem.h"
#include "crew/CrewUi.h"
#include "data/Config.h"
#include "data/ConfigTables.h"
#include "data/DataCenterUser.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "ui/CommonSprite.h"
#include "ui/UIRoomTag.h"

namespace ui_window_tests {
namespace {

using engine::LogLevel;
using tv::ESpriteAtlasType;
using Names = std::set<std::string>;

// The fixture boots the shipped UI root, reads the shipped tables into its own members and turns
// their rows into sprite names. The tests then ask the shared atlases for those names through
// ui(), so a new table row is covered without editing this code, while a name hard-coded in a
// screen has to be added to FixedNames by hand.
class CommonAtlasesTest : public WindowTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the asset root already points at
  // the source tree's assets when BootShippedRoot runs.
  CommonAtlasesTest() { runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "assets"); }
  void SetUp() override {
    // A fatal failure inside a helper returns from that helper alone. The wrapper makes SetUp
    // return as well, so the tables are not loaded over a root that failed to boot.
    ASSERT_NO_FATAL_FAILURE(windows.BootShippedRoot());
    tv::Config::LoadSlots(tables_.TableSlots(params_), false, runtime());
    // An empty table would add no names and the search for missing sprites would pass without
    // checking anything, so the main tables must hold rows.
    ASSERT_FALSE(tables_.propList.values().empty());
    ASSERT_FALSE(tables_.roleList.values().empty());
    ASSERT_FALSE(tables_.skillList.values().empty());
  }

  // Every Common_Normal name a screen builds from a shipped row.
  Names TableNames() const {
    // A set, because many rows share a frame or an icon: a shared name is looked up once and
    // reported once.
    Names names;
    for (const auto& prop : tables_.propList.values()) {
      names.insert(tv::UtilSpritePath::GetPropIconPath(prop->propId));
      names.insert(tv::UtilSpritePath::GetQualityBottom(prop->propId));
      // The quality number is appended as it stands, without padding: a prop of quality 4 asks for
      // the prefix followed by "4".
      names.insert(std::string(tv::AdventureMapProp::kBackgroundPrefix) + std::to_string(prop->quality));
    }
    for (const auto& role : tables_.roleList.values()) {
      names.insert(tv::UtilSpritePath::GetHeadIconPath(role->roleId, tv::EHeadType::square));
      names.insert(tv::UtilSpritePath::GetHeadIconPath(role->roleId, tv::EHeadType::round));
      names.insert(role->GetQualityBottomPath());
      names.insert(role->GetFragmentFramePath());
      // An empty quality icon path means there is nothing to ask for, so it is skipped. The other
      // names go in unchecked, and an empty one among them is reported by Missing as "(empty)".
      if (const std::string icon = role->GetQualityIconPath(); !icon.empty()) names.insert(icon);
    }
    for (const auto& monster : tables_.monsterList.values()) {
      names.insert(monster->GetRoleIconPath(tv::EHeadType::square));
      names.insert(monster->GetRoleIconPath(tv::EHeadType::round));
      names.insert(monster->GetQualityBottomPath());
    }
    for (const auto& skill : tables_.skillList.values()) names.insert(skill->iconName);
    for (const auto& tag : tables_.roleTagList.values()) names.insert(tag->icon);
    for (const auto& event : tables_.sailEventInfoList.values()) names.insert(event->icon);
    for (const auto& antique : tables_.collectionList.values()) names.insert(antique->icon);
    // The cost list and each entry in it may be null, and an entry may be empty, so each is tested
    // before use. Only the first number of an entry goes into the name: a cost of {7, 20} asks for
    // the prefix followed by "7".
    for (const auto& chapter : tables_.adventureChapterList.values())
      if (chapter->consumeItem)
        for (const tv::IntArray& cost : *chapter->consumeItem)
          if (cost && !cost->empty())
            names.insert(tv::UIRudderWindow::kCostIconPrefix + std::to_string(cost->front()));
    return names;
  }

  // The names the screens ask whatever the rows say.
  static Names FixedNames() {
    Names names = {
        // quality frames and bottoms, crew quality marks, round frames, fragment frames
        "universal_img_role01", "universal_img_role02", "universal_img_role03", "universal_img_role04",
        "universal_img_role05", "universal_img_role_r", "universal_img_role_sr", "universal_img_role_ssr",
        "universal_img_role_round1", "universal_img_role_round2", "universal_img_role_round3",
        "universal_img_role_round4", "universal_img_role_round5", "fragments_green", "fragments_blue",
        "fragments_purple", "fragments_yellow", "fragments_red",
        // crew state labels (seated, port, levy, no match; the crew list's own three)
        "universal_img_label02", "universal_img_label03", "universal_img_label04", "universal_img_label05",
        "universal_img_label06", "universal_img_label07", "universal_img_label08",
        // tag backgrounds, skill backgrounds, stars, buttons
        tv::UIRoomTag::kActivateBg, tv::UIRoomTag::kInactivateBg, "universal_img_skill",
        "universal_img_skill02", "universal_img_role_star", "universal_img_role_star_bottom",
        tv::CrewUi::kEnabledButton, tv::CrewUi::kDisabledButton, "universal_btn_bottom03",
        "universal_btn_bottom04",
        // battle result stars, the player's profile
        "adventure_img_star01", "adventure_img_star02", tv::DataCenterUser::GetDefaultFrame(),
        "player_img_avatar_male", "player_img_avatar_female", "player_img_avatar_male_sign",
        "player_img_avatar_female_sign", "player_img_facebook", "player_img_google", "player_img_sound01",
        "player_img_sound02"};
    // Value 0 is left out and NotHeal is included. An effect numbered above NotHeal is not checked
    // until this bound moves.
    for (int effect = 1; effect <= static_cast<int>(tv::ESkillEffect::NotHeal); ++effect)
      names.insert(tv::UIBuffIconItem::SpriteName(static_cast<tv::ESkillEffect>(effect)));
    return names;
  }

  // Looks each name up in the one atlas given and returns those without a sprite, in the set's
  // sorted order. Each miss also logs an error, which the error count in the first test relies on.
  std::vector<std::string> Missing(const Names& names, ESpriteAtlasType atlas) const {
    std::vector<std::string> missing;
    for (const std::string& name : names)
      if (!ui().GetSprite(name, atlas)) missing.push_back(name.empty() ? "(empty)" : name);
    return missing;
  }

  tv::ConfigTables tables_;
  tv::ConfigWorldParamDic params_;
};

TEST_F(CommonAtlasesTest, BothAtlasesLoadAndHoldEveryNameTheShippedRowsAndScreensAsk) {
  // This has to come before the log is cleared below, since the atlases load during SetUp.
  EXPECT_FALSE(log().Contains(LogLevel::Warning, "公共图集加载失败"));
  // Fatal checks: without the atlas each lookup below would fail and bury the real cause under a
  // long list of names.
  ASSERT_NE(ui().dicCommonAtlas[ESpriteAtlasType::Common_Normal], nullptr);
  ASSERT_NE(ui().dicCommonAtlas[ESpriteAtlasType::Common_Grid], nullptr);
  // From here the log holds just what the lookups write, so the error count at the end speaks for
  // them alone.
  log().Clear();

  // Comparing with an empty vector, rather than testing for emptiness, makes a failure print the
  // missing names.
  EXPECT_EQ(Missing(TableNames(), ESpriteAtlasType::Common_Normal), std::vector<std::string>{});
  EXPECT_EQ(Missing(FixedNames(), ESpriteAtlasType::Common_Normal), std::vector<std::string>{});
  // Buttons 03 and 04 are also in FixedNames, so both atlases must carry their own copy of them.
  const Names buttons = {"universal_btn_bottom01", "universal_btn_bottom02", "universal_btn_bottom03",
                         "universal_btn_bottom04"};
  EXPECT_EQ(Missing(buttons, ESpriteAtlasType::Common_Grid), std::vector<std::string>{});
  EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(CommonAtlasesTest, ANameMissingFromASharedAtlasIsOneErrorLineAndNoSprite) {
  engine::Image* image = runtime().CreateObject("Icon")->AddComponent<engine::Image>();
  tv::SetCommonSprite(*image, "icon1");
  // The image must hold a sprite first, or the null check after the failed lookup would prove
  // nothing.
  ASSERT_NE(image->GetSprite(), nullptr);
  log().Clear();

  tv::SetCommonSprite(*image, "icon_without_sprite");
  EXPECT_EQ(image->GetSprite(), nullptr) << "a missing sprite clears the image";
  // Counts entries of every level, so a second message of any kind beside the expected error fails
  // the test.
  ASSERT_EQ(log().Entries().size(), 1u);
  EXPECT_TRUE(
      log().Contains(LogLevel::Error, "错误：sprite加载失败，名称：icon_without_sprite;图集：Common_Normal"));

  log().Clear();
  // The same name was found in Common_Normal above, so a null here shows that the lookup does not
  // fall back from one atlas to the other.
  EXPECT_EQ(ui().GetSprite("icon1", ESpriteAtlasType::Common_Grid), nullptr) << "each atlas holds its own";
  EXPECT_EQ(log().Entries().size(), 1u);
}

}  // namespace
}  // namespace ui_window_tests
