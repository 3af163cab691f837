#pragma once
// The overlay above one building on the port map: at most one group of marks shown at a time (the
// build timer, the finished mark, the output bubble, the can-upgrade or trading-refresh mark, the
// dispatch mark; the first that applies wins), refreshed at the end of every frame while it is active,
// with the output bubble floating up and down. Its buttons work the building. Main loop only.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIPropIcon.h"

namespace tv {

class PortBuilding;
class PortMapBuilding;

// The group of marks an overlay shows.
enum class EPortAppendGroup : int32_t { None, Timer, Upgraded, Output, CanUpgrade, TradingRefresh, Dispatch };

class UIPortBuildingAppend : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingAppend, engine::Behaviour);
  static engine::FieldList Fields();

  // The bubble shows only this long after the last collection.
  static constexpr int64_t kBubbleQuietMs = 4999;
  static constexpr float kFloatHeight = 20;
  static constexpr float kFloatSeconds = 1.2f;

  // Keeps the building and the bubble's resting place.
  void Init(PortMapBuilding& mapBuilding);
  // RefreshShow, then (while active) the refresh after every frame's updates and the bubble float.
  void Show();
  // The output item's icon, then UpdateShow.
  void RefreshShow();
  // Hides every mark, then shows the first group that applies.
  void UpdateShow();
  // The group UpdateShow chose last.
  EPortAppendGroup ShownGroup() const { return m_shown; }

  void OnClickGetOutput();
  void OnClickPayDiamond();
  void OnClickEnterUpgrade();
  void OnClickUpgrade();
  void OnClickDispatch();
  void OnClickTradingRefresh();

  // Which group applies to the building now (first match wins).
  static EPortAppendGroup ChooseGroup(const PortBuilding& building, int64_t nowMs);

  engine::Ref<engine::Image> imgUpgraded;
  engine::Ref<engine::Image> imgTimeBg;
  engine::Ref<engine::Text> txtUpgradeTime;
  engine::Ref<engine::Image> imgResBg;
  engine::Ref<engine::Image> imgPer;
  engine::Ref<engine::Text> txtResPer;
  engine::Ref<UIPropIcon> propIcon;
  engine::Ref<engine::Image> imgCanUpgrade;
  engine::Ref<engine::Image> imgDispatchAdd;
  engine::Ref<engine::Image> imgTradingRefresh;

  engine::Ref<PortMapBuilding> m_portMapBuilding;
  PortBuilding* m_portBuilding = nullptr;
  engine::Vector3 m_resInitPosition;

 protected:
  // The float moves on, or starts while the bubble is shown.
  void Update() override;
  // The marks, after every behaviour's update of the frame. Both run as plain per-frame hooks, not as
  // routines or tweens, so a shown port never counts as work still under way.
  void LateUpdate() override;

 private:
  void StartFloat();

  EPortAppendGroup m_shown = EPortAppendGroup::None;
  bool m_started = false;
  // The float under way: from, to, its length and how far it has run; then the way down.
  bool m_floating = false;
  bool m_floatingUp = false;
  float m_floatFrom = 0;
  float m_floatTo = 0;
  float m_floatSeconds = 0;
  float m_floatElapsed = 0;
};

}  // namespace tv
