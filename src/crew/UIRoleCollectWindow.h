#pragma once
// The crew collection window and its foldable list. Only what the collection module uses exists yet
// (opening on a set); the collection screen's own work fills it in. The list shares this file while it
// is this small.
#include <cstdint>
#include <functional>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRoleCollecFoldPanel : public engine::Behaviour {
 public:
  TV_CLASS_NAME(UIRoleCollecFoldPanel);

  // Unfolds and scrolls to the set's entry. Forwarded to s_jumpToCollectHook.
  void JumpToCollect(int32_t collectId) {
    if (s_jumpToCollectHook) s_jumpToCollectHook(*this, collectId);
  }

  static inline std::function<void(UIRoleCollecFoldPanel& panel, int32_t collectId)> s_jumpToCollectHook;
};

class UIRoleCollectWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UIRoleCollectWindow);
  // UIWindow's fields and uiRoleCollectFoldPanel.
  static engine::FieldList TemplateFields();

  // Keeps the back action and shows.
  void ShowWindow(std::function<void()> backAction);

  engine::Ref<UIRoleCollecFoldPanel> uiRoleCollectFoldPanel;
  // Run by the back button.
  std::function<void()> backCallBack;
};

}  // namespace tv
