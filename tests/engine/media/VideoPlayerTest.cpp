/*
 * Tests a video player's clock, loop points and clip handling with a clip of 0.5 s. Time advances
 * through frames of 0.1 s or one long Step, and a handler added in the fixture counts the loop
 * points.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/media/VideoPlayer.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class VideoPlayerTest : public testing_support::EngineTest {
 protected:
  VideoPlayerTest() {
    player_ = runtime().CreateObject("video")->AddComponent<VideoPlayer>();
    player_->SetClip(std::make_shared<VideoClip>("intro", 0.5, 1280, 720));
    player_->OnLoopPointReached().Add([this](VideoPlayer&) { ++loopPoints_; });
  }
  // Owned by the object it was added to, so it dangles once that object is destroyed.
  VideoPlayer* player_;
  int loopPoints_ = 0;
};

TEST_F(VideoPlayerTest, PlaysInUnscaledTimeAndStopsAtTheEnd) {
  runtime().SetTimeScale(0);
  player_->Play();
  Frames(3);
  EXPECT_NEAR(player_->Time(), 0.3, 1e-6);
  player_->Pause();
  Frames(3);
  EXPECT_FALSE(player_->IsPlaying());
  // After a pause Play goes on from 0.3 s, so two more frames reach the end; after the end it
  // starts from 0.
  player_->Play();
  Frames(2);
  EXPECT_EQ(loopPoints_, 1);
  EXPECT_FALSE(player_->IsPlaying());
  EXPECT_EQ(player_->Time(), 0.5);
  player_->Play();  // from the start again
  EXPECT_EQ(player_->Time(), 0.0);
  player_->Stop();
  EXPECT_EQ(player_->Time(), 0.0);
  EXPECT_FALSE(player_->IsPlaying());
}

TEST_F(VideoPlayerTest, LoopingRestartsAtEveryLoopPoint) {
  player_->SetLooping(true);
  player_->Play();
  // 1.2 s in a clip of 0.5 s passes the points at 0.5 and 1.0 and leaves 0.2.
  runtime().Step(1.2);  // two loop points in one frame
  EXPECT_EQ(loopPoints_, 2);
  EXPECT_TRUE(player_->IsPlaying());
  EXPECT_NEAR(player_->Time(), 0.2, 1e-6);
}

TEST_F(VideoPlayerTest, ClearOrNoClipPlaysNothing) {
  player_->Play();
  player_->Clear();
  EXPECT_FALSE(player_->IsPlaying());
  EXPECT_EQ(player_->Length(), 0.0);
  player_->Play();
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Video player of 'video': no clip to play"));
  // A full second, twice the old clip's length, so a clip still running would have reached its
  // loop point.
  Frames(10);
  EXPECT_EQ(loopPoints_, 0);
}

TEST_F(VideoPlayerTest, AHandlerMayDestroyThePlayer) {
  player_->SetLooping(true);
  player_->OnLoopPointReached().Add([this](VideoPlayer& p) { runtime().DestroyNow(&p.GetObject()); });
  player_->Play();
  // Two seconds hold several loop points, but the second handler destroys the player at the first,
  // so the player must not go on looping after its handlers return.
  runtime().Step(2);
  EXPECT_EQ(loopPoints_, 1);
}

}  // namespace
}  // namespace engine
