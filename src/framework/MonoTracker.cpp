/*
 * Passes the dying tracker to OnDestroyed's listeners, which can still read its assetKey.
 */
#include "framework/MonoTracker.h"

namespace tv {

void MonoTracker::OnDestroy() {
  if (!OnDestroyed.Empty()) OnDestroyed.Invoke(*this);
}

}  // namespace tv
