#pragma once
// One reward box on the trials window's star bar: closed and dim while the total stars are below its
// row's starNum, closed with the claimable node and both animators playing once reached and not
// claimed, open once claimed. A tap on the button of its own object goes to the window's claim.
//
// Template fields: trans_root, canGetNode, lightAnim, boxAnim, img_box, txt_starNum, btn_box.
#include <cstdint>
#include <memory>

#include "engine/anim/StateAnimator.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class ConfigTrialsStarReward;
class UITrialsFunc;

class UITrialsStarReward : public engine::Behaviour {
 public:
  TV_CLASS(UITrialsStarReward, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kBoxClosed = "adventure_img_box01";
  static constexpr const char* kBoxOpen = "adventure_img_box02";

  // Shows the row at that position against the record's total stars and claimed mark.
  void RefreshShow(std::shared_ptr<const ConfigTrialsStarReward> config, int32_t position,
                   UITrialsFunc* owner);
  void OnClickStarReward();

  engine::Ref<engine::Transform> trans_root;
  engine::Ref<engine::Object> canGetNode;
  engine::Ref<engine::StateAnimator> lightAnim;
  engine::Ref<engine::StateAnimator> boxAnim;
  engine::Ref<engine::Image> img_box;
  engine::Ref<engine::Text> txt_starNum;
  engine::Ref<engine::Button> btn_box;
  std::shared_ptr<const ConfigTrialsStarReward> mConfig;
  int32_t mPosition = 0;
  UITrialsFunc* mDelegate = nullptr;

 protected:
  void Awake() override;
};

}  // namespace tv
