#pragma once
// One task row of the seven-day task window: the note, the progress bar and count (a target of 0 or
// less reads as a full bar), the first reward and exactly one of the claimed cover, the claim button and
// the go button.
//
// Template fields: txtNote, imgProgressBg, imgProgress, txtProgress, reward, btnGet, btnGo, panelGeted
// (paths).
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/SevenTask.h"
#include "ui/UIRewardItem_Simple.h"

namespace tv {

class UISevenTaskWindow;

class UISevenTaskItem : public engine::Behaviour {
 public:
  TV_CLASS(UISevenTaskItem, engine::Behaviour);
  static engine::FieldList Fields();

  void Init(UISevenTaskWindow* window, std::shared_ptr<SevenTask> task);
  // A finished task not yet claimed: claimed, then the tabs, the score and the list redrawn.
  void OnClickGet();
  // The task's jump when it has one; the window closes in any case.
  void OnClickGo();

  // --- template
  engine::Ref<engine::Text> txtNote;
  engine::Ref<engine::Image> imgProgressBg;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<UIRewardItem_Simple> reward;
  engine::Ref<engine::Button> btnGet;
  engine::Ref<engine::Button> btnGo;
  engine::Ref<engine::Object> panelGeted;
  // --- state
  engine::Ref<UISevenTaskWindow> m_window;
  std::shared_ptr<SevenTask> m_sevenTask;

 protected:
  void Awake() override;
};

}  // namespace tv
