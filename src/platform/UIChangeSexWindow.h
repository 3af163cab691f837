#pragma once
// Changes the captain's sex for a cost: one potion (item 1001) while the player holds one, else the world
// parameter "regender_cost" (default 1000 gold). The current sex is pre-selected (1 male, anything else
// female). Confirm refuses an unchanged choice first, then checks and spends the cost in one step
// (ChangeRoleInfo): on success the sex is set and the window hides without the back action, else the
// diamond prompt; cancel runs the back action, then hides.
//
// Template fields (besides UIWindow's), paths: imgMaleSelect, imgFemaleSelect, imgPropIcon, txtCount,
// panelTips (a canvas group), txtTips, imgBottom, btnMale, btnFemale, btnConfirm, btnCancel.
#include <cstdint>
#include <functional>
#include <string>

#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIPropIcon.h"
#include "ui/UIWindow.h"

namespace tv {

class UIChangeSexWindow : public UIWindow {
 public:
  TV_CLASS(UIChangeSexWindow, UIWindow);
  static engine::FieldList Fields();

  using BackAction = std::function<void()>;  // empty: none

  static constexpr const char* kSexUnchanged = "性别未改动";
  static constexpr int32_t kMale = 1;
  static constexpr int32_t kFemale = 2;

  // Keeps the action and shows the window.
  void ShowWindow(BackAction back);
  // The base show, then the cost and its display and the pre-selection.
  void Show() override;

  void OnClickMale() { Select(kMale); }
  void OnClickFemale() { Select(kFemale); }
  void OnClickConfirm();
  void OnClickCancel();

  // --- template
  engine::Ref<engine::Object> imgMaleSelect;
  engine::Ref<engine::Object> imgFemaleSelect;
  engine::Ref<UIPropIcon> imgPropIcon;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::CanvasGroup> panelTips;
  engine::Ref<engine::Text> txtTips;
  engine::Ref<engine::Image> imgBottom;
  engine::Ref<engine::Button> btnMale;
  engine::Ref<engine::Button> btnFemale;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnCancel;
  // --- state
  int32_t m_iSex = kFemale;
  RewardEntry consumption;
  BackAction backCallBack;

 protected:
  void Awake() override;

 private:
  void Select(int32_t sex);
};

}  // namespace tv
