// The head and frame window, the rename and the sex windows, from the shipped templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "crew/DataCenterRole.h"
#include "framework/Util.h"
#include "platform/UIChangeSexWindow.h"
#include "platform/UIHeadFrameWindow.h"
#include "platform/UIRenameWindow.h"
#include "progression/UIShopWindow.h"
#include "support/WindowListSupport.h"

namespace platform_screens {
namespace {

using tv::PropSource;
using ui_window_tests::TableText;

// Opens the profile windows from their templates, presses their buttons through the handler
// methods and checks both the widgets and the player's record. SetUp fills the prop and role
// tables that decide costs, icons and list cells, so it has to run before a window is shown.
// Windows and tips are animated, which is why frames are run between a click and the check of its
// effect. A window object is reused when shown again, and several tests rely on what it keeps and
// what it works out anew.
class ProfileScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The tests depend on these ids: 6001 and 6002 turn up in the frame list and 7001 in the head
    // list, while 1000 and 1001 can pay for a rename and a sex change. Role 10005 with model cat05
    // leads to the sprite icon_cat05_1.
    world.Fill(config_->propList,
               TableText({"propId\tpropName\tquality\ttype\ticon", "1\t金币\t1\t0\ticon_gold",
                          "2\t钻石\t3\t0\ticon_diamond", "1000\t改名卡\t4\t0\ticon_permit",
                          "1001\t变性药水\t4\t0\ticon_potion", "6001\t金框\t3\t13\tframe_a",
                          "6002\t银框\t3\t13\tframe_b", "7001\t头像\t3\t17\thead_item"}));
    world.Fill(config_->roleList,
               TableText({"roleId\troleName\tquality\tmodelName", "10005\t大副猫\t4\tcat05"}));
    // The shop has no template yet: a bare window stands in for it.
    testing_support::ListBareWindow<tv::UIShopWindow>(runtime()).GetObject().SetActive(false);
    // The unchanged-name case enters this same name.
    link.user().m_sName = "Captain";
  }

  void Give(int32_t id, int32_t count) { props().AddProp(id, count, PropSource::None); }
  bool ShopShown() { return ui().IsWindowVisible<tv::UIShopWindow>(); }
  bool TipShown(const engine::Ref<engine::CanvasGroup>& panel, const engine::Ref<engine::Text>& label,
                const char* text) {
    // The label is set as soon as a tip starts, so the alpha is checked as well; callers run
    // enough frames for the 0.3 s fade in first.
    return panel->Alpha() > 0.99f && label->GetText() == text;
  }

  // Counts how often a window called the go-back callback handed to ShowWindow.
  int backs = 0;
};

TEST_F(ProfileScreensTest, RenameCostsAPermitWhileOneIsHeldElseTheWorldParameter) {
  struct Case {
    bool permit;
    const char* param;
    int32_t id, count;
    const char* icon;
    const char* bottom;
  };
  // Without permit or parameter the cost is 1000 of prop 1. The parameter "2,50" means 50 of prop
  // 2, but a held permit comes before it and costs one of prop 1000.
  const Case cases[] = {{false, nullptr, 1, 1000, "icon_gold", "universal_img_role01"},
                        {true, "2,50", 1000, 1, "icon_permit", "universal_img_role04"},
                        {false, "2,50", 2, 50, "icon_diamond", "universal_img_role03"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    // A null parameter leaves the loaded table alone, so the case without one has to come first.
    if (c.param) WorldParams({std::string("rename_cost\t") + c.param});
    if (c.permit) Give(1000, 1);
    // The permit given in the second case is still held in the third and would hide the
    // parameter's cost, so it is taken away.
    if (!c.permit && props().HasProp(1000)) props().DescProp(1000, 1, 0, PropSource::None);
    auto* window = Open<tv::UIRenameWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->consumption, (tv::RewardEntry{c.id, c.count}));
    EXPECT_EQ(window->txtCount->GetText(), std::to_string(c.count));
    EXPECT_EQ(SpriteName(window->imgIcon->image), c.icon);
    EXPECT_EQ(SpriteName(window->imgBottom), c.bottom);
  }
}

