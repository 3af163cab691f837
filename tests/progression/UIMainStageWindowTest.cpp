// The main-stage strip: its template, the nodes laid out around the current stage and their looks, the
// current marker's replay, taps, the sprite look-up and the slide after a won battle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainStageScreensFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/assets/Texture.h"
#include "framework/EventComponent.h"
#include "framework/ShipEventArgs.h"
#include "progression/UIMainStageCondition.h"
#include "support/TemplateReferenceSupport.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UIAssets.h"

namespace progression_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Drives a real strip window through a fixture that sets the progress and the number of stages,
// then reads the laid-out nodes back. Open sets the progress before the show, because the show
// fills the row from it. The helpers look at active nodes alone, since the strip keeps surplus
// ones hidden in mStageList. Later changes reach the row through RefreshList, or through
// BattleResult once WinStage has updated the record, and the waits and slides are stepped with
// Frames. Stage(3) is the stage with id 104, and progress 3 makes it the current one.
class UIMainStageWindowTest : public MainStageScreensTest {
 protected:
  tv::UIMainStageWindow* Open(int32_t progress) {
    Progress(progress);
    tv::UIMainStageWindow* strip = Strip();
    // A gtest ASSERT needs a function returning void, so a missing window is recorded here and
    // null goes back for the caller to assert on.
    EXPECT_NE(strip, nullptr);
    if (strip) strip->Show();
    return strip;
  }
  static std::vector<tv::UIMainStageNode*> ShownNodes(tv::UIMainStageWindow& strip) {
    std::vector<tv::UIMainStageNode*> nodes;
    for (const auto& node : strip.mStageList)
      if (node && node->GetObject().IsActiveSelf()) nodes.push_back(node.Get());
    return nodes;
  }
  // Stage ids of the shown nodes, 0 for the coming-soon node.
  static std::vector<int32_t> ShownIds(tv::UIMainStageWindow& strip) {
    std::vector<int32_t> ids;
    for (tv::UIMainStageNode* node : ShownNodes(strip)) ids.push_back(node->GetStageId());
    return ids;
  }
  static std::vector<float> ShownXs(tv::UIMainStageWindow& strip) {
    std::vector<float> xs;
    for (tv::UIMainStageNode* node : ShownNodes(strip)) xs.push_back(node->GetAnchorPosX());
    return xs;
  }
  static float LocalY(const engine::Component* part) { return part->GetTransform().LocalPosition().y; }
  tv::UIMainStageNode& NodeOf(tv::UIMainStageWindow& strip, int32_t stageId) {
    for (tv::UIMainStageNode* node : ShownNodes(strip))
      if (node->GetStageId() == stageId) return *node;
    ADD_FAILURE() << "no node shows stage " << stageId;
    // The failure is already recorded; the first node is returned just because a reference must
    // bind to something, so the list must not be empty.
    return *strip.mStageList.front().Get();
  }
  static std::vector<float> Xs(int32_t first, size_t count) {
    std::vector<float> xs;
    // Neighbouring nodes stand 156 apart: Xs(226, 4) gives 226, 382, 538 and 694. The index is
    // made signed so that the sum is not computed as unsigned.
    for (size_t k = 0; k < count; ++k)
      xs.push_back(static_cast<float>(first + 156 * static_cast<int32_t>(k)));
    return xs;
  }
};

TEST_F(UIMainStageWindowTest, TheTemplatesLoadWithoutWarningAndBindEveryReference) {
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log(), "UIMainStageWindow",
                                                       {"UIMainStageWindow", "UIMainStageNode"});
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log(), "UIMainStageDetailsWindow",
                                                       {"UIMainStageDetailsWindow", "UIMainStageReward"});
  // Both counts below start from here, so creating the strip and the details window must log no
  // warning either.
  log().Clear();
  const auto line = tv::UIAssets::FindBuiltinTemplate(runtime(), "UIPrefab/Widgets/UIMainStageCondition");
  ASSERT_NE(line, nullptr);
  engine::Object* instance = tv::UIAssets::Local_LoadInstance(line.get(), nullptr, false);
  ASSERT_NE(instance, nullptr);
  ASSERT_NE(instance->GetComponent<tv::UIMainStageCondition>(), nullptr);
  EXPECT_EQ(testing_support::UnboundReferences(*instance->GetComponent<tv::UIMainStageCondition>()),
            std::vector<std::string>{});
  EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 0u);

  tv::UIMainStageWindow* strip = Strip();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->IsCulling) << "part of the Sail tab, passed over by the front-window search";
  EXPECT_NE(strip->spriteAtlas, nullptr);
  // GetAtlasSprite also falls back to the common atlases, so these loops prove that each name
  // resolves somewhere along that chain, while the check above proves that the window has an atlas
  // of its own.
  for (const char* name : tv::UIMainStageNode::STATE_BG_RES_NAMES)
    EXPECT_NE(strip->GetAtlasSprite(name), nullptr);
  for (const char* name :
       {tv::UIMainStageNode::kBossBeside, tv::UIMainStageNode::kBefore, tv::UIMainStageNode::kAfter})
    EXPECT_NE(strip->GetAtlasSprite(name), nullptr) << name;
  tv::UIMainStageDetailsWindow* details = Details();
  ASSERT_NE(details, nullptr);
  // A node renamed or moved in the template could leave the button bound and still break a look-up
  // by path, so both ways must lead to the same object.
  engine::Transform* challenge = details->GetTransform().Child("root/btnChallenge");
  ASSERT_NE(challenge, nullptr) << "the guide's path";
  EXPECT_EQ(&challenge->GetObject(), &details->btnChallenge->GetObject());
  EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 0u)
      << testing::PrintToString(log().Texts(engine::LogLevel::Error));
}

