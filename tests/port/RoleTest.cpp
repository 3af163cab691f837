// The actors: set-up order and home, taps and their lines (the ship's one bubble, a port bubble, a port
// character's reactions), idles, struggles, and what a port actor does each frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldHitTester.h"
#include "engine/ui/InputInjector.h"
#include "port/PortRoleTouch.h"
#include "port/PortRole_Bird.h"
#include "port/PortRole_Cat.h"
#include "port/PortRole_Npc.h"
#include "port/RoleState_NpcBeTouchInPort.h"
#include "port/TestAIManager.h"
#include "tests/port/BehaviourSupport.h"

namespace port_test {
namespace {

using ::testing::ElementsAre;

// These are the tab-separated columns that the row strings fill in order. Row 1 of the first test
// reads as state 9, scene 1 (the ship; port rows use 2), role 0, which also serves crew such as
// 10001, next row 1, loop time 0 and an empty parma. The closing tab keeps that last cell present.
constexpr std::string_view kHeader = "id\tstateId\tscene\troleId\tnext\tloopTime\tparma";

class RoleTest : public BehaviourTest {
 protected:
  // A camera over the world origin with a hit tester: world (0, 0) is screen (360, 640).
  void WorldTaps() {
    // The middle of a 720 x 1280 screen is (360, 640). The tap test aims at exactly that point, so
    // a change of size here needs a new tap position there.
    runtime().SetScreenSize({720, 1280});
    engine::Object* camera = runtime().CreateObject("PortCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(5);
    camera->AddComponent<engine::WorldHitTester>();
  }
};

// State 9 is the formation pose, which sends the holder to initPos on entry. AddAI enters it while
// initPos is still zero, so the holder leaves (3, 0, 0) for zero, and zero is then taken as its
// home. Taking the home first would have kept 3. The figure's own offset of 0.5 is cleared as
// well.
TEST_F(RoleTest, SetUpEntersTheFirstStateBeforeTheHomeIsTakenAndTheFigureStandsAtZero) {
  Behaviour({kHeader, "1\t9\t1\t0\t1\t0\t"});
  engine::Object* holder = runtime().CreateObject("Holder");
  holder->GetTransform().SetLocalPosition({3, 0, 0});
  tv::RoleModel* figure = MakeFigure(*holder, {"idle1"});
  figure->GetTransform().SetLocalPosition({0.5f, 0.5f, 0});
  tv::Role* actor = Manager().AddAI(10001, tv::EAIScene::Boat, figure, holder->AddComponent<tv::Role>());
  // The formation pose went home before any home was set, so the home is where it then stood.
  EXPECT_EQ(holder->GetTransform().LocalPosition(), engine::Vector3::Zero());
  EXPECT_EQ(actor->initPos, engine::Vector3::Zero());
  EXPECT_EQ(figure->GetTransform().LocalPosition(), engine::Vector3::Zero());
  EXPECT_EQ(actor->audioName, "ui_hero_click_hero");
  EXPECT_EQ(actor->sceneId, 1);

  holder->GetTransform().SetLocalPosition({2, 1, 0});
  // A zero argument stands for "where the holder is now", so the home becomes (2, 1, 0). A
  // non-zero argument is the home itself, wherever the holder stands, and ResetPos then moves the
  // holder there.
  actor->InitRolePos(engine::Vector3::Zero());
  EXPECT_EQ(actor->initPos, (engine::Vector3{2, 1, 0}));
  actor->InitRolePos({-0.33f, 0, 0});
  actor->ResetPos();
  EXPECT_EQ(holder->GetTransform().LocalPosition(), (engine::Vector3{-0.33f, 0, 0}));
}

// A tap draws a line at random, so the forced 0 and 1 pick the first and the second row. The
// second draw is lost because the bubble is already held, even though the holder is the same
// actor, yet the tap still plays its sound and restarts the countdown.
TEST_F(RoleTest, AShipActorTappedTwiceKeepsItsFirstLineInTheHeldBubbleUntilTwoSecondsAfterTheSecondTap) {
  tv::UIBoatChatWindow& bubble = ShipBubble();
  Behaviour({kHeader, "1\t10\t1\t0\t1\t0\t"});
  Chat(Table(kChatHeader, {"1\t0\t1\t0\t1\t30\tfirst\t1", "2\t0\t1\t0\t1\t30\tsecond\t1"}));
  Owned(10001, 5);
  tv::Role& actor = ShipActor(10001);
  runtime().GetRandom().Force({0});
  actor.RoleClickHandler();
  EXPECT_EQ(Shown(bubble), "first");
  EXPECT_EQ(bubble.GetOwner(), &actor);
  EXPECT_EQ(bubble.targetGo.Get(), &actor.GetRoleModel()->GetObject());
  Run(1);
  runtime().GetRandom().Force({1});
  actor.RoleClickHandler();
  EXPECT_EQ(Shown(bubble), "first") << "the held bubble drops every other line";
  // The second tap comes at 1 s and sets the hide to 3 s: the line is still up at 2.75 s and gone
  // one 0.25 s frame later. A countdown kept from the first tap would have cleared it at 2 s.
  Run(1.75);
  EXPECT_EQ(Shown(bubble), "first");
  Step();
  EXPECT_EQ(Shown(bubble), "");
  EXPECT_EQ(bubble.GetOwner(), nullptr);
  EXPECT_THAT(Sounds(), ElementsAre("ui_hero_click_hero", "ui_hero_click_hero"));
}

TEST_F(RoleTest, TheShipBubbleIsHeldByOneActorAndFreedByItsOwnHideOrItsDestruction) {
  tv::UIBoatChatWindow& bubble = ShipBubble();
  Behaviour({kHeader, "1\t10\t1\t0\t1\t0\t"});
  tv::Role& first = ShipActor(10001);
  tv::Role& second = ShipActor(10002);
  first.ShowChat("mine");
  second.ShowChat("yours");
  EXPECT_EQ(Shown(bubble), "mine");
  // A hide from an actor that does not own the bubble must change nothing, or one crew member
  // could wipe another's line.
  second.HideChat();
  EXPECT_EQ(Shown(bubble), "mine");
  first.HideChat();
  // An empty line must not take ownership: with nothing on show, the bubble would otherwise be
  // held and block the other actors.
  second.ShowChat("");
  EXPECT_EQ(bubble.GetOwner(), nullptr) << "an empty line shows nothing";
  second.ShowChat("yours");
  EXPECT_EQ(Shown(bubble), "yours");
  // Destroying the owner has to release the bubble, since no hide from that actor can follow.
  // Without the release, the line "again" below would be dropped.
  runtime().DestroyNow(&second.GetObject());
  EXPECT_EQ(Shown(bubble), "");
  first.ShowChat("again");
  EXPECT_EQ(Shown(bubble), "again");
}

// A port actor has a bubble of its own, so a later line replaces the earlier one where the ship's
// held bubble would drop it. The timing is the same: taps at 0 s and 1 s, hidden at 3 s. The row's
// loop time of 99 keeps its state from running out meanwhile.
TEST_F(RoleTest, APortCrewActorTappedTwiceShowsTheSecondLineForTwoSecondsAfterTheSecondTap) {
  Behaviour({kHeader, "1\t17\t2\t0\t1\t99\t"});
  Chat(Table(kChatHeader, {"1\t0\t1\t0\t1\t30\tfirst\t1", "2\t0\t1\t0\t1\t30\tsecond\t1"}));
  Owned(10001, 5);
  tv::PortRole& actor = PortActor(10001);
  runtime().GetRandom().Force({0});
  actor.RoleClickHandler();
  EXPECT_EQ(Line(actor), "first");
  Run(1);
  runtime().GetRandom().Force({1});
  actor.RoleClickHandler();
  EXPECT_EQ(Line(actor), "second");
  Run(1.75);
  EXPECT_EQ(Line(actor), "second");
  Step();
  EXPECT_EQ(Line(actor), "");
  EXPECT_FALSE(actor.isClickShowChat);
}

TEST_F(RoleTest, ATapReachesTheActorThroughTheCollidersThatItsTouchComponentAdds) {
  WorldTaps();
  Behaviour({kHeader, "1\t17\t2\t0\t1\t99\t"});
  tv::PortRole& actor = PortActor(10001);
  // The collider has to exist as soon as the component is added, with no frame run in between. An
  // object that already has a box keeps that one and gets no second, as the Boxed object shows.
  auto* touch = actor.GetObject().AddComponent<tv::PortRoleTouch>();
  ASSERT_NE(actor.GetObject().GetComponent<engine::BoxCollider>(), nullptr);
  engine::Object* other = runtime().CreateObject("Boxed");
  auto* own = other->AddComponent<engine::BoxCollider>();
  other->AddComponent<tv::PortRoleTouch>();
  EXPECT_EQ(other->GetComponents<engine::BoxCollider>(), std::vector<engine::BoxCollider*>{own});
  (void)touch;
  // The actor stands at the world origin, which WorldTaps puts at this screen point. The click
  // sound is the proof that the tap travelled from the pointer through the collider to the actor.
  runtime().Service<engine::InputInjector>().Tap({360, 640});
  Step(3);
  EXPECT_THAT(Sounds(), ElementsAre("ui_hero_click_hero"));
}

TEST_F(RoleTest, TheRandomIdleDrawsItsOwnBandsAndLogsAMissingAnimation) {
  Behaviour({kHeader, "1\t17\t2\t0\t1\t99\t"});
  tv::PortRole& actor = PortActor(10001);
  struct Case {
    int32_t draw;
    const char* animation;
  };
  // The draws sit on the edges of the bands: 30 is still idle1 and 31 is idle2, 59 is still idle2
  // and 61 is idle3, while 60 itself gives idle1. The ship's idle state has different edges, at 30
  // and 60, so the two cannot share one table of cases.
  for (const Case& c : {Case{0, "idle1"}, Case{30, "idle1"}, Case{31, "idle2"}, Case{59, "idle2"},
                        Case{60, "idle1"}, Case{61, "idle3"}, Case{99, "idle3"}}) {
    // Starting from "move" makes sure that an idle left playing by the previous case cannot pass
    // for the new draw.
    actor.GetRoleModel()->PlayAnim("move", true);
    runtime().GetRandom().Force({static_cast<double>(c.draw)});
    actor.RomdamIdle();
    EXPECT_EQ(Playing(actor.GetRoleModel()), c.animation) << c.draw;
  }
  // With no idle2 on the figure, a draw of 45 leaves the current animation running and logs a
  // warning.
  tv::PortRole& bare = PortActor(10002, {"move"});
  bare.GetRoleModel()->PlayAnim("move", true);
  runtime().GetRandom().Force({45});
  bare.RomdamIdle();
  EXPECT_EQ(Playing(bare.GetRoleModel()), "move");
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "no animation 'idle2'"));
}

// Pressing switches curRole to state 7 and releasing ends it. The struggle then goes to state 1,
// which is row 3, and not to its own row's next, which is row 1 with state 10. CanStruggle is
// false in between, and row 3's loop time of 9 keeps state 1 in place for the check.
TEST_F(RoleTest, ThePrimaryPointerStartsAndEndsAStruggleThroughTheTestComponent) {
  Behaviour({kHeader, "1\t10\t1\t0\t1\t0\t", "2\t7\t1\t0\t1\t0\t", "3\t1\t1\t0\t1\t9\t"});
  tv::Role& actor = ShipActor(10001);
  runtime().CreateObject("Test")->AddComponent<tv::TestAIManager>()->curRole = &actor;
  auto& fingers = runtime().Service<engine::InputInjector>();
  // The press is not aimed at the actor. WorldTaps is not called here, and curRole alone decides
  // who struggles.
  fingers.Press(0, {100, 100});
  Step();
  EXPECT_EQ(StateOf(actor), 7);
  EXPECT_FALSE(actor.CanStruggle());
  EXPECT_EQ(Playing(actor.GetRoleModel()), "struggle");
  // Four frames are 1 s, well past the row's loop time of 0, so the struggle does not end by that
  // time.
  Step(4);
  EXPECT_EQ(StateOf(actor), 7) << "no end of its own";
  fingers.Release(0);
  Step();
  EXPECT_EQ(StateOf(actor), 1);
  EXPECT_TRUE(actor.CanStruggle());
}

TEST_F(RoleTest, APortActorsSpeedIsDrawnOnceAndItFacesSortsAndCarriesItsBubbleWithTheFigure) {
  Behaviour({kHeader, "1\t17\t2\t0\t1\t99\t"});
  // The draw is added to a base of 1.2 when the actor is made: 0.3 gives 1.5 and -0.3 gives 0.9.
  // It has to be forced before PortActor, as the speed is not drawn again later.
  runtime().GetRandom().Force({0.3});
  tv::PortRole& fast = PortActor(10001);
  EXPECT_FLOAT_EQ(fast.moveSpeed, 1.5f);
  runtime().GetRandom().Force({-0.3});
  tv::PortRole& slow = PortActor(10002);
  EXPECT_FLOAT_EQ(slow.moveSpeed, 0.9f);

  // The art faces left at scale 1, so facing right is a mirrored x of -1.
  fast.TurnRight();
  EXPECT_EQ(fast.GetTransform().LocalScale(), (engine::Vector3{-1, 1, 1}));
  fast.TurnLeft();
  EXPECT_EQ(fast.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));

