/*
 * Shows how many of one item the player owns. Awake draws the icon and count and then subscribes
 * PropChange, which filters events by propId and leads back to RefreshShow. The number is read
 * afresh from the data centre and not summed from events, so a refresh corrects any change missed
 * earlier.
 */
#include "ui/UICurrencyLabel.h"

#include <string>

#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/PlayerEventArgs.h"
#include "ui/UIEnums.h"

namespace tv {

engine::FieldList UICurrencyLabel::Fields() {
  return engine::FieldsOf<UICurrencyLabel>()
      .Field("txtCount", &UICurrencyLabel::txtCount)
      .Field("propId", &UICurrencyLabel::propId, TemplateEnumNames<EPropId>())
      .Field("imgCurrency", &UICurrencyLabel::imgCurrency);
}

void UICurrencyLabel::Awake() {
  // The icon is set here and not in RefreshShow, so a propId changed later would update the count
  // alone.
  if (UIPropIcon* icon = imgCurrency.Get()) icon->RefreshShow(static_cast<int32_t>(propId));
  RefreshShow();
  if (EventComponent* bus = EventComponent::instance)
    bus->Subscribe(PropChangeEventArgs::EventId, engine::Bind<&UICurrencyLabel::PropChange>(this), true);
}

void UICurrencyLabel::OnDestroy() {
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(PropChangeEventArgs::EventId, engine::Bind<&UICurrencyLabel::PropChange>(this));
}

void UICurrencyLabel::RefreshShow() {
  engine::Text* text = txtCount.Get();
  const DataCenter* dataCenter = DataCenter::instance;
  if (!text || !dataCenter || !dataCenter->m_dataCenterProp) return;
  text->SetText(std::to_string(dataCenter->m_dataCenterProp->GetPropCount(static_cast<int32_t>(propId))));
}

void UICurrencyLabel::PropChange(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  // A null event or one of another type casts to null and is ignored.
  const auto* change = dynamic_cast<const PropChangeEventArgs*>(e.get());
  if (change && change->propId == static_cast<int32_t>(propId)) RefreshShow();
}

}  // namespace tv