// The current stage stands at x 538 whatever the progress, with at most two stages before it in
// these cases. So progress 0 starts at 538, progress 1 at 538 - 156 = 382, and the others at 538 -
// 312 = 226. An id of 0 is expected just in the rows that reach the last stage.
TEST_F(UIMainStageWindowTest, NodesSitAroundTheCurrentStageWithAComingSoonNodeAfterTheLast) {
  const struct {
    int32_t stages, progress;
    std::vector<int32_t> ids;
    int32_t firstX;
  } cases[] = {
      {10, 0, {101, 102, 103, 104, 105, 106}, 538},
      {10, 1, {101, 102, 103, 104, 105, 106, 107}, 382},
      {10, 5, {104, 105, 106, 107, 108, 109}, 226},
      {10, 9, {108, 109, 110, 0}, 226},
      {4, 3, {102, 103, 104, 0}, 226},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stages) + " stages at " + std::to_string(c.progress));
    Progress(c.progress);
    Stages(c.stages);
    tv::UIMainStageWindow* strip = Open(c.progress);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(ShownIds(*strip), c.ids);
    EXPECT_THAT(ShownXs(*strip), ElementsAreArray(Xs(c.firstX, c.ids.size())));
    EXPECT_FLOAT_EQ(NodeOf(*strip, 101 + c.progress).GetAnchorPosX(), 538) << "the current stage";
    const std::vector<tv::UIMainStageNode*> nodes = ShownNodes(*strip);
    for (size_t k = 0; k < nodes.size(); ++k)
      EXPECT_EQ(nodes[k]->GetObject().Name(), "UIMainStageNode_" + std::to_string(k));
  }
  // Seven is the longest row of the cases, at progress 1; the later rows need six, four and four
  // nodes and must not shrink the list.
  EXPECT_EQ(Strip()->mStageList.size(), 7u) << "nodes are reused, the spare ones hidden";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u)
      << testing::PrintToString(log().Texts(engine::LogLevel::Error));
}

