#pragma once
// The detail window's panel for an owned antique: the bonus lines of its current star, and below the top
// star the price of the next one (gold and fragments, owned against needed) and the next star's lines;
// at the top star the "highest" panel instead. The Star-up button asks the collection for the next star;
// the collection refuses silently when short and otherwise announces the change.
//
// Template fields: uICollectionAttribute (the line template), panelMax, panelConsumption, nextAttribute,
// contentCurrentAttribute, contentNextAttribute, txtGold, txtProp, imgProp, btnStarUp (paths).
#include <cstdint>
#include <memory>

#include "data/ConfigPort.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "port/UICollectionAttribute.h"

namespace tv {

class DataCollection;

class UICollectionStarUpPanel : public engine::Behaviour {
 public:
  TV_CLASS(UICollectionStarUpPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // Shows the panel for the owned antique (its star read now; the record itself is not kept).
  void ShowPanel(std::shared_ptr<const ConfigCollection> row,
                 std::shared_ptr<const ConfigCollectionQuality> quality, const DataCollection& owned);
  void HidePanel();
  void RefreshCurrentAttribute();
  void RefreshConsumptions();
  void RefreshNextAttribute();
  void OnClickStarUp();

  engine::Ref<UICollectionAttribute> uICollectionAttribute;
  engine::Ref<engine::Object> panelMax;
  engine::Ref<engine::Object> panelConsumption;
  engine::Ref<engine::Object> nextAttribute;
  engine::Ref<engine::Transform> contentCurrentAttribute;
  engine::Ref<engine::Transform> contentNextAttribute;
  engine::Ref<engine::Text> txtGold;
  engine::Ref<engine::Text> txtProp;
  engine::Ref<engine::Image> imgProp;
  engine::Ref<engine::Button> btnStarUp;

  std::shared_ptr<const ConfigCollection> configCollection;
  std::shared_ptr<const ConfigCollectionQuality> configQuality;
  // The owned antique's star and whether it is the top one, when the panel was shown.
  int32_t collectionStar = 0;
  bool isMaxLevel = false;
  UICollectionAttribute::Lines currentItems;
  UICollectionAttribute::Lines nextItems;

 protected:
  void Awake() override;
};

}  // namespace tv
