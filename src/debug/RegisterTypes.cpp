/*
 * Puts both testers' windows and their row components into the registry the caller passes, or into
 * the global one by default.
 */
#include "debug/RegisterTypes.h"

#include "debug/UIBagItem.h"
#include "debug/UIBagWindow.h"
#include "debug/UITestFighterItem.h"
#include "debug/UITestFighterWindow.h"
#include "framework/Register.h"

namespace tv::debug {

void RegisterTypes(engine::TypeRegistry& registry) {
  Register<UIBagWindow>(registry);
  Register<UIBagItem>(registry);
  Register<UITestFighterWindow>(registry);
  Register<UITestFighterItem>(registry);
}

}  // namespace tv::debug