// Reading the same stage at two progresses shows that its look follows the current one. Stage 105
// has the boss background while it lies ahead, but takes bottom02 and the marker once it is
// current, keeping its boss mark. Stage 104 goes from bottom02 with its name at -42 to bottom01
// with the name at -26 once it is complete.
TEST_F(UIMainStageWindowTest, EachNodeShowsItsPlaceStateAndBossMark) {
  struct Look {
    int32_t stageId;
    const char* background;
    bool complete, boss, marker;
    float nameY;
  };
  const struct {
    int32_t progress;
    std::vector<Look> looks;
  } cases[] = {
      {3,
       {{102, "main_battle_img_imaginary04", true, false, false, -26},
        {103, "main_battle_img_bottom01", true, false, false, -26},
        {104, "main_battle_img_bottom02", false, false, true, -42},
        {105, "main_battle_img_boss_bottom", false, true, false, -33},
        {106, "main_battle_img_imaginary03", false, false, false, 0},
        {107, "main_battle_img_imaginary05", false, false, false, -33}}},
      {4,
       {{104, "main_battle_img_bottom01", true, false, false, -26},
        {105, "main_battle_img_bottom02", false, true, true, -42},
        {106, "main_battle_img_bottom03", false, false, false, 0},
        {107, "main_battle_img_imaginary05", false, false, false, -33}}},
  };
  for (const auto& c : cases) {
    tv::UIMainStageWindow* strip = Open(c.progress);
    ASSERT_NE(strip, nullptr);
    for (const Look& look : c.looks) {
      SCOPED_TRACE(std::to_string(c.progress) + ": stage " + std::to_string(look.stageId));
      tv::UIMainStageNode& node = NodeOf(*strip, look.stageId);
      EXPECT_EQ(SpriteName(node.imgBg), look.background);
      EXPECT_EQ(Shown(node.completeNode), look.complete);
      EXPECT_EQ(Shown(node.bossNode), look.boss);
      EXPECT_EQ(Shown(node.mCurrentAnim), look.marker);
      EXPECT_FLOAT_EQ(LocalY(node.txtName.Get()), look.nameY);
      EXPECT_TRUE(Shown(node.txtName));
      EXPECT_EQ(node.txtName->GetText(), "S" + std::to_string(look.stageId - 100));
    }
  }
  // The loop ended at progress 4, so 105 is current here: a boss has its marker shrunk to 0.9 and
  // lowered by 20.
  tv::UIMainStageNode& currentBoss = NodeOf(*Strip(), 105);
  EXPECT_FLOAT_EQ(currentBoss.mCurrentAnim->GetTransform().LocalScale().x, 0.9f);
  EXPECT_FLOAT_EQ(LocalY(currentBoss.mCurrentAnim.Get()), -20);
  EXPECT_EQ(engine::RectTransform::Of(currentBoss.imgBg->GetObject())->SizeDelta(),
            currentBoss.imgBg->NativeSize())
      << "the background takes its sprite's size";
  // On an ordinary current stage the marker must be back at scale 1 and height 0; nodes are
  // reused, so values set for a boss could otherwise carry over.
  Open(3);
  EXPECT_FLOAT_EQ(NodeOf(*Strip(), 104).mCurrentAnim->GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(LocalY(NodeOf(*Strip(), 104).mCurrentAnim.Get()), 0);

  Stages(4);
  tv::UIMainStageWindow* strip = Open(3);
  tv::UIMainStageNode& soon = *ShownNodes(*strip).back();
  EXPECT_TRUE(soon.isComingSoon);
  EXPECT_EQ(SpriteName(soon.imgBg), "main_battle_img_bottom02");
  EXPECT_FALSE(Shown(soon.txtName) || Shown(soon.completeNode) || Shown(soon.bossNode) ||
               Shown(soon.mCurrentAnim));
}

TEST_F(UIMainStageWindowTest, TheCurrentMarkerPlaysJianAgainThreeSecondsAfterEachCompletion) {
  tv::UIMainStageWindow* strip = Open(0);
  ASSERT_NE(strip, nullptr);
  tv::UIMainStageNode& node = NodeOf(*strip, 101);
  engine::AnimationState* state = node.mCurrentAnim->State();
  ASSERT_NE(state, nullptr);
  int starts = 0;
  // The listener is attached after the fill, yet the first start is expected to reach it, so it
  // has to be in place before a frame runs. The comparison adds 1 for "jian" and 0 for another
  // animation.
  state->OnStart().Add([&starts](engine::TrackEntry& entry) { starts += entry.Name() == "jian"; });
  // "jian" lasts 1 s; frames of 0.25 s.
  Frames(4, 0.25);
  EXPECT_EQ(starts, 1) << "played once at the fill";
  // The play ended with the 4 frames above and 3 s are 12 frames, so 11 stay just short and the
  // next one starts the replay.
  Frames(11, 0.25);
  EXPECT_EQ(starts, 1) << "not before 3 s have passed";
  Frames(1, 0.25);
  EXPECT_EQ(starts, 2);

  // A completion while a replay is pending puts it off to 3 s after that completion.
  Frames(4, 0.25);  // completed again: replay due in 3 s
  // Counted from the completion at T, the play by hand starts at T + 1 and ends at T + 2, which
  // moves the replay from T + 3 to T + 5. The 8 frames run to T + 4, past the old time without a
  // start, and the last 4 reach T + 5.
  Frames(4, 0.25);
  tv::DynamicEffectManager::Play(node.mCurrentAnim.Get(), "jian", false);
  Frames(4, 0.25);  // this play completes: the pending replay is cancelled
  EXPECT_EQ(starts, 3);
  Frames(8, 0.25);
  EXPECT_EQ(starts, 3) << "the first pending replay was cancelled";
  Frames(4, 0.25);
  EXPECT_EQ(starts, 4);

  // Once its stage is no longer current the node's marker goes and nothing replays.
  Progress(1);
  // Stage 101 is still the leftmost stage at progress 1, so the node goes on showing it, now as a
  // completed one. The 40 frames are 10 s, well past the time of a replay left pending.
  strip->RefreshList();
  EXPECT_FALSE(Shown(node.mCurrentAnim));
  starts = 0;
  Frames(40, 0.25);
  EXPECT_EQ(starts, 0);
}

TEST_F(UIMainStageWindowTest, ATapOpensTheStageDetailsUnlessTheRowSlidesAndTheComingSoonNodeSaysWait) {
  Stages(4);
  tv::UIMainStageWindow* strip = Open(3);
  ASSERT_NE(strip, nullptr);
  // The flag is raised by hand to stand for a running slide. HandleChallenge is also called
  // directly, which shows that it refuses by itself and does not depend on the tap.
  strip->isAnim = true;
  flow.TapOn(NodeOf(*strip, 104).imgBg);
  EXPECT_FALSE(DetailsShown()) << "refused while the row slides";
  strip->HandleChallenge(Stage(3), nullptr);
  EXPECT_FALSE(DetailsShown());

  strip->isAnim = false;
  flow.TapOn(NodeOf(*strip, 104).imgBg);
  ASSERT_TRUE(DetailsShown());
  EXPECT_EQ(Details()->mMainStage, Stage(3));
  EXPECT_EQ(Details()->mDelegate.Get(), static_cast<tv::IMainStageFunc*>(strip));
  // The details must be gone before the next step, or the last check would see this window.
  Details()->Hide();
  Frames(10);

  ShownNodes(*strip).back()->OnClickItem();
  EXPECT_EQ(Alert(), "敬请期待");
  EXPECT_FALSE(DetailsShown());
}

TEST_F(UIMainStageWindowTest, AtlasSpritesComeFromTheWindowThenCommonGridThenCommonNormal) {
  tv::UIMainStageWindow* strip = Strip();
  ASSERT_NE(strip, nullptr);
  // The sprite is put into Common_Grid alone, so finding it proves the second step of the search.
  auto page = std::make_shared<engine::Texture>("Common_Grid", 64, 64);
  auto sprite = engine::Sprite::Cut(page, {0, 0, 16, 16}, {0.5f, 0.5f});
  sprite->SetName("onlyGrid");
  flow.ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Grid] = std::make_shared<engine::SpriteAtlas>(
      "Common_Grid", page, std::vector<std::shared_ptr<engine::Sprite>>{sprite});
  log().Clear();

  EXPECT_EQ(strip->GetAtlasSprite("main_battle_img_bottom01"),
            strip->spriteAtlas->GetSprite("main_battle_img_bottom01"));
  EXPECT_EQ(strip->GetAtlasSprite("onlyGrid"), sprite);
  const auto normal = strip->GetAtlasSprite("onlyNormal");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal, flow.ui().dicCommonAtlas[tv::ESpriteAtlasType::Common_Normal]->GetSprite("onlyNormal"));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u) << "a miss before the last atlas is no error";
  // The name misses in all three atlases; the one error names the last one searched, and comparing
  // the whole list rules out a message per atlas.
  EXPECT_EQ(strip->GetAtlasSprite("nowhere"), nullptr);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            std::vector<std::string>{"错误：sprite加载失败，名称：nowhere;图集：Common_Normal"});
}

