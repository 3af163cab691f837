// The crew collection window: order, folding and scrolling, claims, live redraws and the tiles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crew/RoleCollectManager.h"
#include "crew/RoleCollectSave.h"
#include "crew/UIRoleCollectWindow.h"
#include "engine/ui/RectTransform.h"
#include "framework/PlayerEventArgs.h"
#include "framework/Util.h"
#include "tests/crew/CrewParts.h"
#include "ui/UILitAlertWindow.h"

namespace crew_test {
namespace {

using crew_test::Click;
using crew_test::Shown;
using crew_test::TextOf;
using ::testing::ElementsAre;

// Runs the real collection window against a small table that holds one set in each claim state.
// The members build saves, player data, crew and screens in declaration order, the constructor
// then fills the table and the progress, and SetUp boots the UI last, so the window starts from
// finished data.
class UIRoleCollectWindowTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  crew_test::Crew& crew = crew_test::AddCrew(world);
  crew_test::CrewScreens& screens = crew_test::AddCrewScreens(world);

  UIRoleCollectWindowTest() {
    // Set 3 needs 10002 alone, set 5 needs 10001 and 10003, and set 8 needs 10004, 10006 and
    // 19999. With 10001 to 10004 owned below, sets 3 and 5 are complete and set 8 stands at 1 of
    // 3. The 300 letters make the description of set 8 clearly taller than the others.
    world.Fill(data.tables->roleCollectList,
               data_test::Table({"collectId\tcollectName\troles\treward\tskillId\tdesc",
                                 "3\t厨房\t10002\t1,100\t1002\t短",
                                 "5\t海盗团\t10001|10003\t20001,5;10005,1;2,3;1,-1\t1003\t两位船员",
                                 "8\t炮台\t10004|10006|19999\t1,10\t1004\t" + std::string(300, 'd')}));
    for (const int32_t id : {10001, 10002, 10003, 10004}) crew.Own(id);
    tv::RoleCollectSave::self.Load();
    // Set 3 becomes the claimed one, which leaves 5 claimable and 8 incomplete.
    manager()->GetRoleCollect(3)->m_iIsGet = 1;
  }
  void SetUp() override {
    // A fatal assertion inside Boot returns from Boot alone; this wrapper makes SetUp stop as
    // well, so the test body does not run on a half-built UI.
    ASSERT_NO_FATAL_FAILURE(screens.Boot());
    window_ = tv::UI::instance->GetWindow<tv::UIRoleCollectWindow>();
    ASSERT_NE(window_, nullptr);
  }
  std::shared_ptr<tv::RoleCollectManager> manager() {
    return tv::FrameworkEntry::GetModule<tv::RoleCollectManager>();
  }
  tv::UIRoleCollecFoldPanel& panel() { return *window_->uiRoleCollectFoldPanel; }
  std::vector<int32_t> Order() {
    std::vector<int32_t> ids;
    for (const auto& item : panel().items) ids.push_back(item->CollectId());
    return ids;
  }
  // The entries' sets in sibling order under the content.
  std::vector<int32_t> SiblingOrder() {
    std::vector<int32_t> ids;
    // Children that are inactive or carry no entry component are skipped, so the result can be
    // compared directly with Order().
    for (engine::Object* child : panel().content->GetObject().Children())
      if (auto* item = child->GetComponent<tv::UIRoleCollectItem>(); item && child->IsActiveSelf())
        ids.push_back(item->CollectId());
    return ids;
  }
  // Looks an entry up by set id because positions change with sorting. A missing id throws, which
  // fails the test without returning an invalid reference.
  tv::UIRoleCollectItem& Item(int32_t collectId) {
    for (const auto& item : panel().items)
      if (item->CollectId() == collectId) return *item;
    throw std::runtime_error("no entry");
  }
  static float Height(const tv::UIRoleCollectItem& item) {
    return dynamic_cast<const engine::RectTransform&>(item.GetTransform()).SizeDelta().y;
  }

