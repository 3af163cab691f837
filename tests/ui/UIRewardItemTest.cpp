// The item, reward and currency widgets on their shipped templates.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "RewardWidgetsTestSupport.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Transform.h"
#include "framework/PlayerEventArgs.h"
#include "lobby/UITopCurrency.h"
#include "progression/UIShopWindow.h"
#include "support/WindowListSupport.h"
#include "ui/UICurrencyLabel.h"
#include "ui/UIItemDetailsWindow.h"
#include "ui/UIPropIcon.h"
#include "ui/UIRewardIcon.h"
#include "ui/UIRewardItem.h"
#include "ui/UIRewardItem_Detail.h"
#include "ui/UIRewardItem_Simple.h"

namespace ui_window_tests {
namespace {

using engine::LogLevel;

// Checks the widgets that show items, rewards and currency on the shipped setup: which picture,
// frame and count appear, when the animated parts show, and what a click opens. Most tests make a
// widget from its template, refresh it with an item id and a count, then look at its parts.
// Animations and delayed shows move on when a test steps frames, so each wait is chosen to land
// just before or after a due time. Currency changes instead wait on the event bus until the
// framework is updated.
class UIRewardItemTest : public RewardWidgetsTest {
 protected:
  UIRewardItemTest() { BootShipped(); }

