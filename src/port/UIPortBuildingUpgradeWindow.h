#pragma once
// The upgrade window of a port building: the next level row's picture, levels, stars and data rows, and
// below them one of the build time with the cost cells and the upgrade button, the unmet conditions (two
// lines at most, every matching jump icon), the finish-now price of a build under way, or the finished
// mark. While shown it refreshes once a game-time second during a build.
//
// The upgrade spends only when the whole cost list is held (gold named among the items counts against
// the same purse): the items first, then the gold; otherwise nothing is spent and the refusal is logged.
//
// Template fields (besides UIWindow's): imgBuilding, txtLvBefore, txtLvAfter, txtUpTime, panelUp,
// paneltems, prefConsume, panelShort, txtState1, txtState2, panelIcon, imgUpgrade, imgTask, imgMainStage,
// imgLevel (each with a button: its jump), panelPayDiamond, txtPayDiamond, txtPayDiamondTime,
// imgBtnUpgrade (with the upgrade button), txtUpgrade, transPanelStar, transImgDataBg, prefStar,
// txtUpgradDone, btnPayDiamond, btnClose (paths), items (the data rows, paths).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/IntArray.h"
#include "port/PortBuilding.h"
#include "port/UIPortBuildingUpgradeConsume.h"
#include "port/UIPortBuildingUpgradeDataItem.h"
#include "port/UIPortBuildingUpgradeStar.h"
#include "ui/UIWindow.h"

namespace tv {

class PortMapBuilding;

class UIPortBuildingUpgradeWindow : public UIWindow {
 public:
  TV_CLASS(UIPortBuildingUpgradeWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* enoughColor = "983402";
  static constexpr const char* shortColor = "4D4D4D";

  // Shows the building's next level (nothing without its building or a next row), then refreshes once a
  // second of game time until hidden.
  void ShowWindow(PortMapBuilding& building);
  void Hide() override;

  void RefreshShow();
  void RefreshNote();
  void RefreshShortShow(const PortBuilding::ShortConditions& shorts);
  // The button's look: "universal_btn_bottom01" and enoughColor when enough, else
  // "universal_btn_bottom02" and shortColor (Common_Grid).
  static void RefreshBtnState(engine::Image* image, engine::Text* label, bool enough);
  // RefreshNote while a build is under way.
  void UpdateShow();

  void OnClickUpgrade();
  void OnClickUpgradePreBuilding();
  void OnClickGoToTask();
  void OnClickMainStageBattle();
  void OnClickUpLevel();
  void OnClickPayDiamond();
  void OnClickClose() { Hide(); }

  // [1, needMoney] when needMoney > 0, then every needItem entry.
  static IntRows CostList(const ConfigPortBuilding& next);
  // Whole seconds left of the building's build, toward zero; 0 once more than 999 ms have passed.
  static int64_t RemainSeconds(const PortBuilding& building);

  engine::Ref<engine::Image> imgBuilding;
  engine::Ref<engine::Text> txtLvBefore;
  engine::Ref<engine::Text> txtLvAfter;
  engine::Ref<engine::Text> txtUpTime;
  engine::Ref<engine::Object> panelUp;
  engine::Ref<engine::Object> paneltems;
  engine::Ref<UIPortBuildingUpgradeConsume> prefConsume;
  engine::Ref<engine::Object> panelShort;
  engine::Ref<engine::Text> txtState1;
  engine::Ref<engine::Text> txtState2;
  engine::Ref<engine::Object> panelIcon;
  engine::Ref<engine::Object> imgUpgrade;
  engine::Ref<engine::Object> imgTask;
  engine::Ref<engine::Object> imgMainStage;
  engine::Ref<engine::Object> imgLevel;
  engine::Ref<engine::Object> panelPayDiamond;
  engine::Ref<engine::Text> txtPayDiamond;
  engine::Ref<engine::Text> txtPayDiamondTime;
  engine::Ref<engine::Image> imgBtnUpgrade;
  engine::Ref<engine::Text> txtUpgrade;
  engine::Ref<engine::Object> transPanelStar;
  engine::Ref<engine::Object> transImgDataBg;
  engine::Ref<UIPortBuildingUpgradeStar> prefStar;
  engine::Ref<engine::Object> txtUpgradDone;
  engine::Ref<engine::Button> btnPayDiamond;
  engine::Ref<engine::Button> btnClose;
  std::vector<engine::Ref<UIPortBuildingUpgradeDataItem>> items;

  engine::Ref<PortMapBuilding> m_portMapBuilding;
  std::shared_ptr<PortBuilding> m_portBuilding;
  PortBuilding::RowPtr m_nextConfig;
  std::vector<engine::Ref<UIPortBuildingUpgradeConsume>> m_consumeList;
  std::vector<engine::Ref<UIPortBuildingUpgradeStar>> m_starList;

 protected:
  void Awake() override;

 private:
  engine::Routine UpdateEverySecond();
  // The first entry of that kind of unmet condition, when there is one.
  template <class T>
  const T* FirstShort(EPortBuildingShortCondition kind) const;

  // The unmet conditions last shown, for the icons' jumps.
  PortBuilding::ShortConditions shorts_;
  engine::RoutineHandle updateRoutine_;
};

}  // namespace tv
