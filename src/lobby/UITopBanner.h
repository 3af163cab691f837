#pragma once
// The player bar: head, nickname, level, experience bar, power, and the material and currency parts.
// It listens from creation to destruction (while the event bus exists) to UserExpEventArgs and
// UserBaseInfoChangeEventArgs (refresh the user information) and PowerChangeEventArgs (refresh the
// power), each added once.
//
// The head red dot shows for a guest on the first login of the day until any bar's head is clicked;
// that click is remembered for the rest of the run (isShowHeadRedDot, never saved).
//
// Template fields: panelUserInfo, UITopcurrency, UITopMaterial, sanguang, headPanel, txtNickname,
// txtLvNum, txtPower, rectProgress, objHeadRedDot (paths), totalWidth.
#include <any>
#include <memory>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ui/UIHeadPanel.h"

namespace tv {

class UITopBanner : public engine::Behaviour {
 public:
  TV_CLASS(UITopBanner, engine::Behaviour);
  static engine::FieldList Fields();

  // ELoginType Guest.
  static constexpr int32_t kGuestLogin = 5;

  // Shows (and refreshes) the user information, or hides it; shows the material and currency parts as
  // told; refreshes the power and the head red dot.
  void RefreshShow(bool showUserInfo, bool showMaterial, bool showCurrency);
  // Own head and frame, nickname, level, and the experience bar: totalWidth × m_iExp / the level row's
  // exp. A level without a user_level row or with an exp of 0 or less shows a full bar (logged).
  void RefreshUserInfo();
  // The ship's total crew power as decimal text.
  void RefreshPower();
  // Shows the glow and plays its "animation" once on track 0.
  void PlayLevelUpEffect();
  // Clears isShowHeadRedDot for the run, hides the dot and opens UIUserDetailWindow.
  void OnClickHead();

  void OnUserInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnPowerChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  engine::Ref<engine::Object> panelUserInfo;
  engine::Ref<engine::Object> UITopcurrency;
  engine::Ref<engine::Object> UITopMaterial;
  engine::Ref<engine::UiSkeleton> sanguang;
  engine::Ref<UIHeadPanel> headPanel;
  engine::Ref<engine::Text> txtNickname;
  engine::Ref<engine::Text> txtLvNum;
  engine::Ref<engine::Text> txtPower;
  engine::Ref<engine::RectTransform> rectProgress;
  engine::Ref<engine::Object> objHeadRedDot;
  float totalWidth = 250.0f;
  static inline bool isShowHeadRedDot = true;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tv
