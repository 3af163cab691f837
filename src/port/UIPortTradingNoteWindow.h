#pragma once
// The trading post's note: the chance of each goods quality at the building's level and at the next one
// ("已满级" and "-" at the top level), and the month card's privilege with a button to its window.
//
// Template fields (besides UIWindow's): noteItem (one row per quality, in order), txtBeforeLevel,
// txtAfterLevel, txtVipNote, btnVip, btnClose.
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "port/UIPortTradingNoteItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UIPortTradingNoteWindow : public UIWindow {
 public:
  TV_CLASS(UIPortTradingNoteWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kDefaultVipNote = "月卡特权：紫色以上商品出现该概率提升10%";

  void ShowWindow();
  void OnClickVip();
  void OnClickClose();

  // --- template
  std::vector<engine::Ref<UIPortTradingNoteItem>> noteItem;
  engine::Ref<engine::Text> txtBeforeLevel;
  engine::Ref<engine::Text> txtAfterLevel;
  engine::Ref<engine::Text> txtVipNote;
  engine::Ref<engine::Button> btnVip;
  engine::Ref<engine::Button> btnClose;

 protected:
  void Awake() override;
};

}  // namespace tv
