/*
 * Supplies the attempts badge from the trials record, checking the feature's lock first and giving
 * 0 while the data centre or its trials record does not exist.
 */
#include "adventure/RedDotTrialsTimes.h"

#include "data/DataCenter.h"
#include "data/DataCenterTrials.h"
#include "framework/FrameworkEntry.h"
#include "progression/FunctionManager.h"

namespace tv {

int32_t RedDotTrialsTimes::GetCount() {
  if (!FrameworkEntry::GetModule<FunctionManager>()->IsUnlock(EFunction::Adventure_CrewTrials)) return 0;
  DataCenter* centre = DataCenter::instance;
  return centre && centre->m_dataCenterTrials ? centre->m_dataCenterTrials->GetRemainChallengeTimes() : 0;
}

}  // namespace tv
