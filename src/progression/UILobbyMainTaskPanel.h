#pragma once
// The lobby's main-task panel: the current main-line task's name, its progress as a bar and "p/t", and
// the claim button (btnGet, the guide's target at "UILobbyMainTaskPanel/btnGet" below the lobby's root)
// that claims a finished task or opens its details. It is shown on the Sail and Town tabs only, slides in
// from the left each time it becomes active, and can be dragged up and down.
//
// The task is read from the main-task module at every refresh: an account change makes the module anew.
// A target of 0 or less reads as a full bar.
//
// Template fields: txtProgressNote, imgProgress, txtProgress, panelDoing, panelDone, touch, objBtnGet,
// touchRectTrans (paths).
#include <any>
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ui/UITouch.h"

namespace tv {

class MainTask;

class UILobbyMainTaskPanel : public engine::Behaviour {
 public:
  TV_CLASS(UILobbyMainTaskPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // How far left of its resting place the panel waits before sliding in.
  static constexpr float kHiddenOffset = 200;
  // The drag keeps the panel this far from the screen's bottom and top.
  static constexpr float kTouchMargin = 360;
  // The flying rewards of a claim start this far right of the panel.
  static constexpr float kRewardFlyOffsetX = 200;

  // The fill of progress p towards target t: p / t, full for a target of 0 or less.
  static float FillOf(int32_t progress, int32_t target);

  // --- with the lobby window
  void Show();
  void Hide();

  // Active exactly when m_allowShow.
  void RefreshAllowShow();
  void RefreshShow();
  void RefreshProgress();
  void PlayShowAnim();
  void InitShowAnim();
  // The claim button: claims a finished task, else opens its details from the button.
  void OnClickGetReward();

  void MainTaskCallback(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void LobbyBtnCallback(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  void OnTouchBegin(engine::PointerEvent& event);
  void OnTouchDrag(engine::PointerEvent& event);
  void OnTouchEnd(engine::PointerEvent& event);

  // --- template
  engine::Ref<engine::Text> txtProgressNote;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Object> panelDoing;
  engine::Ref<engine::Object> panelDone;
  engine::Ref<UITouch> touch;
  engine::Ref<engine::Object> objBtnGet;
  engine::Ref<engine::RectTransform> touchRectTrans;
  // --- state
  float m_touchTopY = 0;
  float m_touchBottomY = 0;
  engine::Vector2 touchOffset{0, 0};
  bool m_allowShow = true;
  bool isPlayingShowAnim = false;
  float mainTaskPanelPosX = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The module's current main-line task, or null when it has none (or there is no module).
  static const MainTask* CurrentTask();
  void ShowDone(bool done);
  void WriteProgressText(int32_t progress, int32_t target);
  // The drag's pointer in the parent's space; false when it cannot be placed there.
  bool PointerInParent(const engine::PointerEvent& event, engine::Vector2& local) const;

  engine::Tween fillTween_;
};

}  // namespace tv