  fast.GetTransform().SetPosition({2, 3, 0});
  // The sorting position is the world y, here 3. The order that follows from it must reach both
  // the sprite on the actor's object and the figure's mesh, or the two could be layered
  // differently.
  EXPECT_FLOAT_EQ(fast.GetOrderPos(), 3);
  auto* sprite = fast.GetObject().AddComponent<engine::SpriteRenderer>();
  fast.SetSortingOrder(7);
  EXPECT_EQ(sprite->SortingOrder(), 7);
  EXPECT_EQ(fast.GetRoleModel()->meshRender->SortingOrder(), 7);

  fast.ShowChat("hello");
  Step();
  // The bubble sits 1.8 above the actor, 3 + 1.8 = 4.8, and is moved during the frame, hence the
  // Step after ShowChat. Once hidden it is no longer carried along.
  EXPECT_EQ(fast.chat->GetTransform().Position(), (engine::Vector3{2, 4.8f, 0}));
  fast.HideChat();
  fast.GetTransform().SetPosition({5, 5, 0});
  Step();
  EXPECT_EQ(fast.chat->GetTransform().Position(), (engine::Vector3{2, 4.8f, 0})) << "a hidden bubble stays";
}

TEST_F(RoleTest, APortActorsFigureIsNudgedBetweenZeroAndAHairEveryFiveSeconds) {
  Behaviour({kHeader, "1\t17\t2\t0\t1\t99\t"});
  tv::PortRole& actor = PortActor(10001);
  tv::RoleModel* figure = actor.GetRoleModel();
  figure->GetTransform().SetLocalPosition({0.5f, 0, 0});
  std::vector<float> nudges;
  float last = 0.5f;
  for (int frame = 1; frame <= 48; ++frame) {  // 12 s
    Step();
    const float x = figure->GetTransform().LocalPosition().x;
    // Frames are 0.25 s long, so changes seen in frames 20 and 40 are recorded as 5 s and 10 s.
    // The first sets x from 0.5 to zero and the second to 0.002; the next would fall at 15 s,
    // beyond the loop.
    if (x != last) nudges.push_back(static_cast<float>(frame) * static_cast<float>(kFrame));
    last = x;
  }
  EXPECT_THAT(nudges, ElementsAre(5.0f, 10.0f));
  EXPECT_FLOAT_EQ(last, 0.002f);
}

