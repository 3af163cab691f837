#pragma once
// The audio manager stand-in, one per runtime (runtime.Service<AudioManager>()): plays named cues and
// music, stops them by name or category, keeps category and global volumes and a global switch, and
// records every call in order for tests. Nothing is heard.
//
// Cues come from a cue table asset (LoadCues; see AudioCueTable.h). A cue plays from the call (music
// after its delay) for its length, in unscaled time; a looping cue until it is stopped. IsPlaying counts
// a delayed music from the call on. A cue missing from the table is recorded, warned about once and
// plays for 0 s. One music plays at a time: new music stops the music of its category.
//
// Disabled (DisableAll) stops everything; later plays are recorded as muted and do not start until
// EnableAll. Volumes are clamped to [0, 1] (NaN counts as 0).
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/media/AudioCueTable.h"

namespace engine {

class Runtime;

enum class AudioCall {
  PlaySound,
  StopSound,
  PlayMusic,
  StopCategory,
  SetCategoryVolume,
  SetGlobalVolume,
  DisableAll,
  EnableAll,
  StopAll
};

struct AudioRecord {
  AudioCall call;
  std::string cue;       // the cue played or stopped, else empty
  std::string category;  // the cue's category, or the category named by the call
  float volume = 1;      // the call's volume (music, category, global), else 1
  bool muted = false;    // audio was disabled when the call came
  double seconds = 0;    // music delay or category fade
  bool operator==(const AudioRecord&) const = default;
};

class AudioManager {
 public:
  // The cue table the app loads at start.
  static constexpr std::string_view kDefaultCueKey = "Audio/cues";

  explicit AudioManager(Runtime& runtime);

  // Loads the cue table through the asset store; false (logged by the store) when it cannot be read,
  // keeping the table there was.
  bool LoadCues(std::string_view key = kDefaultCueKey);
  void SetCues(std::shared_ptr<const AudioCueTable> cues) { cues_ = std::move(cues); }

  void PlaySound(std::string_view cue);
  void StopSound(std::string_view cue);
  // fromStart false leaves the same music playing on where it is.
  void PlayMusic(std::string_view cue, float volume = 1, double delaySeconds = 0, bool fromStart = true);
  // With a fade the category's cues go on for the fade's seconds.
  void StopCategory(std::string_view category, double fadeSeconds = 0);
  void SetCategoryVolume(std::string_view category, float volume);
  float CategoryVolume(std::string_view category) const;
  void SetGlobalVolume(float volume);
  float GlobalVolume() const { return globalVolume_; }
  void DisableAll();
  void EnableAll();
  bool IsDisabled() const { return disabled_; }
  void StopAll();

  bool IsPlaying(std::string_view cue) const;
  // The cue's length from the table; 0 when unknown.
  double CueLength(std::string_view cue) const;

  const std::vector<AudioRecord>& Records() const { return records_; }
  void ClearRecords() { records_.clear(); }

 private:
  struct Voice {
    std::string cue;
    std::string category;
    double end;  // unscaled time; infinity while a loop plays
  };
  const AudioCue* Cue(std::string_view name);
  std::string CategoryOf(std::string_view cue, std::string_view fallback) const;
  void Start(std::string_view cue, double delay);
  void Record(AudioCall call, std::string_view cue, std::string_view category, float volume = 1,
              double seconds = 0);
  double Now() const;

  Runtime& runtime_;
  std::shared_ptr<const AudioCueTable> cues_;
  std::vector<Voice> voices_;
  std::unordered_map<std::string, float> categoryVolumes_;
  float globalVolume_ = 1;
  bool disabled_ = false;
  std::set<std::string, std::less<>> warnedCues_;
  std::vector<AudioRecord> records_;
};

}  // namespace engine