TEST_F(UIMainStageWindowTest, AWinSlidesEveryNodeHiddenOnesTooThenLaysTheRowOutAgain) {
  tv::UIMainStageWindow* strip = Open(1);
  ASSERT_NE(strip, nullptr);
  // Opening at progress 1 creates seven nodes and stepping back to 0 needs six, which leaves a
  // hidden seventh. The slide has to count that one too before it can end.
  Progress(0);
  strip->RefreshList();
  ASSERT_EQ(strip->mStageList.size(), 7u);
  ASSERT_EQ(ShownNodes(*strip).size(), 6u) << "one node hidden";

  strip->BattleResult(Stage(0), 2);
  Frames(20);
  EXPECT_FALSE(strip->isAnim) << "a lost battle moves nothing";
  EXPECT_THAT(ShownXs(*strip), ElementsAreArray(Xs(538, 6)));

  // The record is updated before BattleResult, so both stages have their new states at once, while
  // the row follows after the wait and the slide. A second argument of 1 is a win, where 2 above
  // was a defeat.
  stages().WinStage(*Stage(0));
  strip->BattleResult(Stage(0), 1);
  EXPECT_EQ(Stage(0)->GetState(), tv::EMainStageState::CommonComplete);
  EXPECT_EQ(Stage(1)->GetState(), tv::EMainStageState::BossCurrent);
  Frames(4);
  EXPECT_FALSE(strip->isAnim) << "the row waits 0.5 s";
  Frames(2);
  ASSERT_TRUE(strip->isAnim);
  strip->HandleChallenge(Stage(1), nullptr);
  EXPECT_FALSE(DetailsShown()) << "no details while the row slides";
  Frames(3);
  EXPECT_TRUE(strip->isAnim);
  // The first node stood at 538 and is on its way to 382, one step of 156 to the left, which
  // brings stage 102 to the current place.
  EXPECT_LT(strip->mStageList[0]->GetAnchorPosX(), 538);
  Frames(4);
  EXPECT_FALSE(strip->isAnim) << "every node, the hidden one too, finished its move";
  EXPECT_EQ(ShownIds(*strip), (std::vector<int32_t>{101, 102, 103, 104, 105, 106, 107}));
  EXPECT_THAT(ShownXs(*strip), ElementsAreArray(Xs(382, 7)));
  EXPECT_TRUE(Shown(NodeOf(*strip, 101).completeNode));
  EXPECT_TRUE(Shown(NodeOf(*strip, 102).mCurrentAnim));
}

