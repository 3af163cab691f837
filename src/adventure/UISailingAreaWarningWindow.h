#pragma once
// A locked sea area's unlock requirement: the first unlock chapter above the highest completed one. Enter
// hides the window, runs the enter callback and makes the adventure's latest chapter current (without
// opening its map); close only hides.
//
// Template fields (besides UIWindow's): txtNote, btnEnter, btnClose.
#include <functional>
#include <string>

#include "data/ConfigAdventure.h"
#include "data/TConfigMappedList.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UISailingAreaWarningWindow : public UIWindow {
 public:
  TV_CLASS(UISailingAreaWarningWindow, UIWindow);
  static engine::FieldList Fields();

  // "需要完成第{0}章节后解锁" with the missing chapter; "" when none is missing.
  static std::string NoteText(const ConfigSailingArea& row, int32_t historyChapter);

  void ShowWindow(const ConfigRowPtr<ConfigSailingArea>& row, std::function<void()> enterCallback);
  void OnClickEnter();
  void OnClickClose() { Hide(); }

  engine::Ref<engine::Text> txtNote;
  engine::Ref<engine::Button> btnEnter;
  engine::Ref<engine::Button> btnClose;
  ConfigRowPtr<ConfigSailingArea> m_config;
  std::function<void()> m_enterCallback;

 protected:
  void Awake() override;
};

}  // namespace tv