  // A bare object under the widget canvas with an image (optional) and a UIPropIcon.
  tv::UIPropIcon* MakePropIcon(bool withImage) {
    // MakeWidget is called for its side effect of creating the shared canvas; the tile it returns
    // is not used. Once the canvas exists this step is skipped.
    if (!canvas_) MakeWidget<tv::UIRewardItem>("UIRewardItem");
    engine::Object* object = engine::CreateUIObject(runtime(), "PropIcon", canvas_);
    if (withImage) object->AddComponent<engine::Image>();
    return object->AddComponent<tv::UIPropIcon>();
  }
  // Returns an empty string when the reference is unset or the skeleton has no pose, so a missing
  // part shows up as a failed comparison and not as a crash.
  static std::string Skin(const engine::Ref<engine::UiSkeleton>& skeleton) {
    return skeleton && skeleton->Pose() ? skeleton->Pose()->Skin() : "";
  }
  // Describes the entry on track 0 as its name plus "(loop)" if it repeats, so one comparison
  // checks both. "idle_tubiao(loop)" is a looping idle, and an empty string means nothing is
  // playing.
  static std::string Track0(const engine::Ref<engine::UiSkeleton>& skeleton) {
    auto entry = skeleton && skeleton->State() ? skeleton->State()->Current(0) : nullptr;
    return entry ? entry->Name() + (entry->Loop() ? "(loop)" : "") : "";
  }
};

TEST_F(UIRewardItemTest, PropIconTakesItsObjectsImageSetsTheIconAtNativeSizeAndKeepsItOnAMiss) {
  tv::UIPropIcon* icon = MakePropIcon(true);
  // Nobody has assigned the icon's image field, so this first refresh must find the Image on its
  // own object.
  icon->RefreshShow(2);
  ASSERT_TRUE(icon->image);
  EXPECT_EQ(icon->image.Get(), icon->GetObject().GetComponent<engine::Image>());
  EXPECT_EQ(SpriteName(icon->image), "icon_diamond");
  const engine::Vector2 native = icon->image->NativeSize();
  EXPECT_EQ(engine::RectTransform::Of(icon->GetObject())->SizeDelta(), native);
  EXPECT_NE(native.x, 16.0f) << "the fixture atlas gives sprites distinct widths";

  icon->RefreshShow(99);  // no row: the icon path is ""
  EXPECT_TRUE(log().Contains(LogLevel::Error, "对应道具icon不存在，propId=99，path="));
  EXPECT_EQ(SpriteName(icon->image), "icon_diamond");

  // With native sizing off, the switch from the diamond to the gold sprite must leave the 64 by 64
  // set here untouched.
  icon->isNativeSize = false;
  engine::RectTransform::Of(icon->GetObject())->SetSizeDelta({64, 64});
  icon->RefreshShow(1);
  EXPECT_EQ(SpriteName(icon->image), "icon_gold");
  EXPECT_EQ(engine::RectTransform::Of(icon->GetObject())->SizeDelta(), (engine::Vector2{64, 64}));

  // The sprite-name form sets what the atlas answers, a miss included, and never resizes.
  icon->RefreshShow("icon_exp", tv::ESpriteAtlasType::Common_Normal);
  EXPECT_EQ(SpriteName(icon->image), "icon_exp");
  // The miss of id 99 logged the very message that must be absent below, so the log is emptied
  // first.
  log().Clear();
  icon->RefreshShow("no_such_sprite", tv::ESpriteAtlasType::Common_Normal);
  // A miss by name clears the picture, whereas a miss by id keeps the old one.
  EXPECT_EQ(icon->image->GetSprite(), nullptr);
  EXPECT_FALSE(world.Logged(LogLevel::Error, "对应道具icon不存在"));
}

TEST_F(UIRewardItemTest, PropIconWithoutAnyImageLogsAndDoesNothing) {
  tv::UIPropIcon* icon = MakePropIcon(false);
  icon->RefreshShow(2);
  icon->RefreshShow("icon_exp", tv::ESpriteAtlasType::Common_Normal);
  // One error for each of the two calls: both forms stop at the missing image and report nothing
  // further.
  EXPECT_EQ(log().Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "UIPropIcon.image is null"));
}

TEST_F(UIRewardItemTest, RewardIconShowsFragmentsInTheirLookAndCrewHeadsSmaller) {
  // The animated tile carries the same four parts; a UIRewardIcon on it drives them.
  tv::UIRewardItem* tile = MakeWidget<tv::UIRewardItem>("UIRewardItem");
  ASSERT_NE(tile, nullptr);
  auto* icon = tile->GetObject().AddComponent<tv::UIRewardIcon>();
  // Both components now point at the same four objects. RefreshShow is called on the icon alone,
  // so the tile's own timing does not interfere.
  icon->imgNormalIcon = tile->imgNormalIcon;
  icon->objRoleFragment = tile->objRoleFragment;
  icon->imgRoleFragment = tile->imgRoleFragment;
  icon->imgRoleFrame = tile->imgRoleFrame;

  // A fragment takes its frame colour from its crew member: 20005 belongs to crew 10005, whose
  // quality 4 gives yellow.
  icon->RefreshShow(20005);
  EXPECT_TRUE(Shown(icon->objRoleFragment.Get()));
  EXPECT_FALSE(Shown(icon->imgNormalIcon));
  EXPECT_EQ(SpriteName(icon->imgRoleFragment), "icon_fragment5");
  EXPECT_EQ(SpriteName(icon->imgRoleFrame), "fragments_yellow") << "crew 10005 is of quality 4";

  struct Case {
    int32_t id;
    const char* sprite;
    float scale;
  };
  // The order matters. The crew head has to hide the fragment look left from above, and gold has
  // to bring the scale back from 0.85 to 1.
  for (const Case& c : {Case{10005, "icon_cat05_1", 0.85f}, Case{1, "icon_gold", 1.0f}}) {
    icon->RefreshShow(c.id);
    EXPECT_FALSE(Shown(icon->objRoleFragment.Get())) << c.id;
    EXPECT_TRUE(Shown(icon->imgNormalIcon)) << c.id;
    EXPECT_EQ(SpriteName(icon->imgNormalIcon), c.sprite);
    EXPECT_EQ(icon->imgNormalIcon->GetTransform().LocalScale(), (engine::Vector3{c.scale, c.scale, c.scale}))
        << c.id;
  }
}

TEST_F(UIRewardItemTest, AnimatedTileAppearsOnItsScheduleAndShowsTheIconAndCountLater) {
  tv::UIRewardItem* tile = MakeWidget<tv::UIRewardItem>("UIRewardItem");
  ASSERT_NE(tile, nullptr);
  // Index 7 with five tiles to a line gives column 7 % 5 = 2 and row 7 / 5 = 1. The delay counts
  // the tile's place from one: 0.075 × 8 + 0.2 = 0.8 s.
  tile->Refresh(2, 30, 7, 5);
  EXPECT_EQ(tile->itemPos, (engine::Vector2{2, 1}));
  EXPECT_FLOAT_EQ(tile->animDelayTime, 0.075f * 8 + 0.2f);
  EXPECT_EQ(Skin(tile->bgSpAnim), "yellow") << "diamonds are of quality 4";
  EXPECT_EQ(Track0(tile->bgSpAnim), "appear_tubiao");
  // The wait is held by the track entry itself, so the appearance is already on the track while it
  // has yet to start.
  EXPECT_DOUBLE_EQ(tile->bgSpAnim->State()->Current(0)->Delay(), tile->animDelayTime);
  EXPECT_EQ(SpriteName(tile->imgNormalIcon), "icon_diamond");
  EXPECT_EQ(tile->numText->GetText(), "30");
  // Sprite and text are filled in at once but stay hidden until the delayed show, which comes 0.25
  // s after the background starts.
  EXPECT_FALSE(Shown(tile->imgNormalIcon));
  EXPECT_FALSE(Shown(tile->numText));

  // Icon and count at 0.8 + 0.25 = 1.05 s; the background's 0.5 s appearance ends at 1.3 s.
  Frames(41, 0.025);  // 1.025 s
  EXPECT_FALSE(Shown(tile->imgNormalIcon));
  // The frames of 0.025 s are checked at 1.025 and 1.075 s, one on either side of the due time.
  // Testing at exactly 1.05 s would depend on rounding.
  Frames(2, 0.025);  // 1.075 s
  EXPECT_TRUE(Shown(tile->imgNormalIcon));
  EXPECT_TRUE(Shown(tile->numText));
  EXPECT_EQ(Track0(tile->bgSpAnim), "appear_tubiao");
  Frames(10, 0.025);  // 1.325 s
  EXPECT_EQ(Track0(tile->bgSpAnim), "idle_tubiao(loop)");
}

TEST_F(UIRewardItemTest, AnimatedTileHidesNegativeCountsShowsFragmentsAndStacksDelayedShows) {
  tv::UIRewardItem* tile = MakeWidget<tv::UIRewardItem>("UIRewardItem");
  ASSERT_NE(tile, nullptr);
  tile->Refresh({20005, -1});  // index 0: shown at 0.525 s
  EXPECT_EQ(tile->itemPos, (engine::Vector2{0, 0}));
  Frames(4);  // 0.4 s: refreshed again before the first delayed show
  // Index 0 again, so this show is due at 0.4 + 0.525 = 0.925 s. The earlier one, due at 0.525 s,
  // stays scheduled.
  tile->Refresh(1, 5, 0, 5);
  Frames(2);  // 0.6 s: the first show runs with the fields of the second refresh
  EXPECT_TRUE(Shown(tile->imgNormalIcon));
  EXPECT_FALSE(Shown(tile->objRoleFragment.Get()));
  EXPECT_TRUE(Shown(tile->numText));

  tile->Refresh({20005, -1});  // 0.6 s: this one's show is due at 1.125 s
  Frames(4);                   // 1.0 s: the second refresh's show (0.925 s) ran with these fields
  EXPECT_TRUE(Shown(tile->objRoleFragment.Get()));
  EXPECT_EQ(SpriteName(tile->imgRoleFrame), "fragments_yellow");
  EXPECT_FALSE(Shown(tile->numText)) << "count −1 shows no count";
  // At 1.0 s the call still pending is that of the refresh made at 0.6 s. A delayed show reads the
  // tile's fields when it runs, so an older one already displays the newest item.
  EXPECT_TRUE(tile->HasInvoke("DelayShowImage")) << "the second refresh's show is not cancelled";

  // A refresh hides every part at once, whatever was showing (the fragment look is).
  for (engine::Object* part :
       {&tile->imgNormalIcon->GetObject(), &tile->numText->GetObject(), &tile->glowSpAnim->GetObject()})
    part->SetActive(true);
  tile->Refresh(2, 3, 1, 5);
  EXPECT_FALSE(Shown(tile->imgNormalIcon));
  EXPECT_FALSE(Shown(tile->objRoleFragment.Get()));
  EXPECT_FALSE(Shown(tile->numText));
  EXPECT_FALSE(Shown(tile->glowSpAnim));
}

TEST_F(UIRewardItemTest, QualitiesOutsideTheTablesAreClampedForSkinAndFrame) {
  tv::UIRewardItem* tile = MakeWidget<tv::UIRewardItem>("UIRewardItem");
  tv::UIRewardItem_Simple* simple = MakeWidget<tv::UIRewardItem_Simple>("UIRewardItem_Simple");
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(simple, nullptr);
  struct Case {
    int32_t id;
    const char* skin;
    const char* frame;
  };
  // Skins and frames run from quality 1, green and 01, to quality 4, yellow and 04. Quality 0 is
  // raised to the first entry and quality 5 lowered to the last, for items and crew alike.
  for (const Case& c : {Case{7, "green", "universal_img_role01"},       // item quality 0
                        Case{8, "yellow", "universal_img_role04"},      // item quality 5
                        Case{10009, "yellow", "universal_img_role04"},  // crew quality 5
                        Case{1003, "blue", "universal_img_role02"},
                        Case{424242, "purple", "universal_img_role03"}}) {  // no row: quality 3
    tile->Refresh(c.id, 1, 0, 5);
    EXPECT_EQ(Skin(tile->bgSpAnim), c.skin) << c.id;
    simple->Refresh(c.id, 1, 0, 0);
    EXPECT_EQ(SpriteName(simple->imgQuality), c.frame) << c.id;
  }
  EXPECT_TRUE(world.Logged(LogLevel::Error, "sprite加载失败"))
      << "the unknown id's icon is reported by the atlas";
}

TEST_F(UIRewardItemTest, TilesWithoutTheirPartsLogAndCarryOn) {
  engine::Object* object = engine::CreateUIObject(runtime(), "BareTile");
  // None of the tile's references are set, so every use of a part has to cope with null.
  auto* tile = object->AddComponent<tv::UIRewardItem>();
  tile->Refresh(1, 5, 0, 5);
  tile->PlayGlowAnim(1, 1, 5, 0);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "no bgSpAnim"));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "no glowSpAnim"));
  // The six frames make 0.6 s and pass the 0.525 s at which the show for index 0 is due.
  Frames(6);  // the delayed show finds nothing to show
  EXPECT_FALSE(tile->HasInvoke("DelayShowImage"));

  auto* simple = object->AddComponent<tv::UIRewardItem_Simple>();
  simple->Refresh({10005, 1}, 2, 30);
  // The empty list must be caught before its id and count are read, since it has neither element.
  simple->Refresh({}, 2, 30);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "a reward needs [id, count], got 0 numbers"));
}

