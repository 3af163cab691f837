#pragma once
// A clip player stand-in: named clips with lengths, one playing at a time from its start, advanced in
// scaled time in the animation phase. When the playing clip reaches its length it stops and the end
// signal fires with its name (a handler may play again). A zero-length clip ends at its first update.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/ClipSet.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

namespace engine {

class ClipPlayer : public Behaviour, public Animated {
 public:
  // A clip of a name already present replaces its length.
  void AddClip(std::string name, double length);
  // Replaces every clip by the set's (the template form); stops what plays.
  void SetClipSet(std::shared_ptr<ClipSet> clips);
  const std::shared_ptr<ClipSet>& GetClipSet() const { return clipSet_; }
  const std::vector<NamedClip>& Clips() const { return clips_; }

  // From the start, replacing whatever plays. An unknown clip: false, an engine warning, no change.
  bool Play(std::string_view name);
  // Stops without the end signal.
  void Stop();
  bool IsPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  // Empty when nothing plays.
  std::string CurrentClip() const;
  double Time() const { return time_; }

  Signal<const std::string&>& OnEnd() { return end_; }

  void AdvanceAnimation(const FrameTimes& times) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<ClipSet> clipSet_;
  std::vector<NamedClip> clips_;
  int playing_ = -1;
  double time_ = 0;
  Signal<const std::string&> end_;
};

}  // namespace engine