TEST_F(ProfileScreensTest, RenameChecksTheCostThenTheNameAndSpendsOnSuccessWithoutGoingBack) {
  auto* window = ui().GetWindow<tv::UIRenameWindow>();
  window->ShowWindow([this] { ++backs; });
  Frames(30);
  window->OnEndEdit("Bosun");
  window->OnClickConfirm();
  EXPECT_EQ(link.AlertText(), "钻石不足，是否立刻前往购买？") << "no gold: the cost comes before the name";
  // Declining the alert keeps the rename window open and the shop closed; accepting it on the
  // second try swaps the two.
  link.ClickAlert(false);
  EXPECT_FALSE(ShopShown());
  EXPECT_TRUE(window->IsVisible());
  window->OnClickConfirm();
  link.ClickAlert(true);
  Frames(30);
  EXPECT_TRUE(ShopShown()) << "to the diamonds";
  EXPECT_FALSE(window->IsVisible());

  // With enough gold the cost check passes, so the cases below get as far as the name check.
  link.user().AddGold(5000);
  window->ShowWindow([this] { ++backs; });
  Frames(30);
  struct Case {
    const char* name;
    const char* tip;
  };
  // ElevenChars has 11 letters and is refused, while TenCharsOk with 10 is accepted further down,
  // so the limit lies between them. An empty name and one with a space get the same tip; the
  // current name gets its own.
  for (const Case& c : {Case{"", "姓名不满足条件"}, Case{"ElevenChars", "姓名不满足条件"},
                        Case{"Two words", "姓名不满足条件"}, Case{"Captain", "名字未改动"}}) {
    window->OnEndEdit(c.name);
    window->OnClickConfirm();
    Frames(20);
    EXPECT_TRUE(TipShown(window->panelTips, window->txtTips, c.tip)) << c.name;
  }
  EXPECT_EQ(link.user().GetGold(), 5000);
  window->OnEndEdit("TenCharsOk");
  window->OnClickConfirm();
  Frames(30);
  EXPECT_EQ(link.user().m_sName, std::optional<std::string>("TenCharsOk"));
  // 5000 less the default cost of 1000; the refused names before it spent nothing.
  EXPECT_EQ(link.user().GetGold(), 4000);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(backs, 0) << "a rename does not go back";

  window->ShowWindow([this] { ++backs; });
  Frames(30);
  window->OnClickCancel();
  Frames(30);
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(window->IsVisible());
}

TEST_F(ProfileScreensTest, ATipFadesInAndARepeatedTipPostponesItsHide) {
  // Enough gold for the cost, so that confirming without an entered name reaches the name tip.
  link.user().AddGold(5000);
  auto* window = Open<tv::UIRenameWindow>();
  window->OnClickConfirm();
  EXPECT_FLOAT_EQ(window->panelTips->Alpha(), 0.0f);
  Frames(1, 0.15f);
  EXPECT_GT(window->panelTips->Alpha(), 0.1f) << "half-way through the 0.3 s fade in";
  EXPECT_LT(window->panelTips->Alpha(), 0.9f);
  Frames(1, 0.15f);
  EXPECT_FLOAT_EQ(window->panelTips->Alpha(), 1.0f);
  Frames(1, 1.5f);
  window->OnClickConfirm();  // 1.8 s after the first: the hide moves to 2 s after this one
  // This is 2.8 s after the first tip. Its own hide, due at 2 s, would have emptied the panel by
  // now.
  Frames(1, 1.0f);
  EXPECT_FLOAT_EQ(window->panelTips->Alpha(), 1.0f) << "the first tip's hide was cancelled";
  // Reaches 3.8 s, which is 1.8 plus the 2 s of the second tip; the 0.35 s after it leave time for
  // the fade out.
  Frames(1, 1.0f);
  Frames(1, 0.35f);
  EXPECT_FLOAT_EQ(window->panelTips->Alpha(), 0.0f) << "faded out 2 s after the second tip";
}

TEST_F(ProfileScreensTest, SexPreselectsFemaleForZeroRefusesNoChangeThenChecksAndSpendsTheCost) {
  auto* window = ui().GetWindow<tv::UIChangeSexWindow>();
  window->ShowWindow([this] { ++backs; });
  Frames(30);
  EXPECT_EQ(window->m_iSex, 2) << "sex 0 is shown as female";
  EXPECT_TRUE(window->imgFemaleSelect->IsActiveSelf());
  EXPECT_FALSE(window->imgMaleSelect->IsActiveSelf());
  EXPECT_EQ(window->consumption, (tv::RewardEntry{1, 1000}));

  // Makes the stored value equal to the preselected one, so confirming is no change. The player
  // cannot pay either, which shows which check runs first.
  link.user().m_iSex = 2;
  window->OnClickConfirm();
  Frames(20);
  EXPECT_TRUE(TipShown(window->panelTips, window->txtTips, "性别未改动"))
      << "unchanged comes before the cost";
  EXPECT_EQ(link.Alert(), nullptr);
  window->OnClickMale();
  EXPECT_TRUE(window->imgMaleSelect->IsActiveSelf());
  window->OnClickConfirm();
  EXPECT_EQ(link.AlertText(), "钻石不足，是否立刻前往购买？");
  link.ClickAlert(false);

  Give(1001, 2);
  // The cost is worked out when the window is shown, so it is shown again after the potions
  // arrive: one potion now replaces the 1000 gold.
  window->ShowWindow([this] { ++backs; });
  Frames(30);
  EXPECT_EQ(window->consumption, (tv::RewardEntry{1001, 1}));
  window->OnClickMale();
  window->OnClickConfirm();
  Frames(30);
  EXPECT_EQ(link.user().m_iSex, 1);
  // Two potions were given and one was spent.
  EXPECT_EQ(props().GetPropCount(1001), 1);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(backs, 0);
  window->ShowWindow([this] { ++backs; });
  Frames(30);
  window->OnClickCancel();
  EXPECT_EQ(backs, 1);
}

