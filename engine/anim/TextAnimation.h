#pragma once
// A text-animation stand-in: presets by index and name with durations, any number running at once at
// their own speed, advanced in scaled time in the animation phase. A run that reaches its duration /
// speed stops and the end signal fires with the preset's index; runs ending in the same update end in
// the order they were started. Playing a running preset starts it again.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/ClipSet.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

namespace engine {

// A preset's length is its duration at speed 1.
using TextAnimationPreset = NamedClip;

class TextAnimation : public Behaviour, public Animated {
 public:
  void AddPreset(std::string name, double duration);
  // Replaces every preset by the set's clips, in order (the template form); stops every run.
  void SetPresetSet(std::shared_ptr<ClipSet> presets);
  const std::shared_ptr<ClipSet>& GetPresetSet() const { return presetSet_; }
  const std::vector<TextAnimationPreset>& Presets() const { return presets_; }

  // An unknown preset: false and an engine warning. A speed that is not above 0 (or NaN) plays at 1,
  // with a warning.
  bool Play(int32_t index, float speed = 1);
  bool Play(std::string_view name, float speed = 1);
  // Stops every run without the end signal.
  void StopAll();
  bool IsPlaying() const { return !runs_.empty(); }
  bool IsPlaying(int32_t index) const;

  Signal<int32_t>& OnEnd() { return end_; }

  void AdvanceAnimation(const FrameTimes& times) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Run {
    int32_t preset;
    double speed;
    double time;
    uint64_t id;
  };

  std::shared_ptr<ClipSet> presetSet_;
  std::vector<TextAnimationPreset> presets_;
  std::vector<Run> runs_;
  uint64_t nextRunId_ = 1;
  Signal<int32_t> end_;
};

}  // namespace engine
