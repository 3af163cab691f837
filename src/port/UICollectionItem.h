#pragma once
// One antique cell of the collection window: name, icon, the star row (lit stars = the owned antique's
// star, none when not owned), a white background when owned and a grey one when not, the new mark (the
// antique's per-user "CollectionRedPoint" preference) and a red dot while it can be assembled or gain a
// star. A tap opens the detail window on the kind's rows at the cell's index. A cell whose antique lacks
// its collection or quality row is hidden (one log line at InitItem).
//
// Template fields: imgBg, imgIcon, txtName, uiCollectionStar, imgNew, imgRedPoint (paths). The tap comes
// from the Button on the cell's own object.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigPort.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "port/UICollectionStar.h"

namespace tv {

class UICollectionItem : public engine::Behaviour {
 public:
  TV_CLASS(UICollectionItem, engine::Behaviour);
  static engine::FieldList Fields();

  using Rows = std::vector<std::shared_ptr<const ConfigCollection>>;

  static constexpr const char* kOwnedColor = "ffffff";
  static constexpr const char* kNotOwnedColor = "555555";

  // Keeps the kind's rows and the cell's index and looks up the antique's rows.
  void InitItem(const Rows& rows, int32_t index);
  void RefreshItem();
  void RefreshRedPoint();
  void OnClickItem();

  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtName;
  engine::Ref<UICollectionStar> uiCollectionStar;
  engine::Ref<engine::Image> imgNew;
  engine::Ref<engine::Image> imgRedPoint;

  Rows collections;
  int32_t m_iIndex = 0;
  std::shared_ptr<const ConfigCollection> configCollection;
  std::shared_ptr<const ConfigCollectionQuality> configCollectionQuality;

 protected:
  void Awake() override;
};

}  // namespace tv