TEST_F(UIRewardItemTest, LineNumbersBelowOneReadAsOne) {
  tv::UIRewardItem* tile = MakeWidget<tv::UIRewardItem>("UIRewardItem");
  ASSERT_NE(tile, nullptr);
  // With the line length read as 1, index 3 gives column 3 % 1 = 0 and row 3 / 1 = 3. A line
  // length of 0 would divide by zero.
  tile->Refresh(1, 1, 3, 0);
  EXPECT_EQ(tile->itemPos, (engine::Vector2{0, 3}));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "lineNum 0 read as 1"));
  log().Clear();
  // The arguments are the number of items, how many are visible, the line length and an extra
  // delay. The tile's own index comes from the Refresh before it.
  tile->PlayGlowAnim(5, 3, -2, 0);  // ⌈2 / 1⌉ rows hidden: row 1 stays on screen
  EXPECT_EQ(tile->itemPos, (engine::Vector2{0, 1}));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "lineNum -2 read as 1"));
  EXPECT_TRUE(Shown(tile->glowSpAnim));
}

TEST_F(UIRewardItemTest, GlowSkipsTheRowsScrolledAwayAndWaitsByRowAndColumn) {
  struct Case {
    int32_t itemCount;
    int32_t hiddenRows;
  };
  // With 15 visible in lines of five, 20 items hide (20 − 15) / 5 = 1 row. 21 items hide 6 / 5
  // rounded up, which is 2, and 15 items hide none.
  for (const Case& c : {Case{20, 1}, Case{21, 2}, Case{15, 0}}) {
    std::vector<tv::UIRewardItem*> tiles;
    for (int32_t i = 0; i < c.itemCount; ++i) {
      tiles.push_back(MakeWidget<tv::UIRewardItem>("UIRewardItem"));
      ASSERT_NE(tiles.back(), nullptr);
      // Refresh has to come first, because the glow call is given no index and works from the one
      // stored here.
      tiles.back()->Refresh(1, 1, i, 5);
      tiles.back()->PlayGlowAnim(c.itemCount, 15, 5, 0.1f);
    }
    for (int32_t i = 0; i < c.itemCount; ++i) {
      tv::UIRewardItem* tile = tiles[static_cast<size_t>(i)];
      // Rows are counted from the top of what is visible, so a hidden row is negative. With 20
      // items, tile 0 lands on row −1, and tile 19 on 3 − 1 = 2.
      const int32_t row = i / 5 - c.hiddenRows;
      const int32_t column = i % 5;
      EXPECT_EQ(tile->itemPos, (engine::Vector2{static_cast<float>(column), static_cast<float>(row)}))
          << c.itemCount << " tile " << i;
      if (row < 0) {
        EXPECT_FALSE(Shown(tile->glowSpAnim)) << c.itemCount << " tile " << i;
        continue;
      }
      ASSERT_TRUE(Shown(tile->glowSpAnim)) << c.itemCount << " tile " << i;
      EXPECT_EQ(Track0(tile->glowSpAnim), "animation") << i;
      // The wait grows along the diagonal: tile 19 of 20 is at row 2, column 4, so it waits 6 ×
      // 0.075 + 0.1 = 0.55 s.
      EXPECT_NEAR(tile->glowSpAnim->State()->Current(0)->Delay(), (row + column) * 0.075 + 0.1, 1e-6) << i;
    }
    if (c.itemCount != 20) continue;
    // The last glow (row 2, column 4: 0.55 s) ends 0.6 s later and hides its object.
    Frames(11);
    // After 1.1 s the last glow has 0.05 s left, and the next frame passes its end at 1.15 s.
    EXPECT_TRUE(Shown(tiles[19]->glowSpAnim));
    Frames(1);
    EXPECT_FALSE(Shown(tiles[19]->glowSpAnim));
    // Tile 5 is at row 0, column 0 after the shift, so it waited just 0.1 s and ended long before.
    EXPECT_FALSE(Shown(tiles[5]->glowSpAnim));
  }
}

