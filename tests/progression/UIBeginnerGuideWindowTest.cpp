// The beginner guide's overlay as shipped, pointing into a real window: the template, what a step shows
// (mask, hand, bubble, speaker), what becomes of a tap, and the hand's and the ring's animations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/ui/Graphic.h"
#include "framework/ResLoader.h"
#include "progression/UIHandAni.h"
#include "progression/UITargetAni.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/progression/GuideOverlayFixture.h"
#include "ui/UIIgnoreRaycastAll.h"

namespace guide_test {
namespace {

// Exercises the guide overlay by building a step, showing it, and sending taps at screen points
// that are worked out from the real buttons. What a tap did is read from three places: the names
// gathered in clicked, the step's status, and whether the overlay is still visible. One overlay
// serves several steps within a test, so loops hide it and reset clicked or the log where the next
// case would otherwise see leftovers. The animation tests call PlayAni themselves and then advance
// time in chosen frame lengths, which makes the expected scales and alphas exact points on a
// timeline.
const Path kGo{"UI", "UIHost", "Panel/btnGo"};

class UIBeginnerGuideWindowTest : public GuideOverlayTest {
 protected:
  // A null component counts as not shown, so a false result alone does not tell a hidden part from
  // an unbound one; the template test is what covers the bindings.
  static bool Shown(const engine::Component* component) {
    return component && component->GetObject().IsActiveSelf();
  }
  // Compares x and y to within 0.01 and leaves z out, so a difference in depth does not fail a
  // placement check.
  static void ExpectAt(engine::Vector3 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-2);
    EXPECT_NEAR(actual.y, y, 1e-2);
  }
};

TEST_F(UIBeginnerGuideWindowTest, TheTemplateLoadsWithoutAWarningBindsEveryReferenceAndMarksItsParts) {
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log(), "UIBeginnerGuideWindow",
                                                       {"UIBeginnerGuideWindow", "UIHandAni", "UITargetAni"});
  // Cleared here so that the level check at the end judges just the entries written while the
  // window opens and the resources below are loaded.
  log().Clear();
  auto* overlay = ui().GetWindow<tv::UIBeginnerGuideWindow>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->windowLayer, tv::EUIWindowLayer::Topmost);
  // Whatever of the overlay could take a tap is marked, so a tap is never passed on to it.
  EXPECT_NE(overlay->GetComponent<tv::UIIgnoreRaycastAll>(), nullptr);
  // Inactive graphics are included because the hand, bubble and ring can be hidden until a step
  // needs them, and they must carry the mark before they first appear.
  for (engine::Graphic* graphic :
       overlay->GetObject().FindComponentsBelow<engine::Graphic>(engine::Inactive::Include))
    if (graphic->RaycastTarget()) {
      EXPECT_NE(graphic->GetComponent<tv::UIIgnoreRaycastAll>(), nullptr) << graphic->GetObject().Name();
    }

  // A step writes the hole's centre and radius into this material. It therefore has to be a copy
  // belonging to the window, and its shader has to have both properties.
  const std::shared_ptr<engine::Material>& mask = overlay->imgMask->GetMaterial();
  ASSERT_NE(mask, nullptr);
  ASSERT_NE(mask->GetShader(), nullptr) << "the mask's shader is in the catalogue";
  EXPECT_TRUE(mask->HasProperty("_Center"));
  EXPECT_TRUE(mask->HasProperty("_Radius"));
  EXPECT_NE(mask, tv::ResLoader::LoadMaterial("Materials/UIGuideMask.mat")) << "the window's own copy";
  EXPECT_NE(tv::ResLoader::LoadTexture("Common/Texture/Role/guide_cat"), nullptr);
  for (const auto& entry : log().Entries()) EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;
}

