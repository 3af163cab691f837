// The jump guide as shipped: steps and their targets from the finder (same frame or later), the closing
// conditions, and clicks: passed on to the element under the pointer, then inside the target (edges
// included) advancing and outside closing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ItemDetailsTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "lobby/UIJumpGuideWindow.h"
#include "platform/UIUserLevelUpWindow.h"
#include "progression/UIBeginnerGuideWindow.h"
#include "ui/UIIgnoreRaycastAll.h"

namespace ui_window_tests {
namespace {

using tv::UIJumpGuideWindow;
using Path = tv::UtilGuide::ClickPath;

class UIJumpGuideWindowTest : public ItemDetailsTest {
 protected:
  UIJumpGuideWindowTest() {
    BootShipped();
    engine::Object* layer = &ui().GetNormalCanvas()->GetObject();
    backdrop_ = MakeButton(layer, "Backdrop", {0, 0}, {0, 0}, true);
    target_ = MakeButton(layer, "Target", {200, 100}, {0, -300}, false);
    label_ = MakeImage(&target_->GetObject(), "Label", {120, 60}, {0, 0});
    other_ = MakeButton(layer, "Other", {200, 100}, {300, 500}, false);
    InstallFinder();
    guide_ = ui().GetWindow<UIJumpGuideWindow>();
    if (!guide_) ADD_FAILURE() << "the shipped guide did not load";
  }

