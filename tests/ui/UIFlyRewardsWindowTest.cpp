// The flying reward labels on their shipped template: skipping crew, stagger, cues, pool, start points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardWidgetsTestSupport.h"
#include "engine/media/AudioManager.h"
#include "engine/ui/RectMath.h"
#include "ui/UIFlyRewardsItem.h"
#include "ui/UIFlyRewardsWindow.h"

namespace ui_window_tests {
namespace {

using Rewards = std::vector<tv::RewardEntry>;

// The constructor boots the shipped templates and takes the window from the UI service. A missing
// template leaves window_ null, which is why the tests below begin by asserting on it before
// touching the pool.
class UIFlyRewardsWindowTest : public RewardWidgetsTest {
 protected:
  UIFlyRewardsWindowTest() {
    BootShipped();
    window_ = ui().GetWindow<tv::UIFlyRewardsWindow>();
  }

  // Walks the pool in its own order and keeps the active labels. The result therefore follows pool
  // position, not reward order, and a label drops out as soon as its flight ends and it is
  // deactivated.
  std::vector<tv::UIFlyRewardsItem*> ShownLabels() {
    std::vector<tv::UIFlyRewardsItem*> out;
    for (const auto& label : window_->listFlyRewardsItem)
      if (label && label->GetObject().IsActiveSelf()) out.push_back(label.Get());
    return out;
  }
  // The audio records build up over a test, so the list holds the cues since the start: a later
  // check has to repeat the earlier cues.
  std::vector<std::string> Cues() {
    std::vector<std::string> out;
    for (const engine::AudioRecord& record : runtime().Service<engine::AudioManager>().Records())
      if (record.call == engine::AudioCall::PlaySound) out.push_back(record.cue);
    return out;
  }
  static float Alpha(const tv::UIFlyRewardsItem* label) { return label->imgProp->GetColor().a; }
  static float Y(const tv::UIFlyRewardsItem* label) { return label->GetTransform().LocalPosition().y; }

