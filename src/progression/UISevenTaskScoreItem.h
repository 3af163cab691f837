#pragma once
// One score milestone of the seven-day task window: its score, its first reward, the lights of a reached
// milestone, the cover of a claimed one and its pop. A tap claims a reached milestone and previews an
// unreached one's reward.
//
// Template fields: aniLightBack, aniLightFore, reward, imgMask, imgTriangle1, imgTriangle2, txtScore,
// oneScale (paths); the Button on the milestone's own object is the tap.
#include <memory>

#include "data/ConfigTask.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/UIRewardItem_Simple.h"

namespace tv {

class UISevenTaskWindow;

class UISevenTaskScoreItem : public engine::Behaviour {
 public:
  TV_CLASS(UISevenTaskScoreItem, engine::Behaviour);
  static engine::FieldList Fields();

  void Init(UISevenTaskWindow* window, std::shared_ptr<const ConfigSevenTaskScore> config);
  // Lights, cover and marks by the claimed set and the score; an unclaimed milestone adds its pop to the
  // window's pops.
  void RefreshShow();
  void OnClickGet();

  // --- template
  engine::Ref<engine::UiSkeleton> aniLightBack;
  engine::Ref<engine::UiSkeleton> aniLightFore;
  engine::Ref<UIRewardItem_Simple> reward;
  engine::Ref<engine::Image> imgMask;
  engine::Ref<engine::Image> imgTriangle1;
  engine::Ref<engine::Image> imgTriangle2;
  engine::Ref<engine::Text> txtScore;
  engine::Ref<UIEffect_OnceScale> oneScale;
  // --- state
  engine::Ref<UISevenTaskWindow> m_window;
  std::shared_ptr<const ConfigSevenTaskScore> m_config;

 protected:
  void Awake() override;
};

}  // namespace tv
