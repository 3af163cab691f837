/*
 * Counts a crew set's progress from the live roster, grants its reward once, and reads and writes
 * the claimed flag. Ids and reward come from the configuration row; the flag is the one value
 * written to the save.
 */
#include "crew/DataRoleCollect.h"

#include "crew/DataCenterRole.h"
#include "crew/RoleCollectSave.h"
#include "data/DataCenter.h"
#include "data/PlayerDataSupport.h"
#include "data/UtilJson.h"
#include "framework/PlayerEventArgs.h"

namespace tv {

int32_t DataRoleCollect::GetProgress() const {
  const DataCenter* dataCenter = DataCenter::instance;
  if (!dataCenter || !dataCenter->m_dataCenterRole || !configRoleCollect) return 0;
  int32_t progress = 0;
  // A set listing three ids of which two are owned gives progress 2 against target 3, so IsFinish
  // is false.
  for (const int32_t roleId : configRoleCollect->roles)
    if (dataCenter->m_dataCenterRole->HaveRole(roleId)) ++progress;
  return progress;
}

int32_t DataRoleCollect::GetTarget() const {
  return configRoleCollect ? static_cast<int32_t>(configRoleCollect->roles.size()) : 0;
}

void DataRoleCollect::CalimReward() {
  if (!configRoleCollect || !CanClaim()) return;
  // Set before the grant, so a second call, even one made from within the grant, stops at
  // CanClaim, and Save stores the flag already raised.
  m_iIsGet = 1;
  if (DataCenter* dataCenter = DataCenter::instance)
    dataCenter->AddRewardsAndFly(configRoleCollect->reward, PropSource::RoleCollect, 0, {}, {0.0f, 0.0f});
  RoleCollectSave::self.Save();
  player_data::Fire(this, RoleCollectEventArgs::Create(configRoleCollect->collectId));
}

void DataRoleCollect::ToJson(JsonWriter& out) const {
  out.StartObject();
  // Written directly: the member writers leave out 0, and every set's flag is stored.
  out.Key("isGet");
  out.Int(m_iIsGet);
  out.EndObject();
}

void DataRoleCollect::FromJson(const std::optional<JsonValue>& json) {
  if (!json || !json->IsObject()) return;
  UtilJson::FromJson(*json, "isGet", m_iIsGet, m_iIsGet);
}

}  // namespace tv
