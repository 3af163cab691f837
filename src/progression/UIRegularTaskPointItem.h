#pragma once
// One point box above the daily and weekly task window's point bar: the points it needs, a strip of its
// rewards that fades in for a moment when the box is tapped below its threshold, and the box's look:
// open when claimed, shaking and lit once reached, closed otherwise. A tap on a reached box claims it.
//
// Template fields: imgBox, panelLight, txtNeedPoint, panelDetailReward, imgBottom, detailRewardParent,
// uIRegularTaskPointDetailItem (the tile template), boxSkeleton, anim, imgBottomLight (paths). The tap
// comes from the Button on the box's own object.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigTask.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/UIRegularTaskPointDetailItem.h"

namespace tv {

class UIRegularTaskWindow;

class UIRegularTaskPointItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRegularTaskPointItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float kDetailFadeTime = 0.3f;
  static constexpr float kDetailShowTime = 1.5f;

  void RefreshShow(UIRegularTaskWindow* window, std::shared_ptr<const ConfigRegularTaskPoint> row);
  // One tile per well-formed reward entry, the rest hidden; the strip's background fits it at once.
  void RefreshDetail();
  void RefreshBox();
  // Claimed: the error "已经领取过奖励". Below the threshold: ShowDetail. Reached: the claim.
  void OnClickItem();
  // The strip fades in, and HideDetail follows kDetailShowTime later.
  void ShowDetail();
  // The strip's alpha to 0 at once (a fade under way stops).
  void HideDetail();
  int32_t GetNeedPoint() const { return configRegularTaskTotal ? configRegularTaskTotal->point : 0; }

  engine::Ref<engine::Image> imgBox;
  engine::Ref<engine::Object> panelLight;
  engine::Ref<engine::Text> txtNeedPoint;
  engine::Ref<engine::CanvasGroup> panelDetailReward;
  engine::Ref<engine::RectTransform> imgBottom;
  engine::Ref<engine::RectTransform> detailRewardParent;
  engine::Ref<UIRegularTaskPointDetailItem> uIRegularTaskPointDetailItem;
  engine::Ref<engine::UiSkeleton> boxSkeleton;
  engine::Ref<engine::ClipPlayer> anim;
  engine::Ref<engine::Object> imgBottomLight;

  engine::Ref<UIRegularTaskWindow> win;
  std::shared_ptr<const ConfigRegularTaskPoint> configRegularTaskTotal;
  std::vector<engine::Ref<UIRegularTaskPointDetailItem>> items;

 protected:
  void Awake() override;
};

}  // namespace tv
