/*
 * Adds a box collider on creation only when the object has none, so an existing one is kept.
 */
#include "port/PortRoleTouch.h"

#include "engine/core/Object.h"
#include "engine/render/BoxCollider.h"

namespace tv {

void PortRoleTouch::Awake() {
  if (!GetObject().GetComponent<engine::BoxCollider>()) GetObject().AddComponent<engine::BoxCollider>();
}

}  // namespace tv
