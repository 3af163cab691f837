#pragma once
// The crew member's detail screen: one member of a list (stepped with the arrows, no wrap) with the
// information tab (skills, level, level-up) and the star tab (star-up). A member not owned is shown as a
// preview of its maximum level, star and skill levels: a record made here, never stored, which lives
// while the member is shown. The new-crew flag is cleared the first time the member is drawn.
//
// Every show, also a return through a back action, subscribes to crew and item changes (repeat-checked)
// and redraws the shown member; hiding unsubscribes. While shown, every such change redraws the member's
// information and the open tab; a growth change also counts the power label up.
//
// An empty list, an index outside it, or a crew id without a row logs an error and opens nothing.
//
// Template fields (besides UIWindow's): imgBg, uiRoleDetailItem, btnLeft, btnRight, btnBack, btnHome,
// selectButtons (list), redPoint (list), infoPanel, starPanel, upEffect, sgFigure, uiRoleAnim, txtPower,
// tipsPanel, txtTips (paths). The beginner guide clicks the tab buttons at kGuideInfoTab and
// kGuideStarTab.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "crew/BaseRole.h"
#include "crew/UIRoleDetailInfoPanel.h"
#include "crew/UIRoleDetailItem.h"
#include "crew/UIRoleDetailStarUpPanel.h"
#include "crew/UIRoleSelectButton.h"
#include "crew/UIRoleUpEffect.h"
#include "data/ConfigRole.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ui/TextJump.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRoleDetailWindow : public UIWindow {
 public:
  TV_CLASS(UIRoleDetailWindow, UIWindow);
  static engine::FieldList Fields();

  using BackAction = std::function<void()>;  // empty: none
  using RoleRows = std::vector<std::shared_ptr<const ConfigRole>>;

  static constexpr const char* kGuideInfoTab = "content/functionPanel/panelButton/btnLvelUp";
  static constexpr const char* kGuideStarTab = "content/functionPanel/panelButton/btnStars";
  static constexpr float kTipsFade = 0.3f;
  static constexpr double kTipsShown = 0.7;

  // Shows the list (copied) at the index with the back action, on the information tab.
  void ShowWindow(const RoleRows& roles, int32_t index, BackAction back);
  // A one-row list at index 0.
  void ShowWindow(int32_t roleId, BackAction back);
  // The window shows; with a member to show, it is redrawn and the subscriptions are made.
  void Show() override;
  // Unsubscribes, then hides.
  void Hide() override;

  // The record shown: the owned one, or the preview. Null before anything is shown.
  BaseRole* GetRole() const { return m_BaseRole; }
  bool IsOwned() const { return m_BaseRole && m_BaseRole != m_previewRole.get(); }
  // What a widget hands a window it opens: shows this window again.
  BackAction ReturnHere();

  void OnClickSelectButton(int32_t index);
  // Hides both panels; no button calls it.
  void OnClickLevelUp();
  void OnClickLeft();
  void OnClickRight();
  // Hides, then the back action.
  void OnClickBack();
  // Hides and switches the lobby to its sailing tab.
  void OnClickHome();
  // The tip strip with the text: faded in over 0.3 s; any pending hiding cancelled and rescheduled 0.7 s
  // later, fading out over 0.3 s and then deactivating the strip.
  void ShowTipsPanel(const std::string& text);
  void PlayLevelUpAnim();
  void PlayLevelUpMaxAnim();
  void PlayStarUpAnim();

  // --- template
  engine::Ref<engine::RectTransform> imgBg;
  engine::Ref<UIRoleDetailItem> uiRoleDetailItem;
  engine::Ref<engine::Button> btnLeft;
  engine::Ref<engine::Button> btnRight;
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Button> btnHome;
  std::vector<engine::Ref<UIRoleSelectButton>> selectButtons;
  std::vector<engine::Ref<engine::Object>> redPoint;
  engine::Ref<UIRoleDetailInfoPanel> infoPanel;
  engine::Ref<UIRoleDetailStarUpPanel> starPanel;
  engine::Ref<UIRoleUpEffect> upEffect;
  engine::Ref<engine::UiSkeleton> sgFigure;
  engine::Ref<UIRoleAnim> uiRoleAnim;
  engine::Ref<TextJump> txtPower;
  engine::Ref<engine::CanvasGroup> tipsPanel;
  engine::Ref<engine::Text> txtTips;
  // --- state
  RoleRows roleList;
  int32_t m_iIndex = 0;
  std::shared_ptr<const ConfigRole> config;
  BaseRole* m_BaseRole = nullptr;
  std::unique_ptr<BaseRole> m_previewRole;
  BackAction backCallBack;

 protected:
  void Awake() override;

 private:
  // Draws roleList[m_iIndex] (Algorithms 3).
  void RefreshRole();
  void RefreshBaseInfo();
  void RefreshOpenPanel();
  void Subscribe();
  void Unsubscribe();
  void OnRoleInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnPropChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void HideTips();
};

}  // namespace tv
