#pragma once
// The seven-day task window, opened from the lobby's side panel: the day tabs (one per final-reward row,
// made on the first opening and kept), the selected day's tasks (rows reused), its final reward and the
// score bar with its milestones (made once, like the tabs). It reads the seven-day module anew at every
// opening and asks it for every claim. A bar over a target or last milestone score of 0 or less reads
// as full. Pops that refreshes add run once when the next opening finishes.
//
// Template fields (besides UIWindow's): panelScore, imgScoreProgressBg, imgScoreProgress, txtScore,
// imgSelectDay, panelDays, Content, finalReward, imgFinalMask, imgFinalRed, aniRole, finalOneScale,
// taskScrollView, prefUIServerTaskDay, prefUIServerTaskItem, prefUISevenTaskScoreItem (the inactive
// tab, row and milestone copied for each), btnFinalGet, btnClose.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/ModuleRef.h"
#include "progression/SevenTaskManager.h"
#include "progression/UISevenTaskDay.h"
#include "progression/UISevenTaskItem.h"
#include "progression/UISevenTaskScoreItem.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/UIRewardItem_Simple.h"
#include "ui/UIWindow.h"

namespace tv {

class UISevenTaskWindow : public UIWindow {
 public:
  TV_CLASS(UISevenTaskWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr float kMoveTime = 0.2f;
  static constexpr const char* kFinalNotReady = "完成当日所有任务后可领取";

  void ShowWindow();
  void OnShowFinished() override;

  // Nothing for the selected tab; else selects it, redraws the tabs and the list and moves the marker.
  void SelectDay(UISevenTaskDay& tab);
  void RefreshDayList();
  void RefreshScoreShow();
  void RefreshTaskShow();
  void RefreshFinalShow();
  void OnClickFinalGet();
  void OnClickClose() { Hide(); }

  // The module of this account (null without one) and the account's day.
  SevenTaskManager* Manager() { return m_manager.Resolve(); }
  int32_t LifeDay() const { return m_lifeDay; }
  int32_t SelectedDay() const { return m_selectDay ? m_selectDay->Day() : 0; }
  void AddPop(std::function<void()> pop) { m_onShowFinishedAction.push_back(std::move(pop)); }

  // --- template
  engine::Ref<engine::Transform> panelScore;
  engine::Ref<engine::RectTransform> imgScoreProgressBg;
  engine::Ref<engine::Image> imgScoreProgress;
  engine::Ref<engine::Text> txtScore;
  engine::Ref<engine::Transform> imgSelectDay;
  engine::Ref<engine::RectTransform> panelDays;
  engine::Ref<engine::Transform> Content;
  engine::Ref<UIRewardItem_Simple> finalReward;
  engine::Ref<engine::Image> imgFinalMask;
  engine::Ref<engine::Image> imgFinalRed;
  engine::Ref<engine::UiSkeleton> aniRole;
  engine::Ref<UIEffect_OnceScale> finalOneScale;
  engine::Ref<engine::ScrollRect> taskScrollView;
  engine::Ref<UISevenTaskDay> prefUIServerTaskDay;
  engine::Ref<UISevenTaskItem> prefUIServerTaskItem;
  engine::Ref<UISevenTaskScoreItem> prefUISevenTaskScoreItem;
  engine::Ref<engine::Button> btnFinalGet;
  engine::Ref<engine::Button> btnClose;
  // --- state
  std::vector<engine::Ref<UISevenTaskDay>> m_dayList;
  std::vector<engine::Ref<UISevenTaskScoreItem>> m_scoreList;
  std::vector<engine::Ref<UISevenTaskItem>> m_taskList;
  engine::Ref<UISevenTaskDay> m_selectDay;
  std::vector<std::function<void()>> m_onShowFinishedAction;

 protected:
  void Awake() override;

 private:
  // One tab per final row and one milestone per score row, placed along the bar.
  void MakeTabsAndMilestones();
  // Open tabs first, then those with a claimable task, then the later day.
  UISevenTaskDay* ChooseDay() const;
  // The final row of the selected day; null without one.
  const ConfigSevenTaskFinal* SelectedFinal() const;
  // The bar's fill width for a share of it.
  float BarWidth(float ratio) const;

  ModuleRef<SevenTaskManager> m_manager;
  int32_t m_lifeDay = 0;
  bool m_made = false;
};

}  // namespace tv