// The completed index is 3 after the last win, still the index of stage 104, as no further stage
// exists. So the current place does not change, no slide runs, and after the same wait the row is
// filled again where it stands: 104 stays at 538 and turns complete.
TEST_F(UIMainStageWindowTest, WinningTheLastStageLaysTheRowOutInPlace) {
  Stages(4);
  tv::UIMainStageWindow* strip = Open(3);
  ASSERT_NE(strip, nullptr);
  stages().WinStage(*Stage(3));
  ASSERT_EQ(record().GetCompleteIndex(), 3);
  strip->BattleResult(Stage(3), 1);
  Frames(4);
  EXPECT_FALSE(Shown(NodeOf(*strip, 104).completeNode));
  Frames(2);
  EXPECT_FALSE(strip->isAnim);
  EXPECT_TRUE(Shown(NodeOf(*strip, 104).completeNode));
  EXPECT_THAT(ShownXs(*strip), ElementsAreArray(Xs(226, 4)));
  EXPECT_EQ(ShownIds(*strip), (std::vector<int32_t>{102, 103, 104, 0}));
}

TEST_F(UIMainStageWindowTest, TheShowSlidesThePanelDownAndTheFormationHidesTheStrip) {
  tv::UIMainStageWindow* strip = Open(0);
  ASSERT_NE(strip, nullptr);
  // The show starts 200 above the resting place. If the second Show took the position of the
  // moment as the new rest, the panel would settle too high.
  const float rest = strip->transContentPosY;
  EXPECT_FLOAT_EQ(strip->transContent->AnchoredPosition().y, rest + 200);
  EXPECT_TRUE(strip->IsShowAnimationPlaying());
  strip->Show();
  EXPECT_FLOAT_EQ(strip->transContentPosY, rest) << "a show during the slide keeps the resting place";
  Frames(4);
  EXPECT_FALSE(strip->IsShowAnimationPlaying());
  EXPECT_FLOAT_EQ(strip->transContent->AnchoredPosition().y, rest);

  auto* events = tv::EventComponent::instance;
  ASSERT_NE(events, nullptr);
  events->FireNow(this, tv::RoleFormationEventArgs::Create(1, tv::EFormationType::main));
  EXPECT_FALSE(strip->GetObject().IsActiveSelf());
  events->FireNow(this, tv::RoleFormationEventArgs::Create(2, tv::EFormationType::main));
  EXPECT_TRUE(strip->GetObject().IsActiveSelf());
  strip->Hide();
  Frames(5);
  // This is the event that brought the strip back above, so a strip that still listened would
  // reappear. The frames before it let the hiding finish.
  events->FireNow(this, tv::RoleFormationEventArgs::Create(2, tv::EFormationType::main));
  EXPECT_FALSE(strip->GetObject().IsActiveSelf()) << "not heard once hidden";
}

TEST_F(UIMainStageWindowTest, AMissingNodeTemplateIsLoggedAndLeavesTheRowEmpty) {
  tv::UIMainStageWindow* strip = Strip();
  ASSERT_NE(strip, nullptr);
  strip->stageNodeClone = {};
  strip->Show();
  EXPECT_TRUE(strip->mStageList.empty());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
  // An empty row has no move whose end could lower isAnim, so the win must leave the flag down;
  // left raised, it would go on refusing the details.
  strip->BattleResult(Stage(0), 1);
  Frames(10);
  EXPECT_FALSE(strip->isAnim);
}

}  // namespace
}  // namespace progression_test
