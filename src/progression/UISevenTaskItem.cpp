/*
 * Shows one task in a row and acts on its claim and go buttons. Init does all the drawing from the
 * task's state at that moment, so later progress appears only when Init runs again. A claim
 * therefore ends by asking the window to redraw tabs, score and list.
 */
#include "progression/UISevenTaskItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "engine/ui/RectTransform.h"
#include "framework/UtilityText.h"
#include "progression/SevenDayScreens.h"
#include "progression/UISevenTaskWindow.h"
#include "ui/RectTransformExtension.h"

namespace tv {

engine::FieldList UISevenTaskItem::Fields() {
  using C = UISevenTaskItem;
  return engine::FieldsOf<C>()
      .Field("txtNote", &C::txtNote)
      .Field("imgProgressBg", &C::imgProgressBg)
      .Field("imgProgress", &C::imgProgress)
      .Field("txtProgress", &C::txtProgress)
      .Field("reward", &C::reward)
      .Field("btnGet", &C::btnGet)
      .Field("btnGo", &C::btnGo)
      .Field("panelGeted", &C::panelGeted);
}

void UISevenTaskItem::Awake() {
  if (btnGet) btnGet->onClick.Add(engine::Bind<&UISevenTaskItem::OnClickGet>(this));
  if (btnGo) btnGo->onClick.Add(engine::Bind<&UISevenTaskItem::OnClickGo>(this));
}

void UISevenTaskItem::Init(UISevenTaskWindow* window, std::shared_ptr<SevenTask> task) {
  m_window = engine::Ref<UISevenTaskWindow>(window);
  m_sevenTask = std::move(task);
  // Without a task or its config the row keeps what it showed before.
  if (!m_sevenTask || !m_sevenTask->m_config) return;
  const SevenTask& shown = *m_sevenTask;
  GetObject().SetName("task_" + std::to_string(shown.m_config->taskId));
  CrewUi::SetText(txtNote, shown.m_config->note);
  const int32_t target = shown.GetTarget();
  // Progress beyond the target is cut, so 13 of 10 reads "10/10" and the bar does not outgrow its
  // background.
  const int32_t progress = std::min(shown.GetProgress(), target);
  const auto* background =
      imgProgressBg ? dynamic_cast<const engine::RectTransform*>(&imgProgressBg->GetTransform()) : nullptr;
  // The fill is sized as a share of the background's current width: at 400 wide, a ratio of 0.3
  // gives 120. Without a background the fill shrinks to 0.
  const float width = background ? background->GetRect().width : 0;
  if (engine::Image* fill = imgProgress.Get())
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&fill->GetTransform()))
      RectTransformExtension::SetSizeWidth(*rect, width * SevenDayScreens::BarRatio(progress, target));
  CrewUi::SetText(txtProgress, Utility::Text::Format("{0}/{1}", progress, target));
  SevenDayScreens::ShowFirstReward(reward, shown.m_config->reward);
  // The claimed flag decides first; IsFinish only chooses between the two buttons while the task
  // is unclaimed.
  CrewUi::SetActive(panelGeted, shown.m_geted);
  CrewUi::SetActive(btnGet, !shown.m_geted && shown.IsFinish());
  CrewUi::SetActive(btnGo, !shown.m_geted && !shown.IsFinish());
}

void UISevenTaskItem::OnClickGet() {
  // The button is only as fresh as the last Init, so the task's state is tested again before the
  // claim.
  if (!m_sevenTask || m_sevenTask->m_geted || !m_sevenTask->IsFinish()) return;
  // The claim may open the rewards window; the row may be redrawn for another task meanwhile.
  const std::shared_ptr<SevenTask> task = m_sevenTask;
  const engine::Ref<UISevenTaskWindow> window = m_window;
  task->GetReward();
  // Tested only after the claim, since the window may have gone while the reward was handed out.
  if (UISevenTaskWindow* shown = window.Get()) {
    shown->RefreshDayList();
    shown->RefreshScoreShow();
    shown->RefreshTaskShow();
  }
}

void UISevenTaskItem::OnClickGo() {
  // Task and window are copied first, because the jump may lead to this row being changed before
  // the window is hidden.
  const std::shared_ptr<SevenTask> task = m_sevenTask;
  const engine::Ref<UISevenTaskWindow> window = m_window;
  if (task && task->HaveJump()) task->Jump();
  if (UISevenTaskWindow* shown = window.Get()) shown->Hide();
}

}  // namespace tv
