#pragma once
// The sound settings as the profile window shows them, read from the per-user preference entries at
// every call. Main loop only.

namespace tv {

class Setting {
 public:
  Setting() = delete;

  // "VolumeValue" (default 1) while "VolumeOpen" (default on) is on, else 0 whatever the stored volume.
  static float GetVolumeCount();
};

}  // namespace tv
