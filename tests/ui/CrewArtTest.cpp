// The shipped crew art: every sample crew member's picture and card and every quality's card frame and
// ribbon load as textures, and the crew windows that draw from their own atlas load it holding every name
// their templates ask.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "crew/RegisterTypes.h"
#include "crew/UIBindingSkillItem.h"
#include "crew/UIBindingSkillWindow.h"
#include "crew/UIRoleDetailWindow.h"
#include "crew/UIRoleSelectButton.h"
#include "data/Config.h"
#include "data/ConfigTables.h"
#include "engine/core/Log.h"
#include "framework/ResLoader.h"
#include "ui/UIWindow.h"

namespace ui_window_tests {
namespace {

using engine::LogLevel;
using tv::ESpriteAtlasType;

// Loads the shipped tables over the shipped UI root, as the art paths come from the role rows and
// the windows open under that root.
class CrewArtTest : public WindowTest {
 protected:
  // The crew types are registered and the asset root is set before SetUp boots the UI root and
  // before a test asks for a crew window.
  CrewArtTest() {
    tv::crew::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot(SourceRoot() / "assets");
  }
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(windows.BootShippedRoot());
    tv::Config::LoadSlots(tables_.TableSlots(params_), false, runtime());
    ASSERT_FALSE(tables_.roleList.values().empty());
    // Drops what booting and loading wrote, so the warning and error counts in the tests cover
    // their own loads.
    log().Clear();
  }
  // The names of the window's own atlas it lacks.
  static std::vector<std::string> Missing(tv::UIWindow& window, const std::set<std::string>& names) {
    std::vector<std::string> missing;
    for (const std::string& name : names)
      if (!window.GetSprite(name, ESpriteAtlasType::Window)) missing.push_back(name);
    return missing;
  }

  tv::ConfigTables tables_;
  tv::ConfigWorldParamDic params_;
};

TEST_F(CrewArtTest, EverySampleCrewMembersTexturesLoad) {
  // Paths are collected instead of failing at the first one, so a single run names every texture
  // that does not load.
  std::vector<std::string> missing;
  for (const auto& role : tables_.roleList.values()) {
    for (const std::string& path : {role->GetRolePicturePath(), role->GetRoleCardPath(),
                                    role->GetRoleCardFramePath(), role->GetRoleCardBottomPath()})
      if (!tv::ResLoader::LoadTexture(path)) missing.push_back(path);
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
  // A load may return a texture and still warn, which the list of paths alone would not show.
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

TEST_F(CrewArtTest, TheCrewDetailAndBondWindowsHoldTheirTemplatesSprites) {
  auto* detail = ui().GetWindow<tv::UIRoleDetailWindow>();
  ASSERT_NE(detail, nullptr);
  // Two tabs with a selected and an unselected icon each give four names. The set drops repeats,
  // so two tabs sharing an icon would give three and fail the size check, as would a tab left out.
  std::set<std::string> names;
  for (const auto& tab : detail->selectButtons) {
    ASSERT_TRUE(tab);
    names.insert(tab->SelectIconName);
    names.insert(tab->UnSelectIconName);
  }
  EXPECT_EQ(names.size(), 4u) << "the info and the stars tabs";
  EXPECT_EQ(Missing(*detail, names), std::vector<std::string>{});

  auto* bonds = ui().GetWindow<tv::UIBindingSkillWindow>();
  ASSERT_NE(bonds, nullptr);
  EXPECT_EQ(
      Missing(*bonds, {tv::UIBindingSkillItem::kActivePicture, tv::UIBindingSkillItem::kInactivePicture}),
      std::vector<std::string>{});
  // The log was last cleared in SetUp, so these counts cover opening both windows as well as the
  // sprite lookups.
  EXPECT_EQ(log().Count(LogLevel::Error), 0u);
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace ui_window_tests
