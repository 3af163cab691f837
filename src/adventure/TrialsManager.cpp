/*
 * Builds the list of trial stages from the tables and counts the star rewards that can be claimed.
 * Init makes one Trials per table row, so a stage's index is its row position. The daily limit is
 * offered to other code as a runtime service, through a forwarder that points back to this
 * manager.
 */
#include "adventure/TrialsManager.h"

#include "adventure/RedDotTrialsStarReward.h"
#include "adventure/RedDotTrialsTimes.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterTrials.h"
#include "data/ITrialsManager.h"
#include "data/ProgressRecordSupport.h"
#include "data/WorldParamName.h"
#include "engine/core/Runtime.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotDefine.h"

namespace tv {

class TrialsManager::LimitForwarder final : public ITrialsManager {
 public:
  explicit LimitForwarder(const TrialsManager* module) : owner(module) {}
  int32_t DailyLimit() const override { return owner ? owner->mDailyLimit : 0; }

  const TrialsManager* owner;
};

TrialsManager::TrialsManager() : limitForwarder_(std::make_shared<LimitForwarder>(this)) {
  if (engine::Runtime::HasCurrent()) engine::Runtime::Current().SetService<ITrialsManager>(limitForwarder_);
}

TrialsManager::~TrialsManager() {
  // The forwarder is shared and may outlive the manager; with owner cleared, DailyLimit answers 0
  // instead of reading a destroyed object.
  limitForwarder_->owner = nullptr;
}

void TrialsManager::Init() {
  const ConfigTables* tables = ConfigTables::Current();
  // Returning before the clear keeps the earlier stages and limit when no rows are loaded.
  if (!tables || tables->trialsList.values().empty()) return;
  mTrialsList.clear();
  mCurChallengeIndex = 0;
  mDailyLimit = progress_records::WorldParam(WorldParamName::trials_daily_limit, 0);
  int32_t index = 0;
  for (const auto& row : tables->trialsList.values()) {
    auto stage = std::make_shared<Trials>();
    stage->Init(row, index++);
    mTrialsList.push_back(std::move(stage));
  }
  if (RedDotComponent* redDots = RedDotComponent::instance) {
    redDots->AddCheck(RedDotDefine::AdventureTrialsStarReward, std::make_shared<RedDotTrialsStarReward>());
    redDots->AddCheck(RedDotDefine::AdventureTrialsTimes, std::make_shared<RedDotTrialsTimes>());
  }
}

int32_t TrialsManager::GetCanGetStarRewardCount() const {
  const ConfigTables* tables = ConfigTables::Current();
  const DataCenter* centre = DataCenter::instance;
  if (!tables || !centre || !centre->m_dataCenterTrials) return 0;
  const DataCenterTrials& record = *centre->m_dataCenterTrials;
  int32_t count = 0;
  int32_t position = 0;
  for (const auto& row : tables->trialsStarRewardList.values()) {
    // With thresholds 3, 6 and 9, a total of 7 stars and the first reward received, only the
    // second counts, giving 1.
    if (row->starNum <= record.TotalStar() && !record.GetIsReceivedStarReward(position)) ++count;
    // Advances for skipped rows too, because received rewards are looked up by row position.
    ++position;
  }
  return count;
}

}  // namespace tv
