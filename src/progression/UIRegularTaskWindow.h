#pragma once
// The daily and weekly task window, opened from the lobby's side panel and the daily-task jump: one tab
// per task centre, the selected centre's point bar with its point boxes, its task rows (claimable first,
// claimed last) and the claim-all button, and the time to the centre's next start-over, checked every
// frame. It always opens on the daily kind.
//
// Every opening reads the centres from the daily-task module of the moment (an account change makes the
// module and its centres anew); a kind without a centre shows an empty list and is logged. The
// claim-all button's look follows the daily centre on every tab, as the red dot does; the claim itself
// takes the selected centre's finished tasks.
//
// Template fields (besides UIWindow's): uIRegularTaskType, uIRegularTaskPointItem, uIRegularTaskItem (the
// tab, box and row templates), taskTypeContent, UIRegularTaskTopPanel, UIRegualarTaskPanel (their
// parents), imgProgressBottom, imgProgress, imgClaimAll, txtCliamAll, txtPoint, txtRefreshTime, btnClaimAll,
// btnClose (paths).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "framework/OrderedMap.h"
#include "progression/RegularTaskCenter.h"
#include "progression/UIRegularTaskItem.h"
#include "progression/UIRegularTaskPointItem.h"
#include "progression/UIRegularTaskType.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRegularTaskWindow : public UIWindow {
 public:
  TV_CLASS(UIRegularTaskWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr int32_t kDailyKind = 1;
  // The points at the right end of the bar.
  static constexpr float kFullPoints = 100.0f;

  // The centres of the moment, their tabs, the list at its top and the daily kind; then the drawing, the
  // clock and the task-change subscription.
  void Show() override;
  // Drops the subscription, then hides.
  void Hide() override;
  // The selected centre; a stale one starts over (cleared, not saved).
  void SetTaskCenter();
  void OnSelectType(int32_t kind);
  void RefreshShow();
  void RefreshTop();
  void RefreshTask();
  void RefreshButton();
  // The time to the centre's start-over; at 0 or below the centre is cleared and redrawn.
  void RefreshTime();
  void OnClickAll();
  void OnClickClose() { Hide(); }

  engine::Ref<UIRegularTaskType> uIRegularTaskType;
  engine::Ref<UIRegularTaskPointItem> uIRegularTaskPointItem;
  engine::Ref<UIRegularTaskItem> uIRegularTaskItem;
  engine::Ref<engine::Transform> taskTypeContent;
  engine::Ref<engine::Transform> UIRegularTaskTopPanel;
  engine::Ref<engine::Transform> UIRegualarTaskPanel;
  engine::Ref<engine::RectTransform> imgProgressBottom;
  engine::Ref<engine::RectTransform> imgProgress;
  engine::Ref<engine::Image> imgClaimAll;
  engine::Ref<engine::Text> txtCliamAll;
  engine::Ref<engine::Text> txtPoint;
  engine::Ref<engine::Text> txtRefreshTime;
  engine::Ref<engine::Button> btnClaimAll;
  engine::Ref<engine::Button> btnClose;

  bool m_bInit = false;
  int32_t m_iTaskType = kDailyKind;
  OrderedMap<int32_t, std::shared_ptr<RegularTaskCenter>> taskCenters;
  std::vector<engine::Ref<UIRegularTaskType>> taskTypes;
  std::vector<engine::Ref<UIRegularTaskPointItem>> pointItems;
  std::vector<engine::Ref<UIRegularTaskItem>> taskItems;
  std::shared_ptr<RegularTaskCenter> taskCenter;
  float progressWidth = 0;

 protected:
  void Awake() override;
  void Update() override { RefreshTime(); }

 private:
  // taskCenters from the module, and one tab per centre.
  void TakeCenters();
  void HandleTaskInfo(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
};

}  // namespace tv
