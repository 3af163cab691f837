#pragma once
// A video player stand-in: a clip (an asset with a length) played, paused and stopped in unscaled time,
// advanced in the animation phase while the component is enabled and its object active. At the clip's
// end the loop-point signal fires; a looping player then goes on from the start (once per pass), any
// other stops at the end. Nothing is shown.
#include <memory>

#include "engine/anim/AnimationDriver.h"
#include "engine/assets/VideoClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

namespace engine {

class VideoPlayer : public Behaviour, public Animated {
 public:
  const std::shared_ptr<VideoClip>& Clip() const { return clip_; }
  // A new clip stops the old one and starts at 0.
  void SetClip(std::shared_ptr<VideoClip> clip);
  // Drops the clip (stopping it).
  void Clear() { SetClip(nullptr); }

  // Plays from where it stands (from the start after Stop or the end). Without a clip: a warning.
  void Play();
  void Pause();
  // Back to the start, not playing.
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsLooping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  double Time() const { return time_; }
  // The clip's length (negative and NaN count as 0); 0 without a clip.
  double Length() const;

  Signal<VideoPlayer&>& OnLoopPointReached() { return loopPointReached_; }

  void AdvanceAnimation(const FrameTimes& times) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<VideoClip> clip_;
  bool playing_ = false;
  bool looping_ = false;
  double time_ = 0;
  Signal<VideoPlayer&> loopPointReached_;
};

}  // namespace engine
