/*
 * Runs timed presets side by side and signals when each one reaches its length. Play adds a run
 * holding a preset index, a speed and a fresh id; AdvanceAnimation moves the runs, collects the
 * ids of those that are done, then removes and signals them one at a time. Runs refer to presets
 * by index, so the preset list may only grow while runs exist.
 */
#include "engine/anim/TextAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Absorbs rounding in the summed time: ten steps of 0.1 add up to slightly less than 1, and
// without it a preset of length 1 would need an eleventh update.
constexpr double kAllowance = 1e-6;
}

// A duration that is not finite and above 0 is stored as 0, so such a preset ends at the first
// update after it is played.
void TextAnimation::AddPreset(std::string name, double duration) {
  presets_.push_back({std::move(name), std::isfinite(duration) && duration > 0 ? duration : 0.0});
}

// Runs are stopped first because their indices point into the old list and AdvanceAnimation uses
// them unchecked. A null set leaves no presets.
void TextAnimation::SetPresetSet(std::shared_ptr<ClipSet> presets) {
  StopAll();
  presetSet_ = std::move(presets);
  presets_ = presetSet_ ? presetSet_->Clips() : std::vector<TextAnimationPreset>{};
}

// A restarted preset gets a new id and moves to the back of the order; its earlier run goes
// without the end signal.
bool TextAnimation::Play(int32_t index, float speed) {
  if (index < 0 || static_cast<size_t>(index) >= presets_.size()) {
    Log::Warning("Text animation of '" + GetObject().Name() + "': no preset " + std::to_string(index));
    return false;
  }
  if (!(speed > 0) || !std::isfinite(speed)) {
    Log::Warning("Text animation of '" + GetObject().Name() + "': speed " + std::to_string(speed) +
                 " is not above 0; playing at 1");
    speed = 1;
  }
  std::erase_if(runs_, [index](const Run& run) { return run.preset == index; });
  runs_.push_back({index, speed, 0.0, nextRunId_++});
  return true;
}

// When presets share a name, the first one added is played.
bool TextAnimation::Play(std::string_view name, float speed) {
  for (size_t i = 0; i < presets_.size(); ++i)
    if (presets_[i].name == name) return Play(static_cast<int32_t>(i), speed);
  Log::Warning("Text animation of '" + GetObject().Name() + "': no preset named '" + std::string(name) + "'");
  return false;
}

void TextAnimation::StopAll() {
  runs_.clear();
}

bool TextAnimation::IsPlaying(int32_t index) const {
  return std::any_of(runs_.begin(), runs_.end(), [index](const Run& run) { return run.preset == index; });
}

void TextAnimation::AdvanceAnimation(const FrameTimes& times) {
  std::vector<uint64_t> ended;
  for (auto& run : runs_) {
    run.time += times.scaled * run.speed;
    if (run.time + kAllowance >= presets_[static_cast<size_t>(run.preset)].length) ended.push_back(run.id);
  }
  // Handlers may start or stop runs, or destroy this component: each ended run is looked up again.
  const Ref<TextAnimation> self(this);
  for (uint64_t id : ended) {
    if (!self) return;
    auto found = std::find_if(runs_.begin(), runs_.end(), [id](const Run& run) { return run.id == id; });
    if (found == runs_.end()) continue;
    // The index is copied because erasing invalidates found. The run is gone before the signal
    // fires, so a handler sees it as stopped and can play the preset again.
    const int32_t preset = found->preset;
    runs_.erase(found);
    end_.Invoke(preset);
  }
}

void TextAnimation::Awake() {
  GetRuntime().Service<AnimationDriver>().Add(*this, *this);
}

void TextAnimation::OnDestroy() {
  if (auto* driver = GetRuntime().FindService<AnimationDriver>()) driver->Remove(*this);
}

}  // namespace engine
