#pragma once
// The toast window: an overlay that every toast opens and nothing here closes. The single form drops a
// toast while five are on screen; the list form shows its texts 0.3 s apart and ignores that cap (it
// still counts). Items are copies of tipItem under transItemContent, kept in listItemPool for reuse
// (first idle first), so the pool holds as many items as were ever on screen at once.
//
// CUR_SHOW_NUM is one count for the whole run, over all instances of the window: toasts started minus
// toasts finished or destroyed.
//
// Template fields (besides UIWindow's): transItemContent, tipItem (paths).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "ui/UILitAlertItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UILitAlertWindow : public UIWindow {
 public:
  TV_CLASS(UILitAlertWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr int32_t MAX_SHOW_NUM = 5;
  static int32_t CUR_SHOW_NUM;

  // Opens the window, then shows the toast unless MAX_SHOW_NUM are on screen (then it is dropped).
  void ShowWindow(const std::string& text, const std::string& title);
  // Opens the window, then shows each text in order, 0.3 s apart, without the cap; an empty list ends
  // after one frame with no toast.
  void ShowWindow(const std::vector<std::string>& texts, const std::string& title);
  // One toast on the first idle item, or on a new copy of tipItem (no cap check).
  void ShowTip(const std::string& text, const std::string& title);

  engine::Ref<engine::Transform> transItemContent;
  engine::Ref<UILitAlertItem> tipItem;
  std::vector<engine::Ref<UILitAlertItem>> listItemPool;

 private:
  engine::Routine ShowTips(std::vector<std::string> texts, std::string title);
  UILitAlertItem* TakeIdleItem();
};

}  // namespace tv
