#pragma once
// The information window of a port building: its picture, level, the type's note, the level stars and
// the data rows of the current level row. Filled once per ShowWindow; closing is a plain Hide.
//
// Template fields (besides UIWindow's): imgBuilding, txtLvBefore, transPanelStar, prefStar, txtNote,
// btnClose (paths), items (the data rows, paths).
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "port/UIPortBuildingUpgradeDataItem.h"
#include "port/UIPortBuildingUpgradeStar.h"
#include "ui/UIWindow.h"

namespace tv {

class ConfigPortBuilding;
class PortBuilding;

class UIPortBuildingInfoWindow : public UIWindow {
 public:
  TV_CLASS(UIPortBuildingInfoWindow, UIWindow);
  static engine::FieldList Fields();

  // Nothing without the building or its row.
  void ShowWindow(std::shared_ptr<PortBuilding> building);
  void OnClickClose() { Hide(); }
  // The row's picture ("{EPortBuilding member}{phase}", as Bakery2) fitted into 580 × 530 by the port
  // module; shared with the upgrade window.
  static void RefreshBuildingPicture(engine::Image* image, const ConfigPortBuilding& row);

  engine::Ref<engine::Image> imgBuilding;
  engine::Ref<engine::Text> txtLvBefore;
  engine::Ref<engine::Object> transPanelStar;
  engine::Ref<UIPortBuildingUpgradeStar> prefStar;
  engine::Ref<engine::Text> txtNote;
  engine::Ref<engine::Button> btnClose;
  std::vector<engine::Ref<UIPortBuildingUpgradeDataItem>> items;

  std::shared_ptr<PortBuilding> m_portBuilding;
  std::vector<engine::Ref<UIPortBuildingUpgradeStar>> m_starList;

 protected:
  void Awake() override;
};

}  // namespace tv
