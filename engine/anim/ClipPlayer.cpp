/*
 * Tracks which named clip is running and for how long. playing_ is an index into clips_, or -1
 * when idle, so whatever replaces the list must stop playback first. Awake joins the
 * AnimationDriver and OnDestroy leaves it.
 */
#include "engine/anim/ClipPlayer.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Absorbs rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999, which
// would otherwise miss a length of 1 and end a frame late.
constexpr double kAllowance = 1e-6;
}

void ClipPlayer::AddClip(std::string name, double length) {
  const double clean = std::isfinite(length) && length > 0 ? length : 0.0;
  for (auto& clip : clips_) {
    if (clip.name == name) {
      clip.length = clean;
      return;
    }
  }
  clips_.push_back({std::move(name), clean});
}

void ClipPlayer::SetClipSet(std::shared_ptr<ClipSet> clips) {
  Stop();
  clipSet_ = std::move(clips);
  clips_ = clipSet_ ? clipSet_->Clips() : std::vector<NamedClip>{};
}

bool ClipPlayer::Play(std::string_view name) {
  for (size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name == name) {
      playing_ = static_cast<int>(i);
      time_ = 0;
      return true;
    }
  }
  Log::Warning("Clip player of '" + GetObject().Name() + "': no clip named '" + std::string(name) + "'");
  return false;
}

void ClipPlayer::Stop() {
  playing_ = -1;
  time_ = 0;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name;
}

std::string ClipPlayer::CurrentClip() const {
  return playing_ >= 0 ? clips_[static_cast<size_t>(playing_)].name : std::string();
}

void ClipPlayer::AdvanceAnimation(const FrameTimes& times) {
  if (playing_ < 0) return;
  const NamedClip& clip = clips_[static_cast<size_t>(playing_)];
  time_ += times.scaled;
  if (time_ + kAllowance < clip.length) return;
  // The name is copied and the state settled before the signal, since a handler may call Play, or
  // SetClipSet, which would leave the clip reference dangling.
  const std::string ended = clip.name;
  time_ = clip.length;
  playing_ = -1;
  end_.Invoke(ended);
}

void ClipPlayer::Awake() {
  GetRuntime().Service<AnimationDriver>().Add(*this, *this);
}

void ClipPlayer::OnDestroy() {
  if (auto* driver = GetRuntime().FindService<AnimationDriver>()) driver->Remove(*this);
}

}  // namespace engine
