/*
 * Registers the two SDK types by name in the global ComponentKinds; the Find checks let repeated
 * calls keep what is already registered.
 */
#include "engine/platform/RegisterPlatformTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"

namespace engine {

void RegisterPlatformTypes() {
  auto& kinds = ComponentKinds::Global();
  if (!kinds.Find("AnalyticsSdk")) kinds.Register<AnalyticsSdk>("AnalyticsSdk", FieldList{});
  if (!kinds.Find("AttributionSdk")) kinds.Register<AttributionSdk>("AttributionSdk", FieldList{});
}

}  // namespace engine
