// The story window as the story player drives it: portraits and their pool, background placement and pans,
// screen effects and their waits, the dialogue box with its text animations and its delayed hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "support/TapSupport.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/adventure/StoryFixture.h"

namespace adventure_test {
namespace {

class UIStoryWindowTest : public StoryTest {
 protected:
  // Plays the range and skips it once the first line shows, then lets the closing sequence finish.
  void PlayAndSkip(int32_t startId, int32_t endId) {
    Play(startId, endId);
    for (int n = 0; n < 20 && !Shown(window_->objDialogue); ++n) Tick();
    Tap(window_->btnSkip.Get());
    Tick(12);
  }
  // Frames until the line shows; -1 when it does not within max frames.
  int TicksUntilLine(const std::string& text, int max = 60) {
    for (int n = 1; n <= max; ++n) {
      Tick();
      if (Shown(window_->objDialogue) && DialogueText() == text) return n;
    }
    return -1;
  }
  static float Alpha(const tv::UIStoryRoleItem* item) { return item ? item->imgRole->GetColor().a : -1.0f; }
  float BgX() const { return window_->imgBg->GetTransform().LocalPosition().x; }
  float EyeHeight() const {
    return engine::RectTransform::Of(window_->effectManager->imgEyeTop->GetObject())->SizeDelta().y;
  }
};

TEST_F(UIStoryWindowTest, TheShippedTemplateLoadsAndBindsEveryFieldItsClassesDeclare) {
  runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), world.log(), "UIStoryWindow",
      {"UIStoryWindow", "UIOptionBtnItem", "UIDialogueItem", "UIStoryEffectManager", "UIStoryRoleItem",
       "UIStoryRoleManager"});
  // The choice buttons are a list, which the check above does not look into.
  ASSERT_EQ(window_->listOption.size(), 3u);
  for (const auto& option : window_->listOption) EXPECT_TRUE(option && option->txtOption);
}

TEST_F(UIStoryWindowTest, TheSameSpeakerKeepsItsPortraitFadingOutAtTheRowEndAndInAgain) {
  Rows({Row(1, {{"leftRole", "10001"}, {"dialogue", "一"}}),
        Row(2, {{"leftRole", "10001,阿福"}, {"dialogue", "二"}})});
  Play(1, 2);
  Tick();
  tv::UIStoryRoleItem* first = window_->leftRoleItem.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTransform().Parent(), window_->transLeftRole.Get());
  EXPECT_EQ(first->imgRole->GetRectTransform()->SizeDelta(), (engine::Vector2{600, 900})) << "native size";
  EXPECT_EQ(Alpha(first), 0.0f);
  Tick(5);
  EXPECT_FLOAT_EQ(Alpha(first), 1.0f);
  TapDialogue();
  Tick(3);
  EXPECT_EQ(window_->leftRoleItem.Get(), first);
  EXPECT_LT(Alpha(first), 1.0f) << "faded out at the row end";
  EXPECT_EQ(window_->txtLeftName->GetText(), "阿福");
  Tick(6);
  EXPECT_FLOAT_EQ(Alpha(first), 1.0f);
  EXPECT_TRUE(window_->roleManager->dicRoleItemPool.empty());
}

TEST_F(UIStoryWindowTest, ARecycledPortraitIsReusedWithinTwoStoriesAndDestroyedAtTheThirdStoryEnd) {
  Rows({Row(1, {{"leftRole", "10001"}, {"dialogue", "一"}}),
        Row(2, {{"leftRole", "10002"}, {"dialogue", "二"}}), Row(3, {{"dialogue", "三"}})});
  for (const int reuseInStory : {2, 3, 0}) {
    SCOPED_TRACE(reuseInStory);
    Play(1, 2);
    Tick(2);
    const engine::Ref<tv::UIStoryRoleItem> captain = window_->leftRoleItem;
    ASSERT_TRUE(captain);
    ASSERT_EQ(captain->roleId, 10001);
    TapDialogue();
    Tick(3);
    ASSERT_EQ(window_->leftRoleItem->roleId, 10002);
    ASSERT_EQ(window_->roleManager->dicRoleItemPool.size(), 1u);
    EXPECT_FALSE(captain->GetObject().IsActiveSelf());
    EXPECT_EQ(captain->GetTransform().Parent(), window_->roleManager->transPoolFather.Get());
    Tap(window_->btnSkip.Get());
    Tick(12);  // first story end
    for (int story = 2; story <= 3; ++story) {
      if (story == reuseInStory) {
        PlayAndSkip(1, 1);
        EXPECT_EQ(window_->leftRoleItem.Get(), captain.Get()) << "the pooled portrait comes back";
      } else {
        PlayAndSkip(3, 3);
      }
    }
    Tick();
    EXPECT_EQ(static_cast<bool>(captain), reuseInStory != 0);
    // Back to no portraits in use for the next round.
    if (auto* left = window_->leftRoleItem.Get()) window_->roleManager->RecycleRoleItem(left);
    window_->leftRoleItem = {};
    for (int i = 0; i < 3; ++i) window_->roleManager->CheckRelease();
    Tick();
  }
}