  tv::UIRoleCollectWindow* window_ = nullptr;
};

// Claimed set 3 comes last despite the lowest id, and complete set 5 comes before incomplete set
// 8.
TEST_F(UIRoleCollectWindowTest, ShowSortsUnclaimedThenCompleteThenIdAndUnfoldsTheFirst) {
  window_->ShowWindow({});
  EXPECT_THAT(Order(), ElementsAre(5, 8, 3));
  EXPECT_THAT(SiblingOrder(), ElementsAre(5, 8, 3));
  const tv::UIRoleCollectItem& first = Item(5);
  EXPECT_FALSE(first.m_bIsFolder);
  EXPECT_EQ(panel().lastSelect.Get(), &first);
  EXPECT_TRUE(Item(8).m_bIsFolder);
  EXPECT_FLOAT_EQ(first.m_fStart, 150);
  // The unfolded height is the folded 150 plus the description's preferred height plus a fixed
  // 707, so it differs from entry to entry.
  EXPECT_FLOAT_EQ(first.m_fEnd, 150 + first.subItem->txtDesc->PreferredHeight() + 707);
  EXPECT_GT(Item(8).m_fEnd, first.m_fEnd) << "the taller description";
  EXPECT_FLOAT_EQ(Height(first), first.m_fEnd);
  // Entry 8 already knows its larger unfolded height, but it keeps the folded one until it is
  // selected.
  EXPECT_FLOAT_EQ(Height(Item(8)), 150);
  EXPECT_FLOAT_EQ(Item(8).imgArrow->LocalScale().y, -1);
  EXPECT_FLOAT_EQ(first.imgArrow->LocalScale().y, 1);

  // The red dot needs a complete and unclaimed set, while the finish mark needs completeness
  // alone: set 5 has both, set 3 only the mark, set 8 neither.
  EXPECT_TRUE(Shown(first.objRedDot));
  EXPECT_TRUE(Shown(first.objFinish));
  EXPECT_FALSE(Shown(Item(8).objRedDot));
  // 19999 has no row in the role table but still counts in the total, hence 3 and not 2.
  EXPECT_EQ(TextOf(Item(8).txtProgress), "1/3");
  EXPECT_TRUE(Shown(Item(3).objFinish));
  EXPECT_FALSE(Shown(Item(3).objRedDot));

  const tv::UIRoleCollectSubItem& ready = *first.subItem;
  EXPECT_EQ(ready.imgClaim->GetSprite()->Name(), "universal_btn_bottom01");
  EXPECT_EQ(ready.txtClaim->GetColor(), tv::Util::HexToColor("983402"));
  EXPECT_EQ(Item(8).subItem->imgClaim->GetSprite()->Name(), "universal_btn_bottom02");
  EXPECT_EQ(Item(8).subItem->txtClaim->GetColor(), tv::Util::HexToColor("4D4D4D"));
  EXPECT_TRUE(Item(3).subItem->objFinishPanel->IsActiveSelf());
  EXPECT_FALSE(Item(3).subItem->objClaimPanel->IsActiveSelf());
}

// Set 8 mixes an owned member (10004), one not owned (10006) and an id without a row (19999), so
// it should give exactly two visible cards.
TEST_F(UIRoleCollectWindowTest, MemberCardsGreyTheCrewNotOwnedAndSkipIdsWithoutARow) {
  window_->ShowWindow({});
  const auto& cards = Item(8).subItem->roleItems;
  ASSERT_GE(cards.size(), 2u);
  EXPECT_EQ(cards[0]->configRole->roleId, 10004);
  EXPECT_FALSE(Shown(cards[0]->objMask));
  EXPECT_EQ(cards[0]->greyImages[0]->GetMaterial(), nullptr);
  EXPECT_EQ(TextOf(cards[0]->txtName), "炮手猫");
  EXPECT_TRUE(Shown(cards[1]->objMask));
  ASSERT_NE(cards[1]->greyMaterial, nullptr);
  EXPECT_EQ(cards[1]->greyImages[0]->GetMaterial(), cards[1]->greyMaterial);
  EXPECT_EQ(cards[1]->imgHead->GetSprite()->Name(), "icon_snow_1");
  // Cards may be pooled, so a third object is allowed as long as it is inactive.
  EXPECT_TRUE(cards.size() == 2 || !cards[2]->GetObject().IsActiveSelf());
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "19999"));
}

TEST_F(UIRoleCollectWindowTest, RewardTilesShowFragmentsHeadsAndClampedQualities) {
  window_->ShowWindow({});
  const auto& tiles = Item(5).subItem->rewardItems;
  // The reward text of set 5 holds four id,count pairs, and the tiles keep their order: fragment
  // 20001, crew member 10005, item 2, item 1.
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_TRUE(Shown(tiles[0]->objFragment));
  EXPECT_FALSE(Shown(tiles[0]->imgIcon));
  EXPECT_EQ(tiles[0]->imgFragmentFrame->GetSprite()->Name(), "fragments_yellow");
  EXPECT_EQ(TextOf(tiles[0]->txtNum), "5");
  EXPECT_TRUE(Shown(tiles[1]->imgIcon));
  // Crew heads are drawn at 0.85 of the size of ordinary icons, which stay at 1 as the item 2 tile
  // shows.
  EXPECT_FLOAT_EQ(tiles[1]->imgIcon->GetTransform().LocalScale().x, 0.85f);
  EXPECT_EQ(tiles[1]->imgBg->GetSprite()->Name(), "universal_img_role04");
  // Item 2 is of quality 5: the highest background of the four.
  EXPECT_EQ(tiles[2]->imgBg->GetSprite()->Name(), "universal_img_role04");
  EXPECT_FLOAT_EQ(tiles[2]->imgIcon->GetTransform().LocalScale().x, 1);
  EXPECT_EQ(tiles[3]->imgBg->GetSprite()->Name(), "universal_img_role01");
  EXPECT_FALSE(Shown(tiles[3]->txtNum)) << "a negative count shows no number";
}

