/*
 * Makes the whole adventure folder known at start-up: first the play classes through
 * RegisterAdventureTypes, then the sea windows, the screens and the rudder, and last the two save
 * records. The window groups are written out here although smaller functions exist for them, so a
 * class added there is not picked up by this one.
 */
#include "adventure/RegisterTypes.h"

#include "adventure/AdventureMapSave.h"
#include "adventure/AdventureSave.h"
#include "adventure/RegisterAdventureTypes.h"
#include "adventure/RudderController.h"
#include "adventure/SailMoveCommpnent.h"
#include "adventure/UIAdventureChapterItem.h"
#include "adventure/UIAdventureChapterNoteWindow.h"
#include "adventure/UIAdventureChapterWarningWindow.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UIAdventureHallItem.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIAdventureWindow.h"
#include "adventure/UIExploreWindow.h"
#include "adventure/UIRudderWindow.h"
#include "adventure/UISailingAreaNoteWindow.h"
#include "adventure/UISailingAreaWarningWindow.h"
#include "adventure/UISailingAreaWindow.h"
#include "adventure/UISailingEventInfoWindow.h"
#include "data/DataCenter.h"
#include "engine/core/Behaviour.h"
#include "framework/Register.h"

namespace tv::adventure {

void RegisterTypes(engine::TypeRegistry& registry) {
  // Covers modules, cases, map, story, dungeons and trials, so none of those is repeated below.
  RegisterAdventureTypes(registry);
  // The sea windows.
  Register<UIExploreWindow>(registry);
  Register<UISailingEventInfoWindow>(registry);
  Register<SailInfoItem>(registry);
  Register<UISailingAreaWindow>(registry);
  Register<UISailingAreaItem>(registry);
  Register<UISailingAreaNoteWindow>(registry);
  Register<UISailingAreaWarningWindow>(registry);
  // The adventure, chapter and hall screens.
  Register<UIAdventureWindow>(registry);
  Register<UIAdventureChapterWindow>(registry);
  Register<UIAdventureChapterItem>(registry);
  Register<UIAdventureChapterPoint>(registry);
  Register<UIAdventureChapterNoteWindow>(registry);
  Register<UIAdventureChapterWarningWindow>(registry);
  Register<UIAdventureHallWindow>(registry);
  Register<UIAdventureHallItem>(registry);
  // The rudder.
  Register<RudderController>(registry);
  Register<UIRudderWindow>(registry);
  Register<SailMoveCommpnent>(registry);

  // The save records go to the data centre and not to the registry, so they are listed whichever
  // registry the caller passes.
  DataCenter::ListRecord(AdventureSave::self);
  DataCenter::ListRecord(AdventureMapSave::self);
}

}  // namespace tv::adventure