TEST_F(ProfileScreensTest, HeadsAreListedOnceFramesOnEveryShowAndConfirmWritesBoth) {
  // One frame, one head item and one role are owned, so the frame list gets one cell and the head
  // list two, the item before the role.
  Give(6001, 1);
  Give(7001, 1);
  link.dataCenter->m_dataCenterRole->AddRole(10005, PropSource::None);
  auto* window = Open<tv::UIHeadFrameWindow>();
  ASSERT_NE(window, nullptr);
  tv::UIHeadFrameListPanel& frames = *window->uIHeadFrameListPanel;
  tv::UIHeadListPanel& heads = *window->uIHeadListPanel;
  EXPECT_TRUE(frames.GetObject().IsActiveSelf()) << "the frame tab comes first";
  EXPECT_FALSE(heads.GetObject().IsActiveSelf());
  // The chosen tab's label has the first colour and the other tab's the second; after the switch
  // below the head label takes the first.
  EXPECT_EQ(window->txtHeadFrame->GetColor(), tv::Util::HexToColor("6D2D0D"));
  EXPECT_EQ(window->txtHead->GetColor(), tv::Util::HexToColor("3B1A0C"));
  ASSERT_EQ(frames.m_listItems.size(), 1u);
  ASSERT_EQ(heads.m_listItems.size(), 2u);
  EXPECT_EQ(heads.m_listItems[0]->m_iHeadId, 7001);
  EXPECT_EQ(SpriteName(heads.m_listItems[0]->imgHead), "head_item");
  EXPECT_EQ(heads.m_listItems[1]->m_iHeadId, 10005);
  EXPECT_EQ(SpriteName(heads.m_listItems[1]->imgHead), "icon_cat05_1");

  window->OnClickHeadTab();
  EXPECT_TRUE(heads.GetObject().IsActiveSelf());
  EXPECT_EQ(window->txtHead->GetColor(), tv::Util::HexToColor("6D2D0D"));
  // Clicking a cell moves the selection mark and updates the preview; the player's record is
  // checked only after confirming.
  heads.m_listItems[1]->OnClick();
  EXPECT_TRUE(heads.m_listItems[1]->panelSelect->IsActiveSelf());
  EXPECT_FALSE(heads.m_listItems[0]->panelSelect->IsActiveSelf());
  EXPECT_EQ(SpriteName(window->uiHeadPanel->imgHead), "icon_cat05_1") << "the preview shows the choice";
  frames.m_listItems[0]->OnClick();
  EXPECT_EQ(SpriteName(window->uiHeadPanel->imgHeadFrame->image), "frame_a");
  window->OnClickConfirm();
  Frames(30);
  EXPECT_EQ(link.user().m_iHeadFrame, 6001);
  EXPECT_EQ(link.user().m_iHead, 10005);
  EXPECT_FALSE(window->IsVisible());

  // The owned props change between two openings: the frame list follows them, while another 7001
  // adds no head cell.
  Give(6002, 1);
  Give(7001, 1);
  props().m_dicProps.erase(6001);
  Open<tv::UIHeadFrameWindow>();
  ASSERT_EQ(frames.m_listItems.size(), 1u) << "the cell is reused";
  EXPECT_EQ(frames.m_listItems[0]->PropId(), 6002);
  EXPECT_FALSE(frames.m_listItems[0]->panelSelect->IsActiveSelf()) << "the chosen 6001 is no longer owned";
  EXPECT_EQ(heads.m_listItems.size(), 2u) << "the head list stays as first built";
  EXPECT_EQ(heads.m_iHeadId, 10005);

  // Two owned frames make the list grow to two cells. When both are erased the cells stay in the
  // list but are switched off, so the list's size does not tell how many frames are owned.
  Give(6001, 1);
  Open<tv::UIHeadFrameWindow>();
  ASSERT_EQ(frames.m_listItems.size(), 2u);
  props().m_dicProps.erase(6001);
  props().m_dicProps.erase(6002);
  Open<tv::UIHeadFrameWindow>();
  EXPECT_FALSE(frames.m_listItems[0]->GetObject().IsActiveSelf()) << "spare cells are hidden";
  EXPECT_FALSE(frames.m_listItems[1]->GetObject().IsActiveSelf());
  window->OnClickCancel();
  Frames(30);
  EXPECT_EQ(link.user().m_iHeadFrame, 6001) << "cancel changes nothing";
}

}  // namespace
}  // namespace platform_screens
