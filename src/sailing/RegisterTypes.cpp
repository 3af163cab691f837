/*
 * Registers the sailing classes, then lists SailingSave ahead of SailingLogSave, the order in
 * which the log needs them loaded.
 */
#include "sailing/RegisterTypes.h"

#include "data/DataCenter.h"
#include "sailing/RegisterSailingTypes.h"
#include "sailing/SailingLogSave.h"
#include "sailing/SailingSave.h"

namespace tv::sailing {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterSailingTypes(registry);
  DataCenter::ListRecord(SailingSave::self);
  DataCenter::ListRecord(SailingLogSave::self);
}

}  // namespace tv::sailing
