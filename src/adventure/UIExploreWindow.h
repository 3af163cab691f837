#pragma once
// The text of an explore part of a game case: shows the explore row's description and tells the part,
// by ExploreEndEventArgs with the explore id, when the player has read it. An explore id without a row
// is logged and ends at once without opening. One explore part at a time uses the window.
//
// Template fields (besides UIWindow's): mainDisplay, txtDescription, imgIcon, txtPropAmount, btnConfirm
// (the confirm button).
#include <cstdint>

#include "data/ConfigAdventure.h"
#include "data/TConfigMappedList.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "ui/UIWindow.h"

namespace tv {

class UIExploreWindow : public UIWindow {
 public:
  TV_CLASS(UIExploreWindow, UIWindow);
  static engine::FieldList Fields();

  // The set type is not used.
  void ShowWindow(int32_t caseId, EGameCaseSetType setType, int32_t exploreId);
  // Hides the window and ends the explore; once per showing.
  void OnClickConfirm();

  engine::Ref<engine::Image> mainDisplay;
  engine::Ref<engine::Text> txtDescription;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtPropAmount;
  engine::Ref<engine::Button> btnConfirm;
  int32_t mExploreId = 0;
  ConfigRowPtr<ConfigExplore> mConfig;

 protected:
  void Awake() override;

 private:
  // Set by a showing, cleared by its confirm, so a second tap ends nothing more.
  bool mWaitingConfirm = false;
};

}  // namespace tv
