/*
 * Tests the audio manager as a bookkeeper of sounds: what it records, what it counts as playing
 * and for how long. The fixture points the asset store at a test folder and loads the cue table
 * from there, and the tests then issue play, stop, volume and disable calls. Time moves only
 * through Frames, in steps of 0.1 s, so ends and fades fall on known frames. Records() keeps the
 * calls, while IsPlaying tells what came of them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/media/AudioManager.h"
#include "engine/media/RegisterMediaTypes.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Call = AudioCall;

class AudioManagerTest : public testing_support::EngineTest {
 protected:
  AudioManagerTest() {
    RegisterMediaTypes();
    const char* root = std::getenv("TV_SOURCE_DIR");
    // The root must be set before LoadCues, which reads the table through the store. Without the
    // environment variable the path is relative to the working directory.
    runtime().Service<AssetStore>().SetRoot((root ? std::string(root) : std::string(".")) +
                                            "/tests/fixtures/motion");
    audio_ = &runtime().Service<AudioManager>();
    // EXPECT rather than ASSERT, as ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(audio_->LoadCues());
  }
  // Owned by the runtime as a service; the fixture only borrows it.
  AudioManager* audio_;
};

TEST_F(AudioManagerTest, ReadsTheCueTableAndPlaysEachCueForItsLengthInUnscaledTime) {
  EXPECT_EQ(audio_->CueLength("ui_box_gold"), 1.5);
  runtime().SetTimeScale(0);  // paused game: sounds still run out
  audio_->PlaySound("ui_box_gold");
  audio_->PlayMusic("bgm_navigation");
  // 14 frames make 1.4 s of the cue's 1.5 s; the fifteenth ends it.
  Frames(14);
  EXPECT_TRUE(audio_->IsPlaying("ui_box_gold"));
  Frames(1);
  EXPECT_FALSE(audio_->IsPlaying("ui_box_gold"));
  Frames(1000);
  EXPECT_TRUE(audio_->IsPlaying("bgm_navigation"));  // a loop plays until stopped
}

TEST_F(AudioManagerTest, RecordsEveryCallInOrder) {
  audio_->SetGlobalVolume(0.4f);
  audio_->SetCategoryVolume("music", 0.7f);
  audio_->PlayMusic("bgm_battle", 0.8f, 0.5);
  audio_->PlaySound("ui_common_button");
  audio_->StopCategory("music", 1.0);
  audio_->DisableAll();
  audio_->PlaySound("ui_common_button");
  audio_->EnableAll();
  audio_->StopSound("ui_common_button");
  audio_->StopAll();
  // The flag tells whether audio was disabled when the call came in, before the call took effect:
  // DisableAll itself has false, the sound after it and EnableAll have true. A call made while
  // disabled is still recorded. The last number is the fade time in seconds.
  EXPECT_EQ(audio_->Records(), (std::vector<AudioRecord>{
                                   {Call::SetGlobalVolume, "", "", 0.4f, false, 0},
                                   {Call::SetCategoryVolume, "", "music", 0.7f, false, 0},
                                   {Call::PlayMusic, "bgm_battle", "music", 0.8f, false, 0.5},
                                   {Call::PlaySound, "ui_common_button", "sound", 1, false, 0},
                                   {Call::StopCategory, "", "music", 1, false, 1.0},
                                   {Call::DisableAll, "", "", 1, false, 0},
                                   {Call::PlaySound, "ui_common_button", "sound", 1, true, 0},
                                   {Call::EnableAll, "", "", 1, true, 0},
                                   {Call::StopSound, "ui_common_button", "sound", 1, false, 0},
                                   {Call::StopAll, "", "", 1, false, 0},
                               }));
  EXPECT_EQ(audio_->GlobalVolume(), 0.4f);
  EXPECT_EQ(audio_->CategoryVolume("music"), 0.7f);
  EXPECT_EQ(audio_->CategoryVolume("sound"), 1.0f);
}

TEST_F(AudioManagerTest, MusicReplacesMusicAndCategoriesStopWithOrWithoutFade) {
  audio_->PlayMusic("bgm_navigation");
  // Only one piece of music plays at a time, so starting the second ends the first.
  audio_->PlayMusic("bgm_battle");
  EXPECT_FALSE(audio_->IsPlaying("bgm_navigation"));
  audio_->PlayMusic("bgm_battle", 1, 0, false);  // not from the start: it goes on
  EXPECT_TRUE(audio_->IsPlaying("bgm_battle"));
  audio_->PlaySound("ui_box_gold");
  audio_->StopCategory("music", 0.5);
  // A fade of 0.5 s lasts five frames, and the music counts as playing until the last of them.
  Frames(4);
  EXPECT_TRUE(audio_->IsPlaying("bgm_battle"));  // fading out
  Frames(1);
  EXPECT_FALSE(audio_->IsPlaying("bgm_battle"));
  EXPECT_TRUE(audio_->IsPlaying("ui_box_gold"));  // another category
  // Without a fade the stop takes effect at once. The sound had run only 0.5 s of its 1.5 s, so it
  // did not end by itself.
  audio_->StopCategory("sound");
  EXPECT_FALSE(audio_->IsPlaying("ui_box_gold"));
}

TEST_F(AudioManagerTest, DisabledAudioStopsEverythingAndStartsNothingUntilEnabled) {
  audio_->PlayMusic("bgm_navigation");
  audio_->DisableAll();
  EXPECT_TRUE(audio_->IsDisabled());
  EXPECT_FALSE(audio_->IsPlaying("bgm_navigation"));
  // A play call while disabled starts nothing, so the music has to be asked for again after
  // EnableAll.
  audio_->PlayMusic("bgm_navigation");
  EXPECT_FALSE(audio_->IsPlaying("bgm_navigation"));
  audio_->EnableAll();
  audio_->PlayMusic("bgm_navigation");
  EXPECT_TRUE(audio_->IsPlaying("bgm_navigation"));
}

TEST_F(AudioManagerTest, UnknownCuesAreRecordedWarnedOnceAndNeverPlay) {
  audio_->PlaySound("ui_missing");
  audio_->PlaySound("ui_missing");
  audio_->PlayMusic("bgm_missing");
  EXPECT_FALSE(audio_->IsPlaying("ui_missing"));
  EXPECT_EQ(audio_->CueLength("ui_missing"), 0.0);
  EXPECT_EQ(audio_->Records().size(), 3u);
  EXPECT_EQ(audio_->Records()[2].category, "music");
  // Three calls but two names: the warning comes once for each unknown name, not for each call.
  EXPECT_EQ(log().Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Audio: no cue named 'ui_missing'"));
}

TEST_F(AudioManagerTest, VolumesAndTimesAreClamped) {
  audio_->SetGlobalVolume(3);
  EXPECT_EQ(audio_->GlobalVolume(), 1.0f);
  // NaN compares false with everything, so an ordinary clamp to 0..1 would let it through; it has
  // to end up as silence.
  audio_->SetGlobalVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(audio_->GlobalVolume(), 0.0f);
  audio_->SetCategoryVolume("music", -1);
  EXPECT_EQ(audio_->CategoryVolume("music"), 0.0f);
  audio_->PlayMusic("bgm_battle", 2, -4);
  // The record holds the clamped values, volume 2 as 1 and a fade of -4 as 0, not what the caller
  // passed.
  EXPECT_EQ(audio_->Records().back().volume, 1.0f);
  EXPECT_EQ(audio_->Records().back().seconds, 0.0);
}

TEST_F(AudioManagerTest, AMissingOrBrokenCueTableKeepsTheOneThereWas) {
  // A failed load returns false and leaves the loaded cues in place, so the known length is still
  // found.
  EXPECT_FALSE(audio_->LoadCues("Audio/none"));
  EXPECT_EQ(audio_->CueLength("ui_box_gold"), 1.5);
  // The entry without a name is dropped, the two named "a" leave one cue, and the negative length
  // reads as 0.
  auto broken = AudioCueTable::Parse(
      R"({"cues": [{"length": 1}, {"name": "a", "length": -1}, {"name": "a"}]})", "broken");
  ASSERT_EQ(broken->Cues().size(), 1u);
  EXPECT_EQ(broken->Cues()[0].length, 0.0);
  // Text that does not parse gives an empty table rather than a null pointer.
  EXPECT_EQ(AudioCueTable::Parse("{", "worse")->Cues().size(), 0u);
}

}  // namespace
}  // namespace engine
