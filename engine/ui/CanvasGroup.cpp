#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"

namespace engine {
namespace {

// Visits the enabled groups that apply to the object, nearest first, until `visit` says stop or a
// group ignores its parents.
template <class F>
void ForEachGroup(const Object& object, F&& visit) {
  for (const Object* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->IsEnabled()) continue;
      if (!visit(*group)) return;
      stop = stop || group->IgnoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Object& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.Alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    allowed = g.Interactable();
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    allowed = g.BlocksRaycasts();
    return allowed;
  });
  return allowed;
}

}  // namespace engine
