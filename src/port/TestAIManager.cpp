/*
 * Polls the pointer each update and turns presses and releases into struggle calls; without a role
 * it does nothing.
 */
#include "port/TestAIManager.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Input.h"

namespace tv {

void TestAIManager::Update() {
  Role* role = curRole.Get();
  if (!role) return;
  const engine::Input& input = GetRuntime().Service<engine::Input>();
  if (input.PrimaryDown() && role->CanStruggle()) role->StartStruggle();
  if (input.PrimaryUp() && !role->CanStruggle()) role->EndStruggle();
}

}  // namespace tv