TEST_F(UIBeginnerGuideWindowTest, AStepPointsTheHandAtItsTargetAndAForcedOneDarkensAroundIt) {
  // Both passes use the same target and differ just in the forced flag, so the mask is the one
  // part whose visibility may change between them.
  for (const int32_t forced : {1, 0}) {
    SCOPED_TRACE(forced);
    const auto step = Step(kGo, forced);
    tv::UIBeginnerGuideWindow* overlay = ShowStep(step);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_EQ(overlay->m_clickTransform.Get(), &go->GetTransform());
    EXPECT_TRUE(Shown(overlay->transHandAni.Get()));
    EXPECT_FALSE(Shown(overlay->transPanelDialog.Get())) << "no note";
    EXPECT_FALSE(Shown(overlay->targetAni.Get()));
    EXPECT_EQ(Shown(overlay->imgMask.Get()), forced == 1);
    const engine::Vector3 centre =
        tv::UtilUI::GetUICenterWorldPosition(*engine::RectTransform::Of(go->GetObject()));
    ExpectAt(overlay->transHandAni->Position(), centre.x, centre.y);
    // The target button is 200 × 100. These two stored sizes matter beyond this test: the width
    // decides whether a tap near the edge is taken.
    EXPECT_NEAR(overlay->m_clickRectWidth, 200.0f, 1e-3);
    EXPECT_NEAR(overlay->m_clickRectHeight, 100.0f, 1e-3);
    const engine::Vector3 hand = overlay->transHandAni->LocalPosition();
    // The hole is given in the same local coordinates as the hand, not in world or screen units,
    // so the two must agree in x and y.
    const engine::Vector4 hole = overlay->imgMask->GetMaterial()->GetVector("_Center");
    EXPECT_NEAR(hole.x, hand.x, 1e-4);
    EXPECT_NEAR(hole.y, hand.y, 1e-4);
    EXPECT_EQ(hole.z, 0.0f);
    // The radius is half the target's diagonal plus 45, so the circle reaches past the corners:
    // sqrt(200² + 100²) is about 223.61, half of that is 111.80, and the result is about 156.80.
    EXPECT_NEAR(overlay->imgMask->GetMaterial()->GetFloat("_Radius"),
                std::sqrt(200.0f * 200 + 100 * 100) / 2 + 45, 1e-2);
    overlay->Hide();
  }
  EXPECT_EQ(tv::ResLoader::LoadMaterial("Materials/UIGuideMask.mat")->GetFloat("_Radius"), 0.0f)
      << "the shared material keeps its values";
}

TEST_F(UIBeginnerGuideWindowTest, AForcedStepRefusesATapOutsideWithTheRingAndTakesOneOnTheEdge) {
  {
    const auto step = Step(kGo, 1);
    tv::UIBeginnerGuideWindow* overlay = ShowStep(step);
    ASSERT_NE(overlay, nullptr);
    // The other button lies outside the target. The tap must reach no button and must not complete
    // the step; its one visible effect is the ring, which starts appearing at the hand's position.
    TapAt(ScreenCentre(*other));
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_NE(step->status, tv::EBeginnerTaskStatus::Success);
    ASSERT_TRUE(Shown(overlay->targetAni.Get()));
    EXPECT_EQ(overlay->targetAni->m_aniState, tv::UITargetAni::Appearing);
    const engine::Vector3 hand = overlay->transHandAni->Position();
    ExpectAt(overlay->targetAni->GetTransform().Position(), hand.x, hand.y);
    overlay->Hide();
  }
  struct Case {
    bool hairNarrower;
    bool taken;
  };
  // The two cases sit on either side of the limit. A tap exactly half a width from the centre is
  // still inside, and making that half width one representable float smaller puts the same tap
  // outside.
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.hairNarrower);
    clicked.clear();
    const auto step = Step(kGo, 1);
    tv::UIBeginnerGuideWindow* overlay = ShowStep(step);
    ASSERT_NE(overlay, nullptr);
    // A tap on the target's right edge as the backdrop sees it.
    const engine::Vector3 hand = overlay->transHandAni->LocalPosition();
    // The hand marks the target's centre and the target is 200 wide, so an offset of 100 is its
    // right edge.
    const engine::Vector2 screen = ScreenOfBackdrop(*overlay, hand + engine::Vector3{100, 0, 0});
    engine::Vector2 local;
    ASSERT_TRUE(
        engine::RectMath::ScreenPointToLocalPoint(*overlay->transImgBg, screen, ui().mUICamera.Get(), local));
    // Going to screen coordinates and back may not return exactly 100. The distance is measured
    // with the backdrop's own conversion, and the width is then derived from it, which gives a
    // true tie instead of a near miss.
    const float half = std::fabs(local.x - hand.x);
    // Doubling a float is exact here, so halving the stored width gives back precisely the chosen
    // half.
    overlay->m_clickRectWidth = 2.0f * (c.hairNarrower ? std::nextafter(half, 0.0f) : half);
    TapAt(screen);
    EXPECT_EQ(clicked, c.taken ? std::vector<std::string>{"btnGo"} : std::vector<std::string>{});
    EXPECT_EQ(step->status == tv::EBeginnerTaskStatus::Success, c.taken);
    EXPECT_EQ(overlay->IsVisible(), !c.taken);
    // A refused tap leaves the overlay open, so it is closed before the next case shows its own
    // step.
    overlay->Hide();
  }
}

