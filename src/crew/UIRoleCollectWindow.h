#pragma once
// The crew collection window: every crew collection as a foldable entry (UIRoleCollecFoldPanel). The
// list is built on the first show; every show folds all, re-sorts and unfolds the first entry. While
// shown, a gained crew member and every claim redraw the list without re-sorting, so a set claimed
// while open keeps its place until the next show. The back button hides, then runs the back action.
//
// Template fields (besides UIWindow's): uiRoleCollectFoldPanel, btnBack (paths).
#include <any>
#include <functional>
#include <memory>

#include "crew/UIRoleCollecFoldPanel.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRoleCollectWindow : public UIWindow {
 public:
  TV_CLASS(UIRoleCollectWindow, UIWindow);
  static engine::FieldList Fields();

  // Keeps the back action and shows.
  void ShowWindow(std::function<void()> backAction);
  void Show() override;
  void Hide() override;
  void OnClickBack();

  engine::Ref<UIRoleCollecFoldPanel> uiRoleCollectFoldPanel;
  engine::Ref<engine::Button> btnBack;
  bool m_bFirstInit = true;
  // Run by the back button.
  std::function<void()> backCallBack;

 protected:
  void Awake() override;

 private:
  void OnRoleInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnRoleCollect(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void Unsubscribe();
};

}  // namespace tv