  engine::Image* MakeImage(engine::Object* parent, const std::string& name, engine::Vector2 size,
                           engine::Vector2 position) {
    engine::Object* object = engine::CreateUIObject(runtime(), name, parent);
    auto* rect = engine::RectTransform::Of(*object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* image = object->AddComponent<engine::Image>();
    image->SetRaycastTarget(true);
    return image;
  }
  engine::Button* MakeButton(engine::Object* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 position, bool stretch) {
    engine::Image* image = MakeImage(parent, name, size, position);
    if (stretch) {
      auto* rect = engine::RectTransform::Of(image->GetObject());
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({1, 1});
    }
    auto* button = image->GetObject().AddComponent<engine::Button>();
    button->onClick.Add([this, name] { clicked_.push_back(name); });
    return button;
  }

  // The finder answers from its answerFrom-th request on (counted over the whole test) with target,
  // or with none; GetTarget measures the target as the real finder does for an interface path.
  void InstallFinder() {
    tv::UtilGuide::getClickTransformHook = [this](const Path& path, tv::UtilGuide::SuccessCallback success,
                                                  tv::UtilGuide::TargetCallback target) {
      asked_.push_back(path);
      if (asked_.size() < answerFrom_) {
        held_.push_back(target);
        return;
      }
      success();
      target(answerNone_ ? nullptr : answer_.Get());
    };
    tv::UtilGuide::getTargetHook = [this](const Path&, engine::Transform& target,
                                          engine::RectTransform* parent, float& width, float& height,
                                          engine::Vector3& world) {
      measuredIn_ = parent;
      const auto* rect = engine::RectTransform::Of(target.GetObject());
      width = rect->GetRect().width;
      height = rect->GetRect().height;
      world = tv::UtilUI::GetUICenterWorldPosition(*rect);
    };
  }

  // Shows the guide on the two buttons; the finder answers at once.
  void StartOnTarget() {
    answer_ = &target_->GetTransform();
    guide_->ShowWindow({{"UI", "Lobby", "Target"}, {"UI", "Lobby", "Other"}});
    Frames(1);
    ASSERT_TRUE(guide_->m_success);
  }
  template <class W>
  W* AddVisibleWindow() {
    engine::Object* object =
        engine::CreateUIObject(runtime(), tv::UI::WindowNameOf<W>(), &ui().GetNormalCanvas()->GetObject());
    W* window = object->AddComponent<W>();
    window->windowName = tv::UI::WindowNameOf<W>();
    ui().GetWindowList(tv::EUIWindowLayer::Normal).emplace_back(window);
    return window;
  }
  bool FrameShown() { return guide_->transImgBg->GetObject().IsActiveSelf(); }

  UIJumpGuideWindow* guide_ = nullptr;
  engine::Button* backdrop_ = nullptr;
  engine::Button* target_ = nullptr;
  engine::Image* label_ = nullptr;
  engine::Button* other_ = nullptr;
  std::vector<std::string> clicked_;
  std::vector<Path> asked_;
  size_t answerFrom_ = 1;
  bool answerNone_ = false;
  engine::Ref<engine::Transform> answer_;
  std::vector<tv::UtilGuide::TargetCallback> held_;
  engine::RectTransform* measuredIn_ = nullptr;  // the parent rectangle GetTarget was given
};

TEST_F(UIJumpGuideWindowTest, TheTemplateMarksItsOwnElementsAndHangsTheHandOnTheFrame) {
  EXPECT_EQ(guide_->windowLayer, tv::EUIWindowLayer::Topmost);
  EXPECT_NE(guide_->GetComponent<tv::UIIgnoreRaycastAll>(), nullptr);
  EXPECT_NE(guide_->transImgBg->GetComponent<tv::UIIgnoreRaycastAll>(), nullptr);
  EXPECT_NE(guide_->transHandAni->GetComponent<tv::UIIgnoreRaycastAll>(), nullptr);
  EXPECT_EQ(guide_->transHandAni->Parent(), guide_->transImgBg.Get());
}

TEST_F(UIJumpGuideWindowTest, TheFinderIsAskedEachFrameUntilItAnswersThenTheHandGoesThere) {
  answerFrom_ = 3;
  answer_ = &target_->GetTransform();
  const float handZ = guide_->transHandAni->Position().z;
  guide_->ShowWindow({{"UI", "Lobby", "Target"}});
  EXPECT_TRUE(guide_->IsVisible());
  EXPECT_FALSE(FrameShown());
  for (size_t frame = 1; frame <= 2; ++frame) {
    Frames(1);
    EXPECT_EQ(asked_.size(), frame);
    EXPECT_FALSE(guide_->m_success);
    EXPECT_FALSE(FrameShown());
  }
  Frames(1);
  ASSERT_EQ(asked_.size(), 3u);
  EXPECT_EQ(asked_[2], (Path{"UI", "Lobby", "Target"}));
  EXPECT_TRUE(guide_->m_success);
  EXPECT_TRUE(FrameShown());
  EXPECT_EQ(guide_->m_clickTransform.Get(), &target_->GetTransform());
  EXPECT_FLOAT_EQ(guide_->m_clickRectWidth, 200.0f);
  EXPECT_FLOAT_EQ(guide_->m_clickRectHeight, 100.0f);
  EXPECT_EQ(measuredIn_, guide_->transImgBg.Get()) << "measured in the space clicks are tested in";
  const engine::Vector3 centre =
      tv::UtilUI::GetUICenterWorldPosition(*engine::RectTransform::Of(target_->GetObject()));
  const engine::Vector3 hand = guide_->transHandAni->Position();
  EXPECT_NEAR(hand.x, centre.x, 1e-4);
  EXPECT_NEAR(hand.y, centre.y, 1e-4);
  EXPECT_NEAR(hand.z, handZ, 1e-4) << "the hand keeps its depth";
  Frames(2);
  EXPECT_EQ(asked_.size(), 3u) << "found: no more requests";

  guide_->ShowWindow({{"UI", "Lobby", "Other"}});
  EXPECT_EQ(guide_->m_index, 0);
  EXPECT_FALSE(guide_->m_success);
  EXPECT_FALSE(guide_->m_clickTransform);
  EXPECT_FALSE(FrameShown());
}

TEST_F(UIJumpGuideWindowTest, ANoneTargetSkipsTheStepAndTheLastStepCloses) {
  answerNone_ = true;
  guide_->ShowWindow({{"UI", "Lobby", "Gone"}, {"PORT", "Gone"}});
  Frames(1);
  EXPECT_EQ(guide_->m_index, 1);
  EXPECT_FALSE(FrameShown());
  Frames(1);
  EXPECT_EQ(guide_->m_index, 2);
  EXPECT_EQ(asked_, (std::vector<Path>{{"UI", "Lobby", "Gone"}, {"PORT", "Gone"}}));
  EXPECT_TRUE(guide_->IsVisible());
  Frames(1);
  EXPECT_FALSE(guide_->IsVisible());
}

TEST_F(UIJumpGuideWindowTest, TheLevelUpPopupOrARunningBeginnerGuideClosesIt) {
  struct Case {
    const char* name;
    std::function<tv::UIWindow*()> open;
  };
  const Case cases[] = {
      {"level-up", [this] { return AddVisibleWindow<tv::UIUserLevelUpWindow>(); }},
      {"beginner guide", [this] { return AddVisibleWindow<tv::UIBeginnerGuideWindow>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOnTarget();
    tv::UIWindow* blocker = c.open();
    Frames(1);
    EXPECT_FALSE(guide_->IsVisible());
    blocker->GetObject().SetActive(false);
  }
  guide_->ShowWindow({});
  Frames(1);
  EXPECT_FALSE(guide_->IsVisible()) << "no steps at all";
}

TEST_F(UIJumpGuideWindowTest, AClickInsideGoesToTheNearestHandlerAndAdvances) {
  StartOnTarget();
  answer_ = &other_->GetTransform();
  TapOn(*label_);  // the label has no handler: the button above it takes the click
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Target"}));
  EXPECT_EQ(guide_->m_index, 1);
  EXPECT_EQ(guide_->m_clickTransform.Get(), &other_->GetTransform()) << "asked in the frame after the press";

  TapOn(*other_);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Target", "Other"}));
  EXPECT_EQ(guide_->m_index, 2);
  Frames(1);
  EXPECT_FALSE(guide_->IsVisible()) << "past the last step";
}

TEST_F(UIJumpGuideWindowTest, AClickOutsideIsPassedOnAndEndsTheGuide) {
  StartOnTarget();
  TapOn(*other_);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"Other"}));
  EXPECT_FALSE(guide_->IsVisible());
}

TEST_F(UIJumpGuideWindowTest, AClickBeforeTheTargetIsFoundEndsTheGuideUnforwarded) {
  answerFrom_ = 100;
  guide_->ShowWindow({{"UI", "Lobby", "Target"}});
  TapOn(*target_);
  EXPECT_TRUE(clicked_.empty());
  EXPECT_FALSE(guide_->IsVisible());
}

TEST_F(UIJumpGuideWindowTest, AClickOnMarkedElementsOnlyDoesNothing) {
  StartOnTarget();
  backdrop_->GetObject().SetActive(false);
  TapAt(ScreenCentre(*guide_->transImgBg));  // the frame and the catcher only: no target there
  EXPECT_TRUE(clicked_.empty());
  EXPECT_TRUE(guide_->IsVisible());
  EXPECT_EQ(guide_->m_index, 0);
}

TEST_F(UIJumpGuideWindowTest, AClickPassedBackToTheGuideItselfIsIgnored) {
  StartOnTarget();
  // An unmarked element of the guide in front of everything: its nearest click handler is the guide.
  engine::Image* stray = MakeImage(&guide_->GetObject(), "Stray", {0, 0}, {0, 0});
  auto* rect = engine::RectTransform::Of(stray->GetObject());
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  TapOn(*target_);
  EXPECT_TRUE(clicked_.empty());
  EXPECT_EQ(guide_->m_index, 1) << "inside the target: the step still ends";
}

TEST_F(UIJumpGuideWindowTest, APointOnTheEdgeOfTheClickableRectangleAdvances) {
  struct Case {
    bool hairNarrower;
    bool advances;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.hairNarrower);
    StartOnTarget();
    // The hand at the frame's centre; the tap 150 units right of it, over the backdrop.
    guide_->transHandAni->SetLocalPosition({0, 0, 0});
    const engine::Vector3 world = guide_->transImgBg->LocalToWorld({150, 0, 0});
    const engine::Vector3 screen3 = ui().mUICamera->WorldToScreenPoint(world);
    const engine::Vector2 screen{screen3.x, screen3.y};
    engine::Vector2 local;
    ASSERT_TRUE(
        engine::RectMath::ScreenPointToLocalPoint(*guide_->transImgBg, screen, ui().mUICamera.Get(), local));
    const float half = std::fabs(local.x);
    guide_->m_clickRectWidth = 2.0f * (c.hairNarrower ? std::nextafter(half, 0.0f) : half);
    guide_->m_clickRectHeight = 100.0f;
    clicked_.clear();
    TapAt(screen);
    EXPECT_EQ(clicked_, (std::vector<std::string>{"Backdrop"}));
    EXPECT_EQ(guide_->m_index == 1, c.advances);
    EXPECT_EQ(guide_->IsVisible(), c.advances);
  }
}

TEST_F(UIJumpGuideWindowTest, ALateAnswerForAStepThatIsOverIsDropped) {
  answerFrom_ = 100;
  guide_->ShowWindow({{"UI", "Lobby", "Target"}});
  Frames(1);
  ASSERT_EQ(held_.size(), 1u);
  guide_->ShowWindow({{"UI", "Lobby", "Other"}});
  held_[0](&target_->GetTransform());
  EXPECT_FALSE(guide_->m_clickTransform);
  EXPECT_FALSE(FrameShown());
  held_[0](nullptr);
  EXPECT_EQ(guide_->m_index, 0) << "an old none does not skip the new step";
}

}  // namespace
}  // namespace ui_window_tests
