/*
 * Simulates playback by storing, for each started cue, the unscaled time at which it ends. Nothing
 * ticks: whether a cue plays is found by comparing that end with the clock, and ended voices are
 * dropped by later calls. The play and stop methods record the call before touching the voices, so
 * a call that starts nothing still shows up. Volumes are kept and recorded but do not affect the
 * voices.
 */
#include "engine/media/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr std::string_view kMusicCategory = "music";
// A cue counts as over within a microsecond of its end, as the core's waits do.
constexpr double kAllowance = 1e-6;

float CleanVolume(float volume) {
  return std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
}

// Negative, NaN and infinite times become 0, so they cannot upset the end times computed from
// them.
double CleanSeconds(double seconds) {
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

}  // namespace

AudioManager::AudioManager(Runtime& runtime) : runtime_(runtime) {}

bool AudioManager::LoadCues(std::string_view key) {
  auto handle = runtime_.Service<AssetStore>().Load<AudioCueTable>(key);
  std::shared_ptr<AudioCueTable> table = handle.Result();
  if (!table) return false;
  // Replaced only after a successful load. Voices already playing hold their own copies of cue,
  // category and end, so they go on unchanged.
  cues_ = std::move(table);
  return true;
}

double AudioManager::Now() const {
  return runtime_.UnscaledTime();
}

const AudioCue* AudioManager::Cue(std::string_view name) {
  const AudioCue* cue = cues_ ? cues_->Find(name) : nullptr;
  // The insert succeeds only for a new name, which limits the warning to one per name, even after
  // a table change. CategoryOf and CueLength search the table directly and so do not warn.
  if (!cue && warnedCues_.insert(std::string(name)).second)
    Log::Warning("Audio: no cue named '" + std::string(name) + "'");
  return cue;
}

std::string AudioManager::CategoryOf(std::string_view cue, std::string_view fallback) const {
  const AudioCue* found = cues_ ? cues_->Find(cue) : nullptr;
  return std::string(found ? std::string_view(found->category) : fallback);
}

double AudioManager::CueLength(std::string_view cue) const {
  const AudioCue* found = cues_ ? cues_->Find(cue) : nullptr;
  return found ? found->length : 0.0;
}

void AudioManager::Record(AudioCall call, std::string_view cue, std::string_view category, float volume,
                          double seconds) {
  // The muted flag is the state before the call takes effect: DisableAll on an enabled manager
  // records false, and the EnableAll after it records true.
  records_.push_back({call, std::string(cue), std::string(category), volume, disabled_, seconds});
}

void AudioManager::Start(std::string_view name, double delay) {
  const AudioCue* cue = Cue(name);
  const double now = Now();
  // Ended voices are cleared even when the new cue cannot start, which keeps the list from growing
  // with finished cues.
  std::erase_if(voices_, [now](const Voice& v) { return v.end <= now + kAllowance; });
  if (disabled_ || !cue) return;
  // At time 10 a 96 s cue with a 2 s delay ends at 108.
  const double end = cue->loop ? std::numeric_limits<double>::infinity() : now + delay + cue->length;
  voices_.push_back({cue->name, cue->category, end});
}

void AudioManager::PlaySound(std::string_view cue) {
  Record(AudioCall::PlaySound, cue, CategoryOf(cue, "sound"));
  Start(cue, 0);
}

void AudioManager::StopSound(std::string_view cue) {
  Record(AudioCall::StopSound, cue, CategoryOf(cue, "sound"));
  std::erase_if(voices_, [cue](const Voice& v) { return v.cue == cue; });
}

void AudioManager::PlayMusic(std::string_view cue, float volume, double delaySeconds, bool fromStart) {
  const std::string category = CategoryOf(cue, kMusicCategory);
  const double delay = CleanSeconds(delaySeconds);
  Record(AudioCall::PlayMusic, cue, category, CleanVolume(volume), delay);
  // Must come before the category is cleared below, or the music would be removed before the
  // check.
  if (!fromStart && IsPlaying(cue)) return;
  // An unknown cue falls back to "music", so it still stops the music playing there although
  // nothing replaces it.
  std::erase_if(voices_, [&category](const Voice& v) { return v.category == category; });
  Start(cue, delay);
}

void AudioManager::StopCategory(std::string_view category, double fadeSeconds) {
  const double fade = CleanSeconds(fadeSeconds);
  Record(AudioCall::StopCategory, {}, category, 1, fade);
  const double end = Now() + fade;
  for (auto& voice : voices_)
    if (voice.category == category) voice.end = std::min(voice.end, end);
  std::erase_if(voices_, [this](const Voice& v) { return v.end <= Now() + kAllowance; });
}

void AudioManager::SetCategoryVolume(std::string_view category, float volume) {
  const float clean = CleanVolume(volume);
  Record(AudioCall::SetCategoryVolume, {}, category, clean);
  categoryVolumes_[std::string(category)] = clean;
}

float AudioManager::CategoryVolume(std::string_view category) const {
  auto found = categoryVolumes_.find(std::string(category));
  return found == categoryVolumes_.end() ? 1.0f : found->second;
}

void AudioManager::SetGlobalVolume(float volume) {
  globalVolume_ = CleanVolume(volume);
  Record(AudioCall::SetGlobalVolume, {}, {}, globalVolume_);
}

void AudioManager::DisableAll() {
  Record(AudioCall::DisableAll, {}, {});
  disabled_ = true;
  voices_.clear();
}

void AudioManager::EnableAll() {
  Record(AudioCall::EnableAll, {}, {});
  disabled_ = false;
}

void AudioManager::StopAll() {
  Record(AudioCall::StopAll, {}, {});
  voices_.clear();
}

bool AudioManager::IsPlaying(std::string_view cue) const {
  const double now = Now();
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.cue == cue && v.end > now + kAllowance; });
}

}  // namespace engine