// The cover is 400 × 200 at the target's place and so hides it completely. The tap still has to
// arrive at btnGo alone, which shows that a forced step does not hand the tap to whichever button
// is frontmost.
TEST_F(UIBeginnerGuideWindowTest, AForcedStepDeliversTheTapToTheTargetItselfWhateverLiesInFront) {
  // A button in front of the target, under the overlay.
  engine::Button* cover = MakeButton(&host->GetObject(), "btnCover", {400, 200}, {0, -300});
  ASSERT_NE(cover, nullptr);
  const auto step = Step(kGo, 1);
  ASSERT_NE(ShowStep(step), nullptr);
  TapAt(ScreenCentre(*go));
  EXPECT_EQ(clicked, std::vector<std::string>{"btnGo"});
  EXPECT_EQ(step->status, tv::EBeginnerTaskStatus::Success);
}

TEST_F(UIBeginnerGuideWindowTest, ANonForcedStepPassesTheTapUnderTheOverlayPastItsMarkedPartsAndEnds) {
  // Under the bubble (shown at the centre) lies a button of the host.
  MakeButton(&host->GetObject(), "btnUnder", {100, 100}, {0, 0});
  struct Case {
    const char* name;
    bool onBubble;
    const char* receiver;
  };
  for (const Case c : {Case{"on the bubble", true, "btnUnder"}, Case{"elsewhere", false, "btnOther"}}) {
    SCOPED_TRACE(c.name);
    clicked.clear();
    // Position 0 puts the bubble at the centre, right over btnUnder, so the first case taps a
    // place where the bubble would be hit before the button.
    const auto step = Step(kGo, 0, "看这里", 0);
    tv::UIBeginnerGuideWindow* overlay = ShowStep(step);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(Shown(overlay->transPanelDialog.Get()));
    TapAt(c.onBubble ? ScreenCentre(*overlay->transImgDialogBg) : ScreenCentre(*other));
    // Comparing the whole list also proves that the tap is delivered once and that btnGo gets
    // nothing. The step succeeds all the same, because without the forced flag a tap away from the
    // target ends it too.
    EXPECT_EQ(clicked, std::vector<std::string>{c.receiver});
    EXPECT_EQ(step->status, tv::EBeginnerTaskStatus::Success);
    EXPECT_FALSE(overlay->IsVisible());
  }
}

