// The game's timelines, stepped in 0.05 s frames: each boundary must land on the frame the times name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TweenFixture.h"

namespace tween_test {
namespace {

using namespace engine;
using ::testing::ElementsAre;

using TimelineTest = TweenFixture;

// Growing and moving share the first 0.2 s, which is frame 4, and settling takes 0.1 s more, which
// is frame 6. The callbacks carry their frame number, so a boundary that slips by one frame shows
// up.
TEST_F(TimelineTest, ScaleOpeningGrowsWithAJoinedMoveThenSoundsThenSettles) {
  const Vector3 src{1, 1, 1};
  const Vector3 endPosition{3, 4, 0};
  transform_.SetLocalScale(Vector3::Zero());
  float scaleAtSound = 0.0f;
  Sequence open = tweens().NewSequence();
  open.Append(TransformTween::Scale(transform_, src * 1.1f, 0.2f))
      .Join(TransformTween::Move(transform_, endPosition, 0.2f))
      .AppendCall([&] {
        // Sampled inside the callback to prove that the grow step has written its final 1.1 before
        // the callback after it runs.
        scaleAtSound = transform_.LocalScale().x;
        events_.push_back("sound@" + std::to_string(runtime().FrameCount()));
      })
      .Append(TransformTween::Scale(transform_, src, 0.1f))
      .AppendCall(NoteAt("shown"))
      .OnComplete(NoteAt("complete"))
      .OnKill(NoteAt("kill"));
  // The joined move runs beside the scale and adds no time: 0.2 + 0.1.
  EXPECT_NEAR(open.Duration(), 0.3, 1e-6);

  Frames(3, kFrame);
  EXPECT_TRUE(events_.empty());
  runtime().Step(kFrame);
  EXPECT_THAT(events_, ElementsAre("sound@4"));
  EXPECT_FLOAT_EQ(scaleAtSound, 1.1f);
  EXPECT_EQ(transform_.Position(), endPosition);
  runtime().Step(kFrame);  // the settle starts from the grown scale: OutQuad at one half
  // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75, so the scale is 1.1 - 0.075 = 1.025. No ease was
  // set, so this also pins the default.
  EXPECT_NEAR(transform_.LocalScale().x, 1.1f - 0.1f * 0.75f, 1e-6f);
  runtime().Step(kFrame);
  // Within the closing frame the last step's callback comes first, then the sequence's own
  // complete and kill.
  EXPECT_THAT(events_, ElementsAre("sound@4", "shown@6", "complete@6", "kill@6"));
  EXPECT_EQ(transform_.LocalScale(), src);
}

// Four tracks overlap: move in over 0 to 0.2 s, fade in over 0 to 0.3 s, move on over 0.8 to 1.6 s
// and fade out over 1.0 to 1.8 s. Divided by 0.05 these give the frames checked below: 4, 6, 16 to
// 32 and 20 to 36.
TEST_F(TimelineTest, ToastMovesFadesHoldsAndFinishesAtItsTimes) {
  transform_.SetLocalPosition(Vector3{0, -400, 0});
  probe_->value = 0.0f;  // the canvas group's alpha
  auto fade = [&](float to, float seconds) {
    return Tween::To(
        *probe_, [](Probe& p) { return p.value; }, [](Probe& p, float v) { p.value = v; }, to, seconds);
  };
  int finished = 0;
  Sequence toast = tweens().NewSequence();
  toast.Append(TransformTween::LocalMoveY(transform_, 100.0f, 0.2f))
      .Join(fade(1.0f, 0.3f))
      .Insert(0.8f, TransformTween::LocalMoveY(transform_, 300.0f, 0.8f))
      .Insert(1.0f, fade(0.0f, 0.8f))
      .AppendCall([&] { ++finished; });
  // The length is set by the step that ends last, the fade out at 1.0 + 0.8, and the appended
  // callback sits there.
  EXPECT_NEAR(toast.Duration(), 1.8, 1e-6);

  std::vector<float> y;
  std::vector<float> alpha;
  std::vector<int> finishedAt;
  // Forty frames make 2 s, four frames past the end, to show that the values hold and the callback
  // doesn't repeat.
  for (int frame = 1; frame <= 40; ++frame) {
    runtime().Step(kFrame);
    y.push_back(transform_.LocalPosition().y);
    alpha.push_back(probe_->value);
    finishedAt.push_back(finished);
  }
  // Frames count from 1 and the vectors from 0.
  auto at = [](const std::vector<float>& v, int frame) { return v[frame - 1]; };
  EXPECT_GT(at(y, 3), at(y, 1));
  EXPECT_LT(at(y, 3), 100.0f);
  // Frame 16 is exactly 0.8 s, where the second move starts with no progress, so y is still 100
  // there.
  for (int frame = 4; frame <= 16; ++frame) EXPECT_EQ(at(y, frame), 100.0f) << frame;
  EXPECT_GT(at(y, 17), 100.0f);
  EXPECT_LT(at(y, 31), 300.0f);
  for (int frame = 32; frame <= 40; ++frame) EXPECT_EQ(at(y, frame), 300.0f) << frame;
  EXPECT_LT(at(alpha, 5), 1.0f);
  for (int frame = 6; frame <= 20; ++frame) EXPECT_EQ(at(alpha, frame), 1.0f) << frame;
  EXPECT_LT(at(alpha, 21), 1.0f);
  EXPECT_GT(at(alpha, 35), 0.0f);
  EXPECT_EQ(at(alpha, 36), 0.0f);
  // Plain indexes here: 34 is frame 35 and 35 is frame 36, which is 1.8 s.
  EXPECT_EQ(finishedAt[34], 0);
  EXPECT_EQ(finishedAt[35], 1);
  EXPECT_EQ(finishedAt[39], 1);
  EXPECT_FALSE(toast.IsActive());
}

// The map's arrival: a callback starts the boat's separate 1.2 s glide, the sequence fades the boat in
// over 0.4 s, waits 0.8 s and calls back at 1.2 s.
class ArrivalTest : public TimelineTest {
 protected:
  // Starts a run and returns the sequence's handle. The glide is not part of that sequence, so
  // killing the handle leaves the glide running.
  Sequence Build() {
    Sequence arrive = tweens().NewSequence();
    arrive
        .AppendCall([this] {
          // The start is placed before the glide is made, so the glide sets out from x = -4.
          transform_.SetPosition(Vector3{-4, 2, 0});
          TransformTween::Move(transform_, target_, 1.2f).SetEase(Ease::OutCubic).OnComplete([this] {
            events_.push_back("glide done@" + std::to_string(runtime().FrameCount()));
          });
          events_.push_back("glide");
        })
        .Append(tweens().Value(0.0f, 1.0f, 0.4f, [this](float a) { alpha_ = a; }).SetEase(Ease::InCubic))
        .AppendWait(0.8f)
        .AppendCall([this] { events_.push_back("arrived@" + std::to_string(runtime().FrameCount())); });
    return arrive;
  }
  const Vector3 target_{4, 2, 0};
  float alpha_ = 0.0f;
};

TEST_F(ArrivalTest, CallsBackAtOnePointTwoSecondsAsTheGlideEnds) {
  Build();
  // Seven frames are 0.35 s, just short of the fade's 0.4 s; the eighth completes it.
  Frames(7, kFrame);
  EXPECT_LT(alpha_, 1.0f);
  runtime().Step(kFrame);
  EXPECT_EQ(alpha_, 1.0f);
  // That makes 23 frames or 1.15 s, one frame before the end.
  Frames(15, kFrame);
  EXPECT_THAT(events_, ElementsAre("glide"));
  runtime().Step(kFrame);
  // Both end in frame 24; the sequence was made first, so its callback runs first.
  EXPECT_THAT(events_, ElementsAre("glide", "arrived@24", "glide done@24"));
  EXPECT_EQ(transform_.Position(), target_);
}

TEST_F(ArrivalTest, OneLongFrameEndsInTheStateOfManyShortOnes) {
  Build();
  // The glide is created during this very step and must still be given the full 1.2 s, since its
  // callback sits at time 0.
  runtime().Step(1.2);
  EXPECT_THAT(events_, ElementsAre("glide", "arrived@1", "glide done@1"));
  EXPECT_EQ(transform_.Position(), target_);
  EXPECT_EQ(alpha_, 1.0f);
}

TEST_F(ArrivalTest, PartWayALongFrameMatchesShortFramesToo) {
  // Runs the arrival afresh and returns a copy of the state. Two kills are needed: one for the
  // sequence and one for the glide bound to the transform, which would otherwise move it during
  // the next run.
  auto runFor = [&](int frames, double seconds) {
    events_.clear();
    alpha_ = 0.0f;
    Sequence arrive = Build();
    Frames(frames, seconds);
    const auto state = std::pair{transform_.Position(), alpha_};
    arrive.Kill();
    tweens().KillFor(transform_);
    return state;
  };
  const auto longFrame = runFor(1, 0.7);
  const auto shortFrames = runFor(14, kFrame);
  EXPECT_NEAR(longFrame.first.x, shortFrames.first.x, 1e-5f);
  EXPECT_EQ(longFrame.first.y, shortFrames.first.y);
  // At 0.7 s the 0.4 s fade is long over, so alpha is exactly 1 both ways, while the glide is
  // still under way.
  EXPECT_EQ(longFrame.second, 1.0f);
  EXPECT_EQ(shortFrames.second, 1.0f);
  EXPECT_GT(longFrame.first.x, 0.0f);
  EXPECT_LT(longFrame.first.x, target_.x);
}

TEST_F(TimelineTest, TenthOfASecondFramesReachAStepAtPointThreeOnTheThirdFrame) {
  Sequence s = tweens().NewSequence();
  // The float 0.1 is slightly more than the double 0.1 used for the frames, so three waits add up
  // to a little over three frames. The callback must still land on the third.
  s.AppendWait(0.1f).AppendWait(0.1f).AppendWait(0.1f).AppendCall(NoteAt("0.3"));
  ValueTo(1.0f, 0.3f).OnComplete(NoteAt("tween"));
  Frames(3, 0.1);
  EXPECT_THAT(events_, ElementsAre("0.3@3", "tween@3"));
}

TEST_F(TimelineTest, LongSequencesDoNotDrift) {
  // 600 steps of 1/60 s, stepped in 1/60 s frames: the last callback comes on frame 600, not 599 or 601.
  Sequence s = tweens().NewSequence();
  // The setter does nothing; the steps are there for their lengths. The float 1/60 differs
  // slightly from the double one, and the difference adds up over 600 steps.
  for (int i = 0; i < 600; ++i) s.Append(tweens().Value(0.0f, 1.0f, 1.0f / 60.0f, [](float) {}));
  s.AppendCall(NoteAt("end"));
  Frames(599, 1.0 / 60.0);
  EXPECT_TRUE(events_.empty());
  runtime().Step(1.0 / 60.0);
  EXPECT_THAT(events_, ElementsAre("end@600"));
}

}  // namespace
}  // namespace tween_test