TEST_F(UIRewardItemTest, DetailTileOpensTheCrewScreenForCrewAndTheItemPopupOtherwise) {
  // The crew screen without its template (its parts are not needed here), listed as the manager lists
  // loaded windows.
  engine::Object* crewObject = engine::CreateUIObject(
      runtime(), "UIRoleDetailWindow", &ui().GetWindowLayer(tv::EUIWindowLayer::Normal)->GetObject());
  auto* crewWindow = crewObject->AddComponent<tv::UIRoleDetailWindow>();
  crewWindow->windowName = "UIRoleDetailWindow";
  ui().GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(crewWindow);

  tv::UIRewardItem_Detail* detail = MakeWidget<tv::UIRewardItem_Detail>("UIRewardItem_Detail");
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->uiRewardItem);
  int gotos = 0;
  detail->Init({10005, 1}, [&] { ++gotos; });
  // Init hands the id on to the tile inside, so that tile shows the reward and this one handles
  // the click.
  EXPECT_EQ(detail->uiRewardItem->propId, 10005);
  detail->GetObject().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(crewWindow->IsVisible());
  ASSERT_NE(crewWindow->config, nullptr);
  EXPECT_EQ(crewWindow->config->roleId, 10005);
  EXPECT_FALSE(crewWindow->backCallBack) << "opened without a back action";
  EXPECT_FALSE(crewWindow->IsOwned()) << "shown as a preview";
  EXPECT_FALSE(ui().IsWindowVisible<tv::UIItemDetailsWindow>());

  // The same tile is set up again, so the next click must follow the new reward and not the crew
  // screen chosen before.
  detail->Init({2, 40}, [&] { ++gotos; });
  detail->OnClickItem();
  auto* popup = ui().FindWindow<tv::UIItemDetailsWindow>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsVisible());
  EXPECT_EQ(popup->mItemId, 2);
  EXPECT_EQ(popup->mShowNum, 40);
  EXPECT_EQ(popup->mRoleId, 0);
  popup->OnGoto();
  // A count of 1 after both clicks means that the crew click did not run its own callback, and
  // that the popup was given the second one.
  EXPECT_EQ(gotos, 1);
  EXPECT_EQ(crewWindow->config->roleId, 10005) << "the item popup opened nothing on the crew screen";
}

