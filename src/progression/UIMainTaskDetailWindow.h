#pragma once
// The current main task's details, opened from the lobby's main-task panel while the task is unfinished:
// its name, note, progress bar and reward tiles, drawn from the main-task module of the moment at every
// opening. Confirm closes the window and then runs the task's jump, once, when the closing has finished;
// close only closes.
//
// Template fields (besides UIWindow's): txtName, txtNote, transPanelReward (parent of the tiles),
// prefRewardItem (the tile template), transImgProgress, txtProgress, btnConfirm, btnClose (paths).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIRewardItem_Detail.h"
#include "ui/UIWindow.h"

namespace tv {

class UIMainTaskDetailWindow : public UIWindow {
 public:
  TV_CLASS(UIMainTaskDetailWindow, UIWindow);
  static engine::FieldList Fields();

  // The full width of the progress bar.
  static constexpr float kProgressWidth = 718.0f;
  // The reward tiles' resting scale.
  static constexpr float kRewardScale = 0.8f;

  // Shows the window, its scale-in starting from that world position, and draws the current task. Without
  // a current task the texts are emptied and the tiles hidden (logged).
  void ShowWindow(const engine::Vector3& openPos);
  // Keeps the jump of the task current when the closing ends, then hides.
  void OnClickConfirm();
  void OnClickClose() { Hide(); }
  // Deactivates, then runs the kept action once.
  void OnHideFinished() override;

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtNote;
  engine::Ref<engine::Transform> transPanelReward;
  engine::Ref<UIRewardItem_Detail> prefRewardItem;
  engine::Ref<engine::RectTransform> transImgProgress;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnClose;

  std::vector<engine::Ref<UIRewardItem_Detail>> m_itemList;
  std::function<void()> m_hideFinishedCallback;

 protected:
  void Awake() override;

 private:
  void RefreshShow();
  // One tile per well-formed reward entry; the rest hidden.
  void RefreshRewards(const IntRows& rewards);
};

}  // namespace tv
