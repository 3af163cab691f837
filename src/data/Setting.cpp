/*
 * Reports the volume to show, letting the on/off entry override the stored value.
 */
#include "data/Setting.h"

#include "data/PlayerPrefsUtil.h"

namespace tv {

float Setting::GetVolumeCount() {
  if (!PlayerPrefsUtil::GetBool(PlayerPrefsUtil::VolumeOpen)) return 0;
  return PlayerPrefsUtil::GetFloat(PlayerPrefsUtil::VolumeValue);
}

}  // namespace tv
