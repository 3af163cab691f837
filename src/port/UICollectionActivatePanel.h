#pragma once
// The detail window's panel for an antique not yet owned: the fragments owned against those needed to
// assemble it ("{0}/{1}") and the bonus lines of its first star. The Activate button asks the collection
// to assemble it; the collection refuses silently when fragments are short, and its change notice turns
// the detail window to the star-up panel.
//
// Template fields: AttributeContent, uICollectionAttribute (the line template), txtFragmentCount,
// btnActivate (paths).
#include <memory>

#include "data/ConfigPort.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "port/UICollectionAttribute.h"

namespace tv {

class UICollectionActivatePanel : public engine::Behaviour {
 public:
  TV_CLASS(UICollectionActivatePanel, engine::Behaviour);
  static engine::FieldList Fields();

  // Shows the panel for the antique's row (with its quality row for the fragments needed).
  void ShowPanel(std::shared_ptr<const ConfigCollection> row,
                 const std::shared_ptr<const ConfigCollectionQuality>& quality);
  void HidePanel();
  void OnClickActivate();

  engine::Ref<engine::Transform> AttributeContent;
  engine::Ref<UICollectionAttribute> uICollectionAttribute;
  engine::Ref<engine::Text> txtFragmentCount;
  engine::Ref<engine::Button> btnActivate;

  std::shared_ptr<const ConfigCollection> configCollection;
  UICollectionAttribute::Lines collectionAttributes;

 protected:
  void Awake() override;
};

}  // namespace tv