TEST_F(RoleTest, PortCharactersAreMadeByTheirKindWithTheSetUpOfCatsAndBirds) {
  // The npcType picks the class: 100 a cat, 101 a bird, and both 102 and the unknown 7 a plain
  // character. Row 3 also tests the action format of name, chat and weight: the empty entry
  // between the semicolons is skipped, and the chat "x" reads 0.
  world.Fill(data.tables->npcList,
             Table("id\tai\tnpcType\taction",
                   {"1\t100\t100\t", "2\t101\t101\t", "3\t102\t102\twave,12,5;;jump,x,3", "4\t103\t7\t"}));
  const auto rows = data.tables->npcList.values();
  std::vector<tv::PortRole_Npc*> made;
  for (const auto& row : rows) {
    engine::Object* holder = runtime().CreateObject("Npc" + std::to_string(row->id));
    made.push_back(
        tv::PortRole_Npc::Create(row, tv::EAIScene::Port, MakeFigure(*holder, {"idle1"}), nullptr, *holder));
  }
  auto* cat = dynamic_cast<tv::PortRole_Cat*>(made[0]);
  auto* bird = dynamic_cast<tv::PortRole_Bird*>(made[1]);
  ASSERT_TRUE(cat && bird);
  EXPECT_EQ(cat->GetRoleType(), tv::RoleType::PORT_CAT);
  EXPECT_EQ(bird->GetRoleType(), tv::RoleType::PORT_BIRD);
  for (tv::PortRole_Npc* small : {made[0], made[1]}) {
    EXPECT_EQ(small->GetRoleModel()->GetTransform().LocalScale(), (engine::Vector3{0.7f, 0.7f, 1}));
    EXPECT_FLOAT_EQ(small->chatOffset, 1.5f);
  }
  EXPECT_TRUE(cat->IsFree());
  EXPECT_TRUE(bird->IsFree());
  EXPECT_EQ(cat->audioName, "ui_hero_click_cat");
  EXPECT_EQ(bird->audioName, "ui_hero_click_bird");
  EXPECT_EQ(made[2]->GetRoleType(), tv::RoleType::PORT_ROLE) << "a townsperson is a plain character";
  EXPECT_TRUE(made[2]->IsRoleNpc());
  // The weights of wave and jump add up, 5 + 3 = 8; the skipped entry adds nothing.
  EXPECT_EQ(made[2]->totalWeight, 8);
  ASSERT_EQ(made[2]->touchActionParmas.size(), 2u);
  EXPECT_EQ(made[2]->touchActionParmas[1].animationName, "jump");
  EXPECT_EQ(made[2]->touchActionParmas[1].chat, 0);
  EXPECT_EQ(made[3]->GetRoleType(), tv::RoleType::PORT_ROLE);
  EXPECT_FALSE(made[3]->IsRoleNpc());
  // The two numbers come from different columns: the character's id is the row's id, 4, while its
  // behaviour rows are looked up by the ai column, 103.
  EXPECT_EQ(made[3]->GetNpcId(), 4);
  EXPECT_EQ(made[3]->GetConfigRoleId(), 103);
}