TEST_F(UIStoryWindowTest, ASceneChangePlacesThePictureBehindTheBlackFade) {
  struct Case {
    const char* cell;
    float x;
  };
  window_->imgBg->GetTransform().SetLocalPosition({300, 50, 0});
  // A number that is no position keeps the picture where it was.
  for (const Case& c :
       {Case{"harbor,2", -1080}, Case{"harbor,7", -1080}, Case{"harbor,1", 1080}, Case{"harbor", 0}}) {
    SCOPED_TRACE(c.cell);
    Rows({Row(1, {{"scene", c.cell}, {"dialogue", "到"}})});
    Play(1, 1);
    Tick();
    EXPECT_TRUE(window_->effectManager->imgEffMask->GetObject().IsActiveSelf());
    Tick(3);
    EXPECT_FALSE(Shown(window_->objBg)) << "the picture changes once the screen is black";
    Tick();
    ASSERT_TRUE(Shown(window_->objBg));
    EXPECT_EQ(BgX(), c.x);
    EXPECT_EQ(window_->imgBg->GetRectTransform()->SizeDelta(), (engine::Vector2{2160, 1920}));
    EXPECT_EQ(TicksUntilLine("到"), 7) << "1.2 s from the first frame";
    EXPECT_FALSE(window_->effectManager->imgEffMask->GetObject().IsActiveSelf());
    player_->EndStory();
    Tick(12);
  }
}

