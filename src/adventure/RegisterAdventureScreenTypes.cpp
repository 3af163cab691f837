/*
 * Enters the map, chapter and hall screens in the given type registry, each window beside the
 * entries it shows. RegisterTypes lists the same eight classes itself instead of calling this
 * function, so a screen added to one list does not appear in the other.
 */
#include "adventure/RegisterAdventureScreenTypes.h"

#include "adventure/UIAdventureChapterItem.h"
#include "adventure/UIAdventureChapterNoteWindow.h"
#include "adventure/UIAdventureChapterWarningWindow.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UIAdventureHallItem.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIAdventureWindow.h"
#include "engine/core/Behaviour.h"
#include "framework/Register.h"

namespace tv::adventure {

void RegisterAdventureScreenTypes(engine::TypeRegistry& registry) {
  Register<UIAdventureWindow>(registry);
  Register<UIAdventureChapterWindow>(registry);
  Register<UIAdventureChapterItem>(registry);
  Register<UIAdventureChapterPoint>(registry);
  Register<UIAdventureChapterNoteWindow>(registry);
  Register<UIAdventureChapterWarningWindow>(registry);
  Register<UIAdventureHallWindow>(registry);
  Register<UIAdventureHallItem>(registry);
}

}  // namespace tv::adventure