TEST_F(UIRewardItemTest, SimpleTileShowsEachLookAndScalesFromItsOriginalSize) {
  tv::UIRewardItem_Simple* tile = MakeWidget<tv::UIRewardItem_Simple>("UIRewardItem_Simple");
  ASSERT_NE(tile, nullptr);
  const int32_t font = tile->numText->FontSize();
  EXPECT_EQ(tile->originSize, (engine::Vector2{160, 160}));

  // A scale of 0 and a font size of 0 both mean leave as it is, so the tile keeps its 160 by 160.
  tile->Refresh({10005, 1}, 0, 0);
  EXPECT_TRUE(Shown(tile->objRole.Get()));
  EXPECT_FALSE(Shown(tile->imgNormalIcon));
  EXPECT_FALSE(Shown(tile->objRoleFragment.Get()));
  EXPECT_EQ(SpriteName(tile->imgRole), "icon_cat05_1");
  EXPECT_EQ(SpriteName(tile->imgRoleQuality), "universal_img_role_ssr");
  EXPECT_EQ(SpriteName(tile->imgQuality), "universal_img_role04");
  EXPECT_EQ(tile->numText->GetText(), "1");
  EXPECT_EQ(tile->numText->FontSize(), font) << "font size 0 keeps the font";
  EXPECT_EQ(engine::RectTransform::Of(tile->GetObject())->SizeDelta(), (engine::Vector2{160, 160}));

  tile->Refresh(20005, -1, 0.5f, 20);
  EXPECT_TRUE(Shown(tile->objRoleFragment.Get()));
  EXPECT_FALSE(Shown(tile->objRole.Get()));
  EXPECT_EQ(SpriteName(tile->imgRoleFrame), "fragments_yellow");
  EXPECT_FALSE(Shown(tile->numText));
  // The call asked for size 20, but with a count of −1 the text is hidden and its font is not
  // touched.
  EXPECT_EQ(tile->numText->FontSize(), font) << "a hidden count keeps its font";

  tile->Refresh(1, 12, 0.5f, 20);
  // Repeated on purpose: the size is worked out from originSize, 160 × 0.5 = 80. Scaling the
  // current size would give 40 after the second call.
  tile->Refresh(1, 12, 0.5f, 20);
  EXPECT_TRUE(Shown(tile->imgNormalIcon));
  EXPECT_EQ(tile->imgNormalIcon->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(tile->numText->FontSize(), 20);
  EXPECT_EQ(engine::RectTransform::Of(tile->GetObject())->SizeDelta(), (engine::Vector2{80, 80}))
      << "scaling twice does not compound";
  // The root changes its size while the content inside is shrunk by its scale, which is why the
  // icon's own scale stays at 1 above.
  EXPECT_EQ(tile->fixContent->LocalScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));

  tile->HideAll();
  EXPECT_FALSE(Shown(tile->imgNormalIcon));
  EXPECT_TRUE(Shown(tile->numText)) << "HideAll leaves the count";
}

