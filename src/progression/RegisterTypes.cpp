/*
 * Single entry point for this folder: it enters the classes first and then lists the eight save
 * records with the data centre. A record may need its module when it loads, as RegularTaskSave
 * does with RegularTaskManager, so the classes have to be known by then.
 */
#include "progression/RegisterTypes.h"

#include "data/DataCenter.h"
#include "progression/BattlePassSave.h"
#include "progression/BeginnerSave.h"
#include "progression/FunctionSave.h"
#include "progression/GiftSave.h"
#include "progression/MainTaskSave.h"
#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "progression/RegularTaskSave.h"
#include "progression/SevenTaskSave.h"
#include "progression/ShopSave.h"

namespace tv::progression {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterGiftTypes(registry);
  RegisterProgressionTypes(registry);
  // The records go to DataCenter, not into the registry passed in. Each is the static instance of
  // its class.
  DataCenter::ListRecord(MainTaskSave::self);
  DataCenter::ListRecord(BeginnerSave::self);
  DataCenter::ListRecord(FunctionSave::self);
  DataCenter::ListRecord(RegularTaskSave::self);
  DataCenter::ListRecord(BattlePassSave::self);
  DataCenter::ListRecord(ShopSave::self);
  DataCenter::ListRecord(SevenTaskSave::self);
  DataCenter::ListRecord(GiftSave::self);
}

}  // namespace tv::progression
