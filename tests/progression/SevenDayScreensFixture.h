#pragma once
// The world of the check-in and seven-day task screen tests: the crew screens' part (UI root, popups,
// reward widgets, crew windows and the shipped templates) with the progression classes, a red-dot
// component, the shipped sound cues, and the item rows the rewards name: gold 1, wood 7, item 10, box 6001
// (contents 200 gold and two of item 10). The server clock stands at kDay 12:00.
#include <gtest/gtest.h>

#include <string>

#include "data/DataCenterUser.h"
#include "framework/FrameworkEntry.h"
#include "progression/RegisterTypes.h"
#include "tests/crew/CrewParts.h"
#include "tests/support/ToastSupport.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotDefine.h"
#include "ui/RedDotManager.h"
#include "ui/UI.h"
#include "ui/UIEarnRewardsWindow.h"

namespace progression_test {

class SevenDayScreensTest : public testing_support::WorldTest {
 protected:
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  tv::ConfigTables& tables = *data.tables;

  SevenDayScreensTest() {
    tv::progression::RegisterTypes();
    tv::Register<tv::RedDotManager>();
    redDots = world.Make<tv::RedDotComponent>("RedDot");
    // clang-format off
    world.Fill(tables.propList, {
        {{"propId", 1}, {"propName", "金币"}, {"quality", 1}, {"type", 1}, {"icon", "icon_gold"}, {"inBag", 1}},
        {{"propId", 7}, {"propName", "木材"}, {"quality", 2}, {"type", 3}, {"icon", "icon_relic"}, {"inBag", 1}},
        {{"propId", 10}, {"propName", "万能升星道具"}, {"quality", 3}, {"type", 5}, {"icon", "icon10"}, {"inBag", 1}},
        {{"propId", 6001}, {"propName", "银宝箱"}, {"quality", 2}, {"type", 18}, {"icon", "icon10"},
         {"useReward", "1,200;10,2"}}});
    // clang-format on
    screens.Boot();
    screens.audio().LoadCues();
    world.log().Clear();
  }

  static std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : "<none>";
  }
  template <class C>
  static bool Shown(const engine::Ref<C>& ref) {
    return crew_test::Shown(ref);
  }
  static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : "<none>";
  }
  template <class W>
  static bool Visible() {
    const W* window = tv::UI::instance ? tv::UI::instance->FindWindow<W>() : nullptr;
    return window && window->IsVisible();
  }
  tv::DataCenterUser& user() { return data.user(); }
  void At(int64_t seconds) { data.saves.SetServerTime(seconds); }
  // Closes the rewards window the way its button does, once it may close.
  void CloseEarnedRewards() {
    auto* earned = tv::UI::instance->FindWindow<tv::UIEarnRewardsWindow>();
    ASSERT_NE(earned, nullptr);
    world.Frames(40);
    earned->OnClickClose();
    world.Frames(10);
  }

  tv::RedDotComponent* redDots = nullptr;
};

}  // namespace progression_test
