// The reward widgets and popups by class name, and their shipped templates read without complaint.
#include <gtest/gtest.h>

#include "MadeByNameTestSupport.h"
#include "RewardWidgetsTestSupport.h"
#include "lobby/UITopCurrency.h"
#include "ui/UICurrencyLabel.h"
#include "ui/UIEarnRewardsItem.h"
#include "ui/UIEarnRewardsWindow.h"
#include "ui/UIFlyRewardsItem.h"
#include "ui/UIFlyRewardsWindow.h"
#include "ui/UIPropIcon.h"
#include "ui/UIRewardIcon.h"
#include "ui/UIRewardItem.h"
#include "ui/UIRewardItem_Detail.h"
#include "ui/UIRewardItem_Simple.h"

namespace ui_window_tests {
namespace {

using ui_register_tests::ExpectMadeByName;

// Gives these tests a suite name of their own; the inherited constructor has already registered
// the animation, data, button, item, reward, crew and lobby types when a test body starts.
class RewardWidgetRegisterTypesTest : public RewardWidgetsTest {};

// Needs only the registrations made by the fixture's constructor, so it neither boots the UI root
// nor loads a template. The field names are plain strings, so renaming a template field without
// changing its registration and this list shows up here and not at compile time.
TEST_F(RewardWidgetRegisterTypesTest, EveryClassIsMadeByNameWithItsFields) {
  ExpectMadeByName<tv::UIPropIcon>("UIPropIcon", {"image", "isNativeSize"});
  ExpectMadeByName<tv::UIRewardIcon>("UIRewardIcon",
                                     {"imgNormalIcon", "objRoleFragment", "imgRoleFragment", "imgRoleFrame"});
  // The first four names are those asked of UIRewardIcon above; the item has to offer them beside
  // its own three.
  ExpectMadeByName<tv::UIRewardItem>("UIRewardItem", {"imgNormalIcon", "objRoleFragment", "imgRoleFragment",
                                                      "imgRoleFrame", "numText", "bgSpAnim", "glowSpAnim"});
  ExpectMadeByName<tv::UIRewardItem_Detail>("UIRewardItem_Detail", {"uiRewardItem", "buttonAnim"});
  ExpectMadeByName<tv::UIRewardItem_Simple>(
      "UIRewardItem_Simple", {"imgQuality", "imgRoleFragment", "imgRoleFrame", "numText", "fixContent",
                              "imgRole", "imgRoleQuality", "objRoleFragment", "objRole", "imgNormalIcon"});
  ExpectMadeByName<tv::UICurrencyLabel>("UICurrencyLabel", {"txtCount", "propId", "imgCurrency"});
  // With an empty list no field is asked for, and only the creation by name is checked.
  ExpectMadeByName<tv::UITopCurrency>("UITopCurrency", {});
  ExpectMadeByName<tv::UIEarnRewardsItem>("UIEarnRewardsItem",
                                          {"content", "imgQuality", "imgIcon", "txtAmount"});
  ExpectMadeByName<tv::UIFlyRewardsItem>("UIFlyRewardsItem", {"imgProp", "txtPropNum"});
  ExpectMadeByName<tv::UIEarnRewardsWindow>(
      "UIEarnRewardsWindow",
      {"windowLayer", "IsEscClose", "bgGlow", "winBg", "objTitleSkeleton", "rewardScrollRect",
       "transItemFather", "itemPrefab", "itemRewardPrefab", "txt_countdown", "btnClose"});
  ExpectMadeByName<tv::UIFlyRewardsWindow>(
      "UIFlyRewardsWindow", {"windowLayer", "IsCulling", "transPropFather", "prefFlyRewardsItem"});
  ExpectMadeByName<tv::UIRoleDetailWindow>("UIRoleDetailWindow", {"windowLayer"});
}

TEST_F(RewardWidgetRegisterTypesTest, TheShippedTemplatesBuildWithEveryReferenceInPlace) {
  // Has to come before the first widget: it puts the atlas, event bus and data centre in place and
  // clears the log last, so the log checks at the end see only what building the widgets and
  // windows wrote.
  BootShipped();
  // MakeWidget returns null when the template, the instance or the component is missing, hence the
  // fatal check before the pointer is used. The first call also creates the canvas that the later
  // widgets share.
  auto* tile = MakeWidget<tv::UIRewardItem>("UIRewardItem");
  ASSERT_NE(tile, nullptr);
  for (bool set : {static_cast<bool>(tile->imgNormalIcon), static_cast<bool>(tile->objRoleFragment),
                   static_cast<bool>(tile->imgRoleFragment), static_cast<bool>(tile->imgRoleFrame),
                   static_cast<bool>(tile->numText), static_cast<bool>(tile->bgSpAnim),
                   static_cast<bool>(tile->glowSpAnim)})
    EXPECT_TRUE(set);
  // Fatal, because the animation and skin lookups below go through this pointer.
  ASSERT_NE(tile->bgSpAnim->Data(), nullptr) << "the background skeleton ships its metadata";
  for (const char* animation : {"appear_tubiao", "idle_tubiao"})
    EXPECT_NE(tile->bgSpAnim->Data()->FindAnimation(animation), nullptr) << animation;
  for (const char* skin : {"green", "blue", "purple", "yellow"})
    EXPECT_TRUE(tile->bgSpAnim->Data()->HasSkin(skin)) << skin;

  auto* detail = MakeWidget<tv::UIRewardItem_Detail>("UIRewardItem_Detail");
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->uiRewardItem);
  auto* simple = MakeWidget<tv::UIRewardItem_Simple>("UIRewardItem_Simple");
  ASSERT_NE(simple, nullptr);
  for (bool set : {static_cast<bool>(simple->imgQuality), static_cast<bool>(simple->fixContent),
                   static_cast<bool>(simple->imgRole), static_cast<bool>(simple->imgRoleQuality),
                   static_cast<bool>(simple->objRole), static_cast<bool>(simple->objRoleFragment),
                   static_cast<bool>(simple->imgNormalIcon), static_cast<bool>(simple->numText)})
    EXPECT_TRUE(set);
  auto* label = MakeWidget<tv::UICurrencyLabel>("UICurrencyLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->imgCurrency);
  // Nothing in the test assigns propId, so gold is what a freshly built label carries.
  EXPECT_EQ(label->propId, tv::EPropId::Gold);
  auto* fly = MakeWidget<tv::UIFlyRewardsItem>("UIFlyRewardsItem");
  ASSERT_NE(fly, nullptr);
  EXPECT_TRUE(fly->imgProp && fly->txtPropNum);
  // The two popups are fetched through the window manager instead of MakeWidget, and before the
  // log is read, so complaints from building them count as well.
  ASSERT_NE(ui().GetWindow<tv::UIEarnRewardsWindow>(), nullptr);
  ASSERT_NE(ui().GetWindow<tv::UIFlyRewardsWindow>(), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
  // Stricter than the warning count: an entry of any level, even plain information, fails the
  // test, and its text is printed to show what was complained about.
  for (const auto& entry : log().Entries()) ADD_FAILURE() << entry.text;
}

}  // namespace
}  // namespace ui_window_tests
