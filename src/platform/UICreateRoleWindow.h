#pragma once
// The captain creation window, shown once per account by the lobby pop-up queue while the user record
// has no name: the player picks the captain's sex and a name (a random one of that sex is offered), and
// a valid confirm stores both, grants the starting items ("player_init_prop") and crew
// ("player_init_role"), reports the new account and runs the result action.
//
// Template fields (besides UIWindow's), paths: imgMaleTick, imgFemaleTick (the sex ticks), inputField
// (the name), panelRepeatTips (a canvas group faded in and out by ShowRepeatTips; nothing here calls it),
// panelTip (the invalid-name tip), and the buttons btnMale, btnFemale, btnRefresh, btnConfirm.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UICreateRoleWindow : public UIWindow {
 public:
  TV_CLASS(UICreateRoleWindow, UIWindow);
  static engine::FieldList Fields();

  // The fade of the second tip, each way; it hides again this long after its last show.
  static constexpr float kRepeatTipsFadeSeconds = 0.3f;
  static constexpr double kRepeatTipsShowSeconds = 1.0;

  // Keeps the action, shows the window, selects male and offers a random male name.
  void ShowWindow(std::function<void()> resultCallback);

  // The sex (1 male, 2 female) and its tick; the name stays.
  void OnClickMale();
  void OnClickFemale();
  // A random name of the current sex into m_sName and the input.
  void OnClickRefresh();
  // An invalid name shows panelTip; a shown panelTip is only hidden; otherwise the captain is created:
  // sex then name into the user record, no offline reward for the new account, CreateUserEventArgs,
  // the window hidden, the starting items and crew granted, the attribution report, the action.
  void OnClickConfirm();

  // Fades panelRepeatTips in and schedules HideRepeatTips kRepeatTipsShowSeconds later (a later show
  // moves that on); HideRepeatTips fades it out.
  void ShowRepeatTips();
  void HideRepeatTips();

  // --- template
  engine::Ref<engine::Image> imgMaleTick;
  engine::Ref<engine::Image> imgFemaleTick;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::CanvasGroup> panelRepeatTips;
  engine::Ref<engine::Object> panelTip;
  engine::Ref<engine::Button> btnMale;
  engine::Ref<engine::Button> btnFemale;
  engine::Ref<engine::Button> btnRefresh;
  engine::Ref<engine::Button> btnConfirm;
  // --- state
  int32_t m_iSex = 1;
  std::string m_sName;
  std::function<void()> m_resultCallback;

 protected:
  // The base hook, then the buttons, and the end of editing of the name input storing its text as
  // m_sName.
  void Awake() override;

 private:
  void SetSex(int32_t sex);
  void FadeRepeatTips(float alpha);
  // "player_init_prop" into the inventory (source MainTask), then each "player_init_role" crew member
  // (source Init) seated outside any formation.
  static void GrantStartingItemsAndCrew();

  engine::Tween m_repeatTipsFade;
};

}  // namespace tv