TEST_F(UIBeginnerGuideWindowTest, AStepWithoutTargetOrNoteShowsOnlyTheEmptyOverlayAndTheNextTapEndsIt) {
  // The step is forced, yet with no target there is nothing to cut a hole around, so the mask must
  // stay hidden as well.
  const auto step = Step({}, 1);
  tv::UIBeginnerGuideWindow* overlay = ShowStep(step);
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->IsVisible());
  EXPECT_FALSE(overlay->m_clickTransform);
  // The references have different component types; the casts give the list one common pointer type
  // to loop over.
  for (const engine::Component* part :
       {static_cast<const engine::Component*>(overlay->transHandAni.Get()),
        static_cast<const engine::Component*>(overlay->transPanelDialog.Get()),
        static_cast<const engine::Component*>(overlay->imgMask.Get()),
        static_cast<const engine::Component*>(overlay->targetAni.Get())})
    EXPECT_FALSE(Shown(part)) << part->GetObject().Name();
  TapAt(ScreenCentre(*go));
  EXPECT_TRUE(clicked.empty()) << "not passed on";
  EXPECT_EQ(step->status, tv::EBeginnerTaskStatus::Success);
  EXPECT_FALSE(overlay->IsVisible());
}

TEST_F(UIBeginnerGuideWindowTest, TheBubbleSitsBesideTheHandAndIsPushedBackInsideTheScreen) {
  // The limits below follow from this screen size: (1080 − 640) / 2 = 220 across and (1920 − 220)
  // / 2 = 850 up and down.
  ASSERT_EQ(ui().screenWidth, 1080.0f);
  ASSERT_EQ(ui().screenHeight, 1920.0f);
  // The bubble is 640 × 220: it may reach x ±220 and y ±850. The target (hand) at (0, -300), or (0, 800).
  struct Case {
    const char* name;
    Path click;
    int32_t notePos;
    float targetY;
    float x, y;
  };
  // Above and below add half the bubble's height and a gap of 150, giving −40 and −560 for a hand
  // at −300. With the hand at 800 the sum is 1060, which is cut back to 850. Position 0 gives (0,
  // 0) wherever the hand is, and so does a step without a target, even with position 2.
  const std::vector<Case> cases = {
      {"above", kGo, 1, -300, 0, -300 + 110 + 150},
      {"right, pushed back", kGo, 2, -300, 220, -300},
      {"below", kGo, 3, -300, 0, -300 - 110 - 150},
      {"left, pushed back", kGo, 4, -300, -220, -300},
      {"above the top, pushed back", kGo, 1, 800, 0, 850},
      {"at the hand", kGo, 0, -300, 0, 0},
      {"without target", {}, 2, -300, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The target is moved before the step is shown, since the expected places follow from where it
    // stands at that moment.
    engine::RectTransform::Of(go->GetObject())->SetAnchoredPosition({0, c.targetY});
    tv::UIBeginnerGuideWindow* overlay = ShowStep(Step(c.click, 0, "看这里", c.notePos));
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(Shown(overlay->transPanelDialog.Get()));
    ExpectAt(overlay->transPanelDialog->LocalPosition(), c.x, c.y);
    EXPECT_EQ(overlay->txtDialogue->GetText(), "看这里");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    overlay->Hide();
  }

  engine::RectTransform::Of(go->GetObject())->SetAnchoredPosition({0, -300});
  // Position 7 is not one of the known places. It is reported with a single error and the bubble
  // lands on the hand itself, without the 150 gap.
  tv::UIBeginnerGuideWindow* overlay = ShowStep(Step(kGo, 0, "看这里", 7));
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{"语句显示位置配置异常"});
  ExpectAt(overlay->transPanelDialog->LocalPosition(), 0, -300);
  overlay->Hide();

  // Without a target the hand rests at its place.
  overlay = ShowStep(Step({}, 0, "看这里", 0));
  ASSERT_NE(overlay, nullptr);
  // A note is enough to bring up the hand; a step with neither target nor note keeps it hidden.
  EXPECT_TRUE(Shown(overlay->transHandAni.Get()));
  const engine::Vector3 rest = overlay->handPos->Position();
  ExpectAt(overlay->transHandAni->Position(), rest.x, rest.y);
}

