#pragma once
// The sailing settings: the bet multiplier (1 to the stage's betLimit) with its cost and box range, and
// the wished box kind. Edits stay local (tempBet, tempBoxType) until confirm; cancel changes nothing.
// Showing stores a first wish (the stage's first wishBox) when none was chosen yet. The wish choices are
// built once, on the first show, from the children of objWishBoxContent.
//
// Template fields (besides UIWindow's): imgCost, txtCostNum, txtCreateBox, txtBet, objWishBoxContent,
// txtCountDown, and the buttons btnAddBet, btnDesBet, btnCancel, btnConfirm. UISailingSetBoxItem: boxType,
// txtBoxType, objChoose, btnItem.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/ConfigAdventure.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/ModuleRef.h"
#include "framework/OrderedMap.h"
#include "sailing/SailingManager.h"
#include "ui/UIWindow.h"

namespace tv {

// One wish choice of the settings window.
class UISailingSetBoxItem : public engine::Behaviour {
 public:
  TV_CLASS(UISailingSetBoxItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kChosenColor = "#FFFFFF";
  static constexpr const char* kNotChosenColor = "#7A77B1";

  // Takes the kind, shows its name and leaves the mark off.
  void Init(ESailBoxType types);
  void ShowChooseMark(bool result);
  void OnChoose(bool isChoose) { ShowChooseMark(isChoose); }
  void OnClickItem();

  ESailBoxType boxType = ESailBoxType::None;
  engine::Ref<engine::Text> txtBoxType;
  engine::Ref<engine::Transform> objChoose;
  engine::Ref<engine::Button> btnItem;
  // Set by the window that owns the choice.
  std::function<void(ESailBoxType)> onClick;

 protected:
  void Awake() override;
};

class UISailingSetWindow : public UIWindow {
 public:
  TV_CLASS(UISailingSetWindow, UIWindow);
  static engine::FieldList Fields();

  using CloseCallback = std::function<void()>;  // empty: none

  void ShowWindow(CloseCallback callBack);
  void OnClickAddBet();
  void OnClickDesBet();
  void OnClickCancel();
  void OnClickConfirm();
  void OnClickBoxType(ESailBoxType boxType);
  // The bet texts: cycle time, cost, bet and box range at tempBet.
  void RefreshBet();
  // "x" + n at bet 1, else min + "~" + max in single precision.
  static std::string BoxRangeText(int32_t boxNumOnce, int32_t bet);

  engine::Ref<engine::Image> imgCost;
  engine::Ref<engine::Text> txtCostNum;
  engine::Ref<engine::Text> txtCreateBox;
  engine::Ref<engine::Text> txtBet;
  engine::Ref<engine::Transform> objWishBoxContent;
  engine::Ref<engine::Text> txtCountDown;
  engine::Ref<engine::Button> btnAddBet;
  engine::Ref<engine::Button> btnDesBet;
  engine::Ref<engine::Button> btnCancel;
  engine::Ref<engine::Button> btnConfirm;

  std::optional<ConfigMainStage> configMainStage;
  ModuleRef<SailingManager> sailingManager;
  OrderedMap<ESailBoxType, engine::Ref<UISailingSetBoxItem>> dicBoxItem;
  bool isInit = false;
  CloseCallback closeCallBack;
  int32_t tempBet = 1;
  ESailBoxType tempBoxType = ESailBoxType::None;

 protected:
  void Awake() override;

 private:
  void MarkChosen();
  void Close();
};

}  // namespace tv
