#pragma once
// Renames the captain for a cost: one rename permit (item 1000) while the player holds one, else the
// world parameter "rename_cost" (default 1000 gold). Confirm checks the cost first (the diamond prompt),
// then the name (DataCenterUser::CheckName, then unchanged), and on success renames, spends the cost
// (ChangeRoleInfo) and hides without the back action; cancel runs the back action, then hides.
//
// Template fields (besides UIWindow's), paths: inputField, imgIcon, txtCount, panelTips (a canvas group),
// txtTips, imgBottom, btnConfirm, btnCancel. The creation hook connects the entry's end of editing and
// both buttons.
#include <functional>
#include <string>

#include "data/RewardEntry.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIPropIcon.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRenameWindow : public UIWindow {
 public:
  TV_CLASS(UIRenameWindow, UIWindow);
  static engine::FieldList Fields();

  using BackAction = std::function<void()>;  // empty: none

  static constexpr const char* kNameRefused = "姓名不满足条件";
  static constexpr const char* kNameUnchanged = "名字未改动";

  // Keeps the action and shows the window.
  void ShowWindow(BackAction back);
  // The base show, then the cost and its display.
  void Show() override;

  void OnEndEdit(const std::string& text) { m_sName = text; }
  void OnClickConfirm();
  void OnClickCancel();

  // --- template
  engine::Ref<engine::InputField> inputField;
  engine::Ref<UIPropIcon> imgIcon;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::CanvasGroup> panelTips;
  engine::Ref<engine::Text> txtTips;
  engine::Ref<engine::Image> imgBottom;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnCancel;
  // --- state
  std::string m_sName;
  RewardEntry consumption;
  BackAction backCallBack;

 protected:
  void Awake() override;

 private:
  void ShowTips(const std::string& text);
};

}  // namespace tv