// With weights 0 and 10 the running sums are 0 and 10. A draw of 0 passes over nod, as 0 does not
// exceed 0, and lands on wave. A "not below" comparison would give nod for that draw.
TEST_F(RoleTest, AReactionIsTheFirstWhoseRunningSumExceedsTheDrawSoAZeroWeightIsNeverDrawn) {
  world.Fill(data.tables->npcList,
             Table("id\tai\tnpcType\taction", {"1\t102\t102\tnod,1,0;wave,2,10", "2\t102\t102\t"}));
  engine::Object* holder = runtime().CreateObject("Npc");
  tv::PortRole_Npc* npc = tv::PortRole_Npc::Create(data.tables->npcList.values()[0], tv::EAIScene::Port,
                                                   MakeFigure(*holder, {"idle1"}), nullptr, *holder);
  EXPECT_EQ(npc->totalWeight, 10);
  for (int32_t r = 0; r < 10; ++r) {
    runtime().GetRandom().Force({static_cast<double>(r)});
    EXPECT_EQ(npc->GetRandomActionParma()->animationName, "wave") << r;
  }
  engine::Object* plain = runtime().CreateObject("Plain");
  tv::PortRole_Npc* without = tv::PortRole_Npc::Create(data.tables->npcList.values()[1], tv::EAIScene::Port,
                                                       MakeFigure(*plain, {"idle1"}), nullptr, *plain);
  // A character without actions yields null, so a caller has to check before it reads the
  // reaction.
  EXPECT_EQ(without->GetRandomActionParma(), nullptr);
}