TEST_F(UIBeginnerGuideWindowTest, TheSpeakersPictureIsLoadedByModelNameOrStaysHidden) {
  struct Case {
    const char* model;
    bool shown;
    std::vector<std::string> errors;
  };
  // An empty name means that no speaker is wanted and is silent, while a name without a picture is
  // a configuration error and is logged with the path that was tried.
  const std::vector<Case> cases = {
      {"guide_cat", true, {}},
      {"", false, {}},
      {"nobody", false, {"头像资源未找到，path=Common/Texture/Role/nobody"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    log().Clear();
    tv::UIBeginnerGuideWindow* overlay = ShowStep(Step(kGo, 0, "看这里", 1, c.model));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Shown(overlay->imgHead.Get()), c.shown);
    EXPECT_EQ(Errors(), c.errors);
    if (c.shown) {
      EXPECT_EQ(overlay->imgHead->GetTexture(), tv::ResLoader::LoadTexture("Common/Texture/Role/guide_cat"));
      const engine::Rect box = engine::RectTransform::Of(overlay->imgHead->GetObject())->GetRect();
      EXPECT_EQ(box.width, 256.0f) << "its native size";
      EXPECT_EQ(box.height, 256.0f);
    }
    overlay->Hide();
  }
}

TEST_F(UIBeginnerGuideWindowTest, APausedStepHidesTheBackdropAndLetsTapsThroughUntilItResumes) {
  const auto step = Step(kGo, 1);
  tv::UIBeginnerGuideWindow* overlay = ShowStep(step);
  ASSERT_NE(overlay, nullptr);
  step->OnPause();
  // Pausing switches off the backdrop and not the window, so the overlay still counts as visible
  // while it no longer catches taps.
  EXPECT_FALSE(Shown(overlay->transImgBg.Get()));
  EXPECT_TRUE(overlay->IsVisible());
  // What lies under the overlay (the reward pop-up the step waits under) takes taps meanwhile.
  TapAt(ScreenCentre(*other));
  EXPECT_EQ(clicked, std::vector<std::string>{"btnOther"});
  EXPECT_NE(step->status, tv::EBeginnerTaskStatus::Success);
  EXPECT_FALSE(Shown(overlay->targetAni.Get()));
  step->OnResume();
  EXPECT_TRUE(Shown(overlay->transImgBg.Get()));
  // This repeats the earlier tap. The list is deliberately not cleared: it must still hold the one
  // entry from the pause, and the ring now shows that the tap was refused.
  TapAt(ScreenCentre(*other));
  EXPECT_EQ(clicked, std::vector<std::string>{"btnOther"}) << "the overlay takes every tap again";
  EXPECT_TRUE(Shown(overlay->targetAni.Get()));
}

TEST_F(UIBeginnerGuideWindowTest, TheHandPulsesAndStartsAgainWhenAPulseEnds) {
  tv::UIBeginnerGuideWindow* overlay = ShowStep(Step(kGo, 1));
  ASSERT_NE(overlay, nullptr);
  auto* hand = overlay->transHandAni->GetComponent<tv::UIHandAni>();
  ASSERT_NE(hand, nullptr);
  // Restarts the pulse so that the times below count from zero. One pulse lasts 1 s: the hand
  // shrinks from 1.25 to 1 and grows back, while the ripple waits for the first half, then grows
  // from 1 to 2 and fades out.
  hand->PlayAni();
  EXPECT_NEAR(hand->imgHand->GetTransform().LocalScale().x, 1.25f, 1e-4);
  EXPECT_NEAR(hand->imgHandScale->GetTransform().LocalScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(hand->imgHandScale->GetColor().a, 1.0f, 1e-4);
  Frames(1, 0.5);
  EXPECT_NEAR(hand->imgHand->GetTransform().LocalScale().x, 1.0f, 1e-3);
  EXPECT_NEAR(hand->imgHandScale->GetTransform().LocalScale().x, 1.0f, 1e-3) << "the ripple waits";
  Frames(1, 0.5);
  EXPECT_NEAR(hand->imgHand->GetTransform().LocalScale().x, 1.25f, 1e-3);
  EXPECT_NEAR(hand->imgHandScale->GetTransform().LocalScale().x, 2.0f, 1e-3);
  EXPECT_NEAR(hand->imgHandScale->GetColor().a, 0.0f, 1e-3);
  // The sequence has ended exactly at 1 s, and the restart comes with the following frame, which
  // is why a further short step is needed.
  EXPECT_FALSE(hand->seq.IsActive());
  Frames(1, 0.01);
  EXPECT_TRUE(hand->seq.IsActive()) << "started again";
  EXPECT_LT(hand->imgHandScale->GetTransform().LocalScale().x, 1.1f);
}

TEST_F(UIBeginnerGuideWindowTest, TheRingAppearsOnceThenBreathesUntilPlayedAgain) {
  tv::UIBeginnerGuideWindow* overlay = ShowStep(Step(kGo, 1));
  ASSERT_NE(overlay, nullptr);
  tv::UITargetAni& ring = *overlay->targetAni;
  // Showing a step leaves the ring hidden, so it is switched on by hand before it is played
  // directly.
  ring.GetObject().SetActive(true);
  const engine::Vector3 at = overlay->transHandAni->Position();
  ring.PlayAni(at);
  EXPECT_EQ(ring.m_aniState, tv::UITargetAni::Appearing);
  EXPECT_TRUE(Shown(ring.imgTargetScale.Get()));
  EXPECT_NEAR(ring.imgTargetScale->GetTransform().LocalScale().x, 3.0f, 1e-4);
  EXPECT_NEAR(ring.imgTarget->GetTransform().LocalScale().x, 2.0f, 1e-4);
  EXPECT_NEAR(ring.imgTarget->GetColor().a, 0.0f, 1e-4);
  ring.PlayAni(at + engine::Vector3{50, 50, 0});
  ExpectAt(ring.GetTransform().Position(), at.x, at.y);  // ignored while appearing

  // The inner ring needs 0.5 s and the outer one 0.7 s. The state changes to Pulsing when the
  // slower of the two has arrived.
  Frames(1, 0.5);
  EXPECT_NEAR(ring.imgTarget->GetTransform().LocalScale().x, 1.0f, 1e-3);
  EXPECT_NEAR(ring.imgTarget->GetColor().a, 1.0f, 1e-3);
  EXPECT_EQ(ring.m_aniState, tv::UITargetAni::Appearing) << "the outer ring is still coming";
  Frames(1, 0.2);
  EXPECT_EQ(ring.m_aniState, tv::UITargetAni::Pulsing);
  EXPECT_NEAR(ring.imgTargetScale->GetTransform().LocalScale().x, 1.0f, 1e-3);
  Frames(1, 0.01);  // the breathing starts
  EXPECT_FALSE(Shown(ring.imgTargetScale.Get()));
  // A breath takes 2 s: one second out to scale 1.2 and alpha 0.5, one second back. The looser
  // tolerance absorbs the 0.01 s already spent.
  Frames(1, 1.0);
  EXPECT_NEAR(ring.imgTarget->GetTransform().LocalScale().x, 1.2f, 1e-2);
  EXPECT_NEAR(ring.imgTarget->GetColor().a, 0.5f, 1e-2);
  Frames(1, 1.0);
  EXPECT_NEAR(ring.imgTarget->GetTransform().LocalScale().x, 1.0f, 1e-2);
  // This second runs past the end of the first breath, so a sequence that is still active must be
  // repeating.
  Frames(2, 0.5);
  EXPECT_TRUE(ring.seq.IsActive()) << "breathing on";

  // The same call that was ignored while appearing is accepted while pulsing: the ring moves and
  // the outer ring comes back.
  ring.PlayAni(at + engine::Vector3{50, 50, 0});
  EXPECT_EQ(ring.m_aniState, tv::UITargetAni::Appearing);
  ExpectAt(ring.GetTransform().Position(), at.x + 50, at.y + 50);
  EXPECT_TRUE(Shown(ring.imgTargetScale.Get()));
}

}  // namespace
}  // namespace guide_test
