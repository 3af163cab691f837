#include "progression/ShopManager.h"

#include "data/DataCenter.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"

namespace tv {

bool ShopManager::IsFirstBuy(int32_t payId) const {
  return !DataCenter::instance ||
         DataCenter::instance->m_dataCenterUser->GetDataInfullDetail(payId) == nullptr;
}

void ShopManager::AddPayIdBuyCount(int32_t payId, bool isDouble) {
  if (DataCenter::instance) DataCenter::instance->m_dataCenterUser->AddPayIdBuyCount(payId, isDouble);
  if (EventComponent::instance) EventComponent::instance->Fire(this, InfullSuccessEventArgs::Create(payId));
}

}  // namespace tv
