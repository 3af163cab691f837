#pragma once
// The locked-chapter notice: "需要完成第{0}章节后解锁" with the chapter before it. Entering hides the
// notice, runs the enter callback and opens the map of the chapter after the history chapter, never the
// locked chapter itself.
//
// Template fields (besides UIWindow's): txtNote and the buttons btnEnter and btnClose.
#include <functional>
#include <memory>

#include "data/ConfigAdventure.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIAdventureChapterWarningWindow : public UIWindow {
 public:
  TV_CLASS(UIAdventureChapterWarningWindow, UIWindow);
  static engine::FieldList Fields();

  using EnterCallback = std::function<void()>;  // empty: none

  void ShowWindow(std::shared_ptr<const ConfigAdventureChapter> config, EnterCallback enterCallback);
  void OnClickEnter();
  void OnClickClose() { Hide(); }

  engine::Ref<engine::Text> txtNote;
  engine::Ref<engine::Button> btnEnter;
  engine::Ref<engine::Button> btnClose;
  std::shared_ptr<const ConfigAdventureChapter> m_config;
  EnterCallback m_enterCallback;

 protected:
  void Awake() override;
};

}  // namespace tv
