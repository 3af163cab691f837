#pragma once
// The detail of one antique of a kind: name, description, icon, the star row and either the star-up panel
// (owned) or the activation panel (not owned). The arrows walk the kind's rows; showing an antique
// clears its new mark and refreshes the collection window's marks when that window is loaded. While
// shown it redraws on every collection change. An antique without its collection or quality row shows
// neither panel nor stars (logged).
//
// Template fields (besides UIWindow's): imgIcon, imgQuality, txtName, txtDes, uiCollectionStar,
// uICollectionActivatePanel, uICollectionStarUpPanel, btnLeft, btnRight, btnBack (paths).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigPort.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "port/UICollectionActivatePanel.h"
#include "port/UICollectionStar.h"
#include "port/UICollectionStarUpPanel.h"
#include "ui/UIWindow.h"

namespace tv {

class UICollectionDetailWindow : public UIWindow {
 public:
  TV_CLASS(UICollectionDetailWindow, UIWindow);
  static engine::FieldList Fields();

  using Rows = std::vector<std::shared_ptr<const ConfigCollection>>;

  // Shows, keeps the rows and the index, draws, then follows the collection's changes.
  void ShowWindow(const Rows& rows, int32_t index);
  void RefreshShow();
  // Drops the change subscription, then hides.
  void Hide() override;
  void OnClickLeft();
  void OnClickRight();
  void OnClickBack() { Hide(); }

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtDes;
  engine::Ref<UICollectionStar> uiCollectionStar;
  engine::Ref<UICollectionActivatePanel> uICollectionActivatePanel;
  engine::Ref<UICollectionStarUpPanel> uICollectionStarUpPanel;
  engine::Ref<engine::Button> btnLeft;
  engine::Ref<engine::Button> btnRight;
  engine::Ref<engine::Button> btnBack;

  Rows collections;
  int32_t m_iCurrentIndex = 0;
  std::shared_ptr<const ConfigCollection> currentConfig;
  std::shared_ptr<const ConfigCollectionQuality> qualityConfig;

 protected:
  void Awake() override;

 private:
  void ShowAntique();
  void OnCollectionInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
};

}  // namespace tv