  tv::UIFlyRewardsWindow* window_ = nullptr;
};

TEST_F(UIFlyRewardsWindowTest, TheTemplateIsACullingOverlay) {
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(window_->windowLayer, tv::EUIWindowLayer::Topmost);
  EXPECT_TRUE(window_->IsCulling);
  EXPECT_TRUE(window_->transPropFather);
  ASSERT_TRUE(window_->prefFlyRewardsItem);
  EXPECT_FALSE(window_->prefFlyRewardsItem->IsActiveSelf());
}

TEST_F(UIFlyRewardsWindowTest, CrewIsSkippedButKeepsItsPlaceInTheStaggerWithCuesForGoldAndExperience) {
  ASSERT_NE(window_, nullptr);
  // Three entries give two labels, as 10005 is crew. Experience is the third entry and waits two
  // slots of 0.25 s, so it starts at 0.5 s; had the crew entry given up its slot, the fade would
  // start at 0.25 s and the check at 0.45 s would fail.
  window_->ShowWindow({{1, 50}, {10005, 1}, {1003, 20}}, 0, {0, 0});
  EXPECT_TRUE(window_->IsVisible());
  const std::vector<tv::UIFlyRewardsItem*> labels = ShownLabels();
  ASSERT_EQ(labels.size(), 2u);
  // The pool was empty: the gold label was made first.
  tv::UIFlyRewardsItem* gold = window_->listFlyRewardsItem[0].Get();
  tv::UIFlyRewardsItem* exp = window_->listFlyRewardsItem[1].Get();
  EXPECT_EQ(gold->txtPropNum->GetText(), "+50");
  EXPECT_EQ(exp->txtPropNum->GetText(), "+20");
  EXPECT_EQ(SpriteName(gold->imgProp), "icon_gold");
  EXPECT_EQ(SpriteName(exp->imgProp), "icon_exp");
  for (const tv::UIFlyRewardsItem* label : labels) {
    EXPECT_EQ(label->GetTransform().LocalPosition(), (engine::Vector3{0, -150, 0}));
    EXPECT_EQ(Alpha(label), 0.0f);
    EXPECT_EQ(label->txtPropNum->GetColor().a, 0.0f);
  }

  // Frames of 0.05 s: the gold label fades in over 0–0.2 s, the experience label over 0.5–0.7 s, and
  // each cue plays as its fade-in ends.
  Frames(3, 0.05);  // 0.15 s
  // Strict bounds on both sides prove a fade in progress without fixing its curve. The number must
  // share the icon's alpha, since the two have separate colours.
  EXPECT_GT(Alpha(gold), 0.0f);
  EXPECT_LT(Alpha(gold), 1.0f);
  EXPECT_EQ(gold->txtPropNum->GetColor().a, Alpha(gold));
  EXPECT_TRUE(Cues().empty());
  Frames(1, 0.05);  // 0.2 s
  EXPECT_EQ(Alpha(gold), 1.0f);
  EXPECT_EQ(Cues(), (std::vector<std::string>{"ui_box_gold"}));
  Frames(5, 0.05);  // 0.45 s
  EXPECT_EQ(Alpha(exp), 0.0f) << "still waiting out its 0.5 s";
  Frames(3, 0.05);  // 0.6 s
  EXPECT_GT(Alpha(exp), 0.0f);
  EXPECT_LT(Alpha(exp), 1.0f);
  // A label holds its start height until its own fade-in is over, while gold, past 0.2 s, is
  // already moving.
  EXPECT_EQ(Y(exp), -150.0f);
  EXPECT_GT(Y(gold), -150.0f) << "rising";
  Frames(2, 0.05);  // 0.7 s
  EXPECT_EQ(Alpha(exp), 1.0f);
  EXPECT_EQ(Cues(), (std::vector<std::string>{"ui_box_gold", "ui_box_exp"}));

  // Gold: rise ends at 1.2 s, fade-out 1.4–1.7 s; experience 0.5 s later.
  Frames(12, 0.05);  // 1.3 s
  // 1.3 s lies in the pause between the end of the rise and the fade-out, so the label is at its
  // final height and still opaque.
  EXPECT_FLOAT_EQ(Y(gold), 150.0f);
  EXPECT_EQ(Alpha(gold), 1.0f);
  Frames(10, 0.05);  // 1.8 s
  // The experience label runs 0.5 s behind and ends at 2.2 s, so at 1.8 s just one of the two is
  // left.
  EXPECT_FALSE(gold->GetObject().IsActiveSelf());
  EXPECT_TRUE(exp->GetObject().IsActiveSelf());
  Frames(10, 0.05);  // 2.3 s
  EXPECT_FALSE(exp->GetObject().IsActiveSelf());
  EXPECT_TRUE(window_->IsVisible()) << "the window stays shown";
}

TEST_F(UIFlyRewardsWindowTest, ThePoolTakesTheLastHiddenLabelAndMakesMoreWhenNoneIsHidden) {
  ASSERT_NE(window_, nullptr);
  window_->ShowWindow({{1, 1}, {2, 2}, {7, 3}}, 0, {});
  ASSERT_EQ(window_->listFlyRewardsItem.size(), 3u);
  Frames(30);  // all done
  EXPECT_TRUE(ShownLabels().empty());

  window_->ShowWindow({{2, 9}}, 0, {});
  // With three hidden labels to choose from, the one at index 2 is taken: the search prefers the
  // end of the list.
  EXPECT_EQ(ShownLabels(), (std::vector<tv::UIFlyRewardsItem*>{window_->listFlyRewardsItem[2].Get()}));
  window_->ShowWindow({{1, 1}, {2, 2}, {7, 3}}, 0, {});
  // No frame has run, so label 2 is still flying. Labels 0 and 1 serve two rewards and the third
  // needs a new label at index 3.
  EXPECT_EQ(window_->listFlyRewardsItem.size(), 4u) << "two hidden reused, one made";
  EXPECT_EQ(ShownLabels().size(), 4u);
  EXPECT_EQ(window_->listFlyRewardsItem[3]->GetTransform().Parent(), window_->transPropFather.Get());
}

TEST_F(UIFlyRewardsWindowTest, AScreenPointStartsTheLabelsWhereItFallsInTheWindowsParent) {
  ASSERT_NE(window_, nullptr);
  const engine::Vector2 screen{740, 1260};
  engine::Vector2 expected;
  ASSERT_TRUE(engine::RectMath::ScreenPointToLocalPoint(
      *engine::RectTransform::Of(window_->GetTransform().Parent()->GetObject()), screen, ui().mUICamera.Get(),
      expected));
  // Positive coordinates keep the expected point apart from the default start at (0, -150), so a
  // window that ignored the screen point could not pass.
  EXPECT_GT(expected.x, 0.0f);
  EXPECT_GT(expected.y, 0.0f);
  window_->ShowWindow({{1, 5}, {2, 5}}, 0, screen);
  for (const tv::UIFlyRewardsItem* label : ShownLabels()) {
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().x, expected.x);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().y, expected.y);
  }
  Frames(20);
  // The rise ends at the fixed height 150 wherever the label started.
  for (const tv::UIFlyRewardsItem* label : ShownLabels()) EXPECT_FLOAT_EQ(Y(label), 150.0f);
}

TEST_F(UIFlyRewardsWindowTest, ShortEntriesAreLoggedAndSkipped) {
  ASSERT_NE(window_, nullptr);
  // {1} has an id but no count. It is reported by its index, 0, and the entry after it still
  // flies.
  window_->ShowWindow({{1}, {2, 3}}, 0, {});
  EXPECT_EQ(ShownLabels().size(), 1u);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "reward 0 needs [id, count]"));
}

TEST_F(UIFlyRewardsWindowTest, TheDataCentreGrantsThenLetsTheLabelsRise) {
  ASSERT_NE(window_, nullptr);
  int after = 0;
  const tv::IntRows rewards = std::vector<tv::IntArray>{std::vector<int32_t>{1, 50}};
  dataCenter_->AddRewardsAndFly(rewards, tv::PropSource::Port, 0, [&] { ++after; }, {0, 0});
  EXPECT_EQ(dataCenter_->m_dataCenterProp->GetPropCount(1), 50);
  // No frame has run since the call: the grant, the callback and the label are all due before
  // AddRewardsAndFly returns.
  EXPECT_EQ(after, 1);
  ASSERT_EQ(ShownLabels().size(), 1u);
  EXPECT_EQ(ShownLabels()[0]->txtPropNum->GetText(), "+50");
}

}  // namespace
}  // namespace ui_window_tests