TEST_F(UIRewardItemTest, CurrencyLabelsFollowTheirOwnItemOnly) {
  const std::array<int32_t, 2> gold{1, 100};
  const std::array<int32_t, 2> diamonds{2, 7};
  dataCenter_->m_dataCenterProp->AddProp(gold, tv::PropSource::None, 0, true);
  dataCenter_->m_dataCenterProp->AddProp(diamonds, tv::PropSource::None, 0, true);
  // Delivers the two waiting change events while no label exists, so later counts owe nothing to
  // them.
  tv::FrameworkEntry::Update(0, 0);  // no label hears these
  tv::UICurrencyLabel* goldLabel = MakeWidget<tv::UICurrencyLabel>("UICurrencyLabel");
  ASSERT_NE(goldLabel, nullptr);
  // The label reads its count as it is created, without an event.
  EXPECT_EQ(goldLabel->txtCount->GetText(), "100");
  EXPECT_EQ(SpriteName(goldLabel->imgCurrency->image), "icon_gold");

  // A diamond label from the same template, its item set after creation.
  const auto widget = tv::UIAssets::LoadBuiltinTemplate(runtime(), "UIPrefab/Widgets/UICurrencyLabel");
  ASSERT_NE(widget, nullptr);
  engine::Object* object = engine::Instantiate(*widget, canvas_);
  auto* diamondLabel = object->GetComponent<tv::UICurrencyLabel>();
  // Changing the item does not refresh the label. The marker text set next therefore stays until
  // something really rewrites it.
  diamondLabel->propId = tv::EPropId::Diamond;
  diamondLabel->txtCount->SetText("stale");

  const std::array<int32_t, 2> moreGold{1, 23};
  dataCenter_->m_dataCenterProp->AddProp(moreGold, tv::PropSource::None, 0, true);
  EXPECT_EQ(goldLabel->txtCount->GetText(), "100") << "nothing before the event arrives";
  // AddProp changes the stored count at once, but its event waits for this update. The gold label
  // then reads 100 + 23 = 123.
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(goldLabel->txtCount->GetText(), "123");
  EXPECT_EQ(diamondLabel->txtCount->GetText(), "stale") << "a gold change leaves the diamond label";

  diamondLabel->GetObject().SetActive(false);
  // Enabling the label again makes it read the stored diamonds, although no diamond event was sent
  // since it was created.
  diamondLabel->GetObject().SetActive(true);
  EXPECT_EQ(diamondLabel->txtCount->GetText(), "7") << "enabling refreshes";

  // One listener for each label, so switching the diamond label off and on did not add a second
  // one. Destroying the gold label leaves the diamond label's.
  EXPECT_EQ(tv::EventComponent::instance->Count(tv::PropChangeEventArgs::EventId), 2);
  runtime().DestroyNow(&goldLabel->GetObject());
  EXPECT_EQ(tv::EventComponent::instance->Count(tv::PropChangeEventArgs::EventId), 1);
}

TEST_F(UIRewardItemTest, TopCurrencyJumpsToTheShop) {
  auto& shop = testing_support::ListBareWindow<tv::UIShopWindow>(runtime());
  // The shop is hidden first, so its being visible at the end can come just from the click.
  shop.GetObject().SetActive(false);
  engine::Object* object = engine::CreateUIObject(runtime(), "TopCurrency");
  object->AddComponent<engine::Button>();
  object->AddComponent<tv::UITopCurrency>();
  object->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(tv::UI::instance->IsWindowVisible<tv::UIShopWindow>());
}

}  // namespace
}  // namespace ui_window_tests