// Set 8 is incomplete, so its button raises a toast and grants nothing; set 5 then goes through
// the real claim.
TEST_F(UIRoleCollectWindowTest, ClaimingRedrawsAtOnceButTheOrderWaitsForTheNextShow) {
  window_->ShowWindow({});
  Click(Item(8).subItem->btnClaim);
  auto* toast = tv::UI::instance->FindWindow<tv::UILitAlertWindow>();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->IsVisible());
  EXPECT_FALSE(manager()->GetRoleCollect(8)->IsGet());

  Click(Item(5).subItem->btnClaim);
  EXPECT_TRUE(manager()->GetRoleCollect(5)->IsGet());
  // The claim is stored within the click, but the entry is checked only after a step, once the
  // redraw has run.
  screens.Step();
  EXPECT_TRUE(Item(5).subItem->objFinishPanel->IsActiveSelf());
  EXPECT_FALSE(Shown(Item(5).objRedDot));
  EXPECT_THAT(Order(), ElementsAre(5, 8, 3)) << "no re-sort while open";
  Click(Item(5).subItem->btnClaim);  // claimed: nothing more
  // One claim pays 5 of item 20001; a second payment would make it 10.
  EXPECT_EQ(data.props().GetPropCount(20001), 5);

  window_->Hide();
  Frames(10);
  window_->ShowWindow({});
  // Set 8 is now the only unclaimed set, so it leads; 3 and 5 are both claimed and fall back to id
  // order.
  EXPECT_THAT(Order(), ElementsAre(8, 3, 5));
  EXPECT_FALSE(Item(8).m_bIsFolder);
  EXPECT_TRUE(Item(5).m_bIsFolder);
  // Entry 5 was left unfolded, so taking its start height again from the current size would give
  // more than 150.
  EXPECT_FLOAT_EQ(Item(5).m_fStart, 150) << "measured once";
}

TEST_F(UIRoleCollectWindowTest, AGainedMemberRedrawsWithoutResortAndHidingStopsListening) {
  tv::EventComponent& bus = *tv::EventComponent::instance;
  // The test compares with the count before opening, since other listeners may already be on this
  // event.
  const auto before = bus.Count(tv::RoleCollectEventArgs::EventId);
  window_->ShowWindow({});
  // Showing a visible window again must not add a second handler, or each event would be handled
  // twice and one would survive hiding.
  window_->Show();
  EXPECT_EQ(bus.Count(tv::RoleCollectEventArgs::EventId), before + 1) << "subscribed once";
  data.roster().AddRole(10006, tv::PropSource::None);
  screens.Step();
  // Gaining 10006 moves set 8 from 1/3 to 2/3 and lifts the mask from its second card.
  EXPECT_EQ(TextOf(Item(8).txtProgress), "2/3");
  EXPECT_FALSE(Item(8).subItem->roleItems[1]->objMask->IsActiveSelf());
  EXPECT_THAT(Order(), ElementsAre(5, 8, 3));
  window_->Hide();
  Frames(10);
  EXPECT_EQ(bus.Count(tv::RoleCollectEventArgs::EventId), before);
}

TEST_F(UIRoleCollectWindowTest, FollowingABondSkillUnfoldsAndScrollsToItsSetAndTheBackActionRuns) {
  int backs = 0;
  // In the table skill 1004 belongs to set 8, the second entry, so the view has to scroll.
  manager()->JumpToRoleCollect(1004, [&backs] { ++backs; });
  ASSERT_TRUE(window_->IsVisible());
  EXPECT_FALSE(Item(5).m_bIsFolder) << "the first entry stays unfolded";
  EXPECT_FALSE(Item(8).m_bIsFolder);
  EXPECT_EQ(panel().lastSelect.Get(), &Item(8));
  const float start = panel().content->LocalPosition().y;
  // A frame is 0.1 s, so this samples the 0.4 s scroll at about half way and shows that it is
  // animated, not a jump.
  Frames(2);
  const float midway = panel().content->LocalPosition().y;
  Frames(3);  // 0.5 s: the 0.4 s scroll is over
  const float end = panel().content->LocalPosition().y;
  EXPECT_GT(end, 150) << "the view moved down past the first entry";
  EXPECT_GT(midway, start);
  EXPECT_LT(midway, end);
  // Selecting another entry folds the last selected one only.
  panel().OnSelect(2);
  // Index 2 is set 3 in the order 5, 8, 3. Set 8 was the last one selected, so it folds, while set
  // 5 stays open from the first show.
  EXPECT_TRUE(Item(8).m_bIsFolder);
  EXPECT_FALSE(Item(5).m_bIsFolder);
  Click(window_->btnBack);
  EXPECT_EQ(backs, 1);
  // A skill of no set opens nothing.
  window_->Hide();
  Frames(10);
  // No row of the table names skill 1001, so the window must stay closed.
  manager()->JumpToRoleCollect(1001, [] {});
  EXPECT_FALSE(window_->IsVisible());
}

}  // namespace
}  // namespace crew_test
