/*
 * Enters the explore, sea-event and sea-area windows in the given registry together with the entry
 * classes they show. RegisterTypes repeats these seven lines rather than calling this function, so
 * a change to one list has to be made in both.
 */
#include "adventure/RegisterSeaWindowTypes.h"

#include "adventure/UIExploreWindow.h"
#include "adventure/UISailingAreaNoteWindow.h"
#include "adventure/UISailingAreaWarningWindow.h"
#include "adventure/UISailingAreaWindow.h"
#include "adventure/UISailingEventInfoWindow.h"
#include "engine/core/Behaviour.h"
#include "framework/Register.h"

namespace tv::adventure {

void RegisterSeaWindowTypes(engine::TypeRegistry& registry) {
  Register<UIExploreWindow>(registry);
  Register<UISailingEventInfoWindow>(registry);
  Register<SailInfoItem>(registry);
  Register<UISailingAreaWindow>(registry);
  Register<UISailingAreaItem>(registry);
  Register<UISailingAreaNoteWindow>(registry);
  Register<UISailingAreaWarningWindow>(registry);
}

}  // namespace tv::adventure