TEST_F(RoleTest, APortCharactersLineHidesTwoSecondsAfterTheLatestOneEvenWhileItIsInactive) {
  world.Fill(data.tables->npcList, Table("id\tai\tnpcType", {"1\t102\t102"}));
  engine::Object* holder = runtime().CreateObject("Npc");
  tv::PortRole_Npc* npc = tv::PortRole_Npc::Create(data.tables->npcList.values()[0], tv::EAIScene::Port,
                                                   MakeFigure(*holder, {"idle1"}), &Manager(), *holder);
  npc->SetChat(Bubble());
  npc->ShowChat("one");
  Run(1.5);
  // The second line at 1.5 s must cancel the hide due at 2 s and set a new one at 3.5 s. The
  // holder goes inactive right after, so the countdown cannot hang on the holder being active.
  npc->ShowChat("two");
  holder->SetActive(false);
  Run(1.75);
  EXPECT_EQ(Line(*npc), "two");
  Step();
  EXPECT_EQ(Line(*npc), "");
}

// The cat's ai 100 has rows for states 24 and 30, while the bird's ai 101 has none. A tap on the
// bird therefore does nothing, not even a sound.
TEST_F(RoleTest, ATapOnACharacterReactsOnlyWhenItHasTheTouchedStateAndIsNotInItAlready) {
  Behaviour({kHeader, "1\t24\t2\t100\t1\t99\tidle1", "2\t30\t2\t100\t1\t0\t"});
  world.Fill(data.tables->npcList,
             Table("id\tai\tnpcType\taction", {"1\t100\t100\tjump,0,5", "2\t101\t101\tfly,0,5"}));
  engine::Object* holder = runtime().CreateObject("Cat");
  tv::PortRole_Npc* cat = Manager().AddPortNpcAI(data.tables->npcList.values()[0], tv::EAIScene::Port,
                                                 MakeFigure(*holder, {"idle1", "jump"}), *holder);
  engine::Object* birdHolder = runtime().CreateObject("Bird");
  tv::PortRole_Npc* bird = Manager().AddPortNpcAI(data.tables->npcList.values()[1], tv::EAIScene::Port,
                                                  MakeFigure(*birdHolder, {"idle1", "fly"}), *birdHolder);
  bird->RoleClickHandler();
  EXPECT_TRUE(Sounds().empty()) << "the bird has no behaviour rows";
  cat->RoleClickHandler();
  EXPECT_EQ(StateOf(*cat), 30);
  EXPECT_EQ(Playing(cat->GetRoleModel()), "jump");
  Run(1);
  cat->RoleClickHandler();
  EXPECT_THAT(Sounds(), ElementsAre("ui_hero_click_cat")) << "the second tap is ignored while in it";
  // The ignored tap at 1 s does not extend the reaction, which ends 2 s after the first tap
  // although its row's loop time is 0. It then follows next to row 1, state 24.
  Run(1);
  EXPECT_EQ(StateOf(*cat), 24) << "moved on when its time reached 2 s";
}

}  // namespace
}  // namespace port_test
