/*
 * Shows one score reward and handles its tap. Init binds the row and writes its score; RefreshShow
 * then picks the claimed, reached or not yet reached look from the manager's claimed set and
 * score, so it has to follow Init and any change to either. A tap goes by the same two tests: it
 * claims a reached reward, previews one not yet reached and ignores a claimed one.
 */
#include "progression/UISevenTaskScoreItem.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "progression/SevenDayScreens.h"
#include "progression/UISevenTaskWindow.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UISevenTaskScoreItem::Fields() {
  using C = UISevenTaskScoreItem;
  return engine::FieldsOf<C>()
      .Field("aniLightBack", &C::aniLightBack)
      .Field("aniLightFore", &C::aniLightFore)
      .Field("reward", &C::reward)
      .Field("imgMask", &C::imgMask)
      .Field("imgTriangle1", &C::imgTriangle1)
      .Field("imgTriangle2", &C::imgTriangle2)
      .Field("txtScore", &C::txtScore)
      .Field("oneScale", &C::oneScale);
}

void UISevenTaskScoreItem::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UISevenTaskScoreItem::OnClickGet>(this));
}

void UISevenTaskScoreItem::Init(UISevenTaskWindow* window,
                                std::shared_ptr<const ConfigSevenTaskScore> config) {
  m_window = engine::Ref<UISevenTaskWindow>(window);
  m_config = std::move(config);
  if (!m_config) return;
  GetObject().SetName("score_" + std::to_string(m_config->itemId));
  CrewUi::SetText(txtScore, std::to_string(m_config->score));
}

void UISevenTaskScoreItem::RefreshShow() {
  // Everything is switched off first, so no mark of an earlier state survives and an item without
  // a row or manager stays bare.
  CrewUi::SetActive(aniLightBack, false);
  CrewUi::SetActive(aniLightFore, false);
  CrewUi::SetActive(imgMask, false);
  CrewUi::SetActive(imgTriangle1, false);
  CrewUi::SetActive(imgTriangle2, false);
  UISevenTaskWindow* window = m_window.Get();
  const SevenTaskManager* manager = window ? window->Manager() : nullptr;
  if (!m_config || !manager) return;
  SevenDayScreens::ShowFirstReward(reward, m_config->reward);
  // Tested before the score, because a claimed reward normally still has its score reached and
  // would otherwise light up again.
  if (manager->m_getScoreSet.count(m_config->itemId)) {
    CrewUi::SetActive(imgMask, true);
    CrewUi::SetActive(imgTriangle2, true);
    return;
  }
  // Reaching the exact score is enough: 50 points open a reward set at 50. imgTriangle2 serves
  // both the claimed and the unreached look, imgTriangle1 only the reached one.
  const bool reached = manager->m_score >= m_config->score;
  CrewUi::SetActive(imgTriangle2, !reached);
  CrewUi::SetActive(aniLightBack, reached);
  CrewUi::SetActive(aniLightFore, reached);
  CrewUi::SetActive(imgTriangle1, reached);
  // Claimed items have returned above, so only the other two looks register a pop. The closure
  // copies the Ref and does not need this item to outlive it.
  const engine::Ref<UIEffect_OnceScale> pop = oneScale;
  window->AddPop([pop] {
    if (UIEffect_OnceScale* effect = pop.Get()) effect->Play();
  });
}

void UISevenTaskScoreItem::OnClickGet() {
  UISevenTaskWindow* window = m_window.Get();
  SevenTaskManager* manager = window ? window->Manager() : nullptr;
  if (!m_config || !manager || manager->m_getScoreSet.count(m_config->itemId)) return;
  if (manager->m_score >= m_config->score) {
    manager->GetScoreReward(*m_config);
    // Redrawn from the manager's set, so the claimed look depends on GetScoreReward having entered
    // this itemId there.
    RefreshShow();
    return;
  }
  const std::vector<int32_t>* first = SevenDayScreens::FirstReward(m_config->reward);
  // With no first reward to show, a tap on an unreached item does nothing.
  if (!first) return;
  // The window may be gone when the preview calls back, so it is held by Ref and tested before it
  // is hidden.
  const engine::Ref<UISevenTaskWindow> self = m_window;
  SevenDayScreens::ShowRewardPreview((*first)[0], (*first)[1], [self] {
    if (UISevenTaskWindow* shown = self.Get()) shown->Hide();
  });
}

}  // namespace tv