TEST_F(UIStoryWindowTest, APanMovesEachStepFromTheStartingPositionAndWaitsTheSumOfItsSteps) {
  struct Checkpoint {
    int frames;
    float x;
  };
  struct Case {
    const char* cell;
    std::vector<Checkpoint> checkpoints;  // frames of moving, then the background's x
    int lineFrame;                        // the frame in which the line after the pan begins
  };
  const std::vector<Case> cases = {{"Left,1;Left,1", {{8, 640}, {8, 640}}, 18},
                                   {"Right,1;Left,1", {{8, -440}, {8, 640}}, 18},
                                   {"Left,1;Right,0.5", {{8, 640}, {4, -170}}, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    window_->imgBg->GetTransform().SetLocalPosition({100, 0, 0});
    Rows({Row(1, {{"cameraAnim", c.cell}, {"dialogue", "停"}})});
    Play(1, 1);
    Tick();  // the pan begins; its steps move from the next frame on
    int frames = 1;
    for (const Checkpoint& checkpoint : c.checkpoints) {
      Tick(checkpoint.frames);
      frames += checkpoint.frames;
      EXPECT_NEAR(BgX(), checkpoint.x, 0.01) << "after " << frames << " frames";
    }
    EXPECT_EQ(frames + TicksUntilLine("停"), c.lineFrame);
    player_->EndStory();
    Tick(12);
  }
}

TEST_F(UIStoryWindowTest, EffectsKeepTheStoryWaitingForTheirLength) {
  struct Case {
    int effect;
    int lineFrame;  // the frame in which the next command (the line) begins
  };
  // Shake 0.5, OpenEye 2.7, CloseEye 1, BlurOn 0, BlurOff 0, mask on 0.5, mask off 0.5, unknown 0.5.
  const std::vector<Case> cases = {{1, 6}, {2, 24}, {3, 10}, {4, 2}, {5, 2}, {6, 6}, {7, 6}, {9, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    Rows({Row(1, {{"effect", std::to_string(c.effect)}, {"dialogue", "好"}})});
    Play(1, 1);
    EXPECT_EQ(TicksUntilLine("好"), c.lineFrame);
    player_->EndStory();
    Tick(12);
  }
}

TEST_F(UIStoryWindowTest, EyesOpenFromClosedAndTheScreenEffectsShow) {
  Rows({Row(1, {{"effect", "2"}}), Row(2, {{"effect", "4"}}), Row(3, {{"effect", "1"}}),
        Row(4, {{"dialogue", "醒"}})});
  Play(1, 4);
  Tick();
  EXPECT_EQ(EyeHeight(), 1400.0f);
  Tick(6);
  EXPECT_LT(EyeHeight(), 1400.0f);
  EXPECT_GT(EyeHeight(), 1200.0f);
  Tick(17);
  EXPECT_EQ(EyeHeight(), 200.0f);
  EXPECT_FALSE(window_->effectManager->isEyeAnim);
  Tick();
  EXPECT_TRUE(window_->effectManager->objBlur->IsActiveSelf());
  Tick();
  EXPECT_EQ(window_->effectManager->bgAnimator->CurrentState(), "dialog_shout_shake");
  // A new story starts with every effect reset.
  player_->EndStory();
  Tick(12);
  Play(4, 4);
  EXPECT_FALSE(window_->effectManager->objBlur->IsActiveSelf());
  EXPECT_EQ(window_->effectManager->bgAnimator->CurrentState(), "New State");
}

TEST_F(UIStoryWindowTest, ALineTypesInItsExtraAnimationRepeatsAndATapPlaysTheCue) {
  Rows({Row(1, {{"dialogue", "震"}, {"txtAnim", "1,2"}}), Row(2, {{"dialogue", "平"}})});
  Play(1, 2);
  Tick();
  engine::TextAnimation* anim = window_->dialogueItem->txtAnim.Get();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(window_->dialogueBoxAnit->CurrentState(), "dialog_shout_shake");
  EXPECT_EQ(window_->dialogueItem->msgAnim, "Shock");
  EXPECT_TRUE(anim->IsPlaying(0));
  Tick(8);  // the 1 s show animation ends
  EXPECT_TRUE(anim->IsPlaying(2));
  Tick(5);  // the 0.6 s extra animation ends and starts again
  EXPECT_TRUE(anim->IsPlaying(2));
  TapDialogue();
  const std::vector<engine::AudioRecord> sounds = Sounds();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back().call, engine::AudioCall::PlaySound);
  EXPECT_EQ(sounds.back().cue, "ui_common_tab");
  ASSERT_EQ(TicksUntilLine("平"), 2);
  EXPECT_EQ(window_->dialogueItem->msgAnim, "Shock")
      << "a line without an extra animation keeps the earlier one";
  EXPECT_TRUE(anim->IsPlaying(0));
  EXPECT_FALSE(anim->IsPlaying(2));
}

TEST_F(UIStoryWindowTest, TheDialogueBoxHidesHalfASecondAfterItsRowUnlessANewLineComes) {
  Rows({Row(1, {{"dialogue", "一"}}), Row(2, {{"dialogue", "二"}}), Row(3, {{"item", "map"}})});
  Play(1, 3);
  Tick();
  TapDialogue();
  ASSERT_EQ(TicksUntilLine("二"), 2);
  Tick(6);
  EXPECT_TRUE(Shown(window_->objDialogue)) << "the new line cancelled the hide";
  TapDialogue();
  Tick(2);  // row 2 ends, the item shows
  ASSERT_TRUE(Shown(window_->objItem));
  Tick(2);
  EXPECT_TRUE(Shown(window_->objDialogue));
  Tick(2);
  EXPECT_FALSE(Shown(window_->objDialogue));
  EXPECT_EQ(DialogueText(), "");
}

// An item waits for a tap before the row's line (or any line) has put up the dialogue box, so the
// picture itself takes the tap, as the player's finger lands on it.
TEST_F(UIStoryWindowTest, AShownItemPictureTakesTheTapThatLetsTheStoryGoOn) {
  Rows({Row(1, {{"item", "map"}}), Row(2, {{"dialogue", "后"}})});
  Play(1, 2);
  Tick();
  ASSERT_TRUE(Shown(window_->objItem));
  ASSERT_FALSE(Shown(window_->objDialogue));
  ASSERT_TRUE(player_->IsWait());
  ASSERT_TRUE(window_->imgItem);
  ASSERT_TRUE(testing_support::TapCentre(runtime(), window_->imgItem->GetObject()));
  Tick(2);
  EXPECT_FALSE(player_->IsWait());
  EXPECT_FALSE(Shown(window_->objItem));
  EXPECT_GT(TicksUntilLine("后"), 0);
}

}  // namespace
}  // namespace adventure_test
