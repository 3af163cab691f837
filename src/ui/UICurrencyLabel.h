#pragma once
// An icon and the owned count of one item, kept current: refreshed at creation, on every enable and on
// PropChangeEventArgs of its own item. Holds its subscription from creation to destruction (dropped only
// while the event bus still exists).
//
// Template fields: txtCount, propId (an EPropId member name or number), imgCurrency (paths).
#include <any>
#include <memory>

#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ui/UIPropIcon.h"

namespace tv {

class UICurrencyLabel : public engine::Behaviour {
 public:
  TV_CLASS(UICurrencyLabel, engine::Behaviour);
  static engine::FieldList Fields();

  // The count text = DataCenterProp::GetPropCount(propId) as decimal; nothing without a data centre.
  void RefreshShow();
  // The handler: refreshes for the label's own item only.
  void PropChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  engine::Ref<engine::Text> txtCount;
  EPropId propId = EPropId::Gold;
  engine::Ref<UIPropIcon> imgCurrency;

 protected:
  void Awake() override;
  void OnEnable() override { RefreshShow(); }
  void OnDestroy() override;
};

}  // namespace tv
