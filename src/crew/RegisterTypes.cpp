#include "crew/RegisterTypes.h"

#include "crew/DataCenterRole.h"
#include "crew/RegisterCrewScreenTypes.h"
#include "crew/RegisterNewRoleRevealTypes.h"
#include "crew/RegisterRoleCollectTypes.h"
#include "crew/RoleCollectSave.h"
#include "crew/UIOldNewRoleWindow.h"
#include "data/DataCenter.h"

namespace tv::crew {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterRoleCollectTypes(registry);
  RegisterNewRoleRevealTypes(registry);
  RegisterCrewScreenTypes(registry);
  DataCenter::ListRecord(RoleCollectSave::self);
  DataCenter::makeRoleRecord = [](DataCenter& dataCenter) {
    dataCenter.SetRoleRecord(std::make_shared<DataCenterRole>());
  };
  DataCenter::newRoleRevealOpener = [](UIWindow& window, const DataCenter::RewardList& rewards,
                                       DataCenter::CloseCallback next) {
    if (auto* reveal = dynamic_cast<UIOldNewRoleWindow*>(&window)) {
      reveal->ShowWindow(rewards, std::move(next));
      return;
    }
    if (next) next();
  };
}

}  // namespace tv::crew
