#pragma once
// The ship's total crew power (DataCenterBoat::m_iTotalPower) on a background that widens for six-digit
// powers; a click opens the crew effect summary (UITeamEffectWindow). The click comes from the Button on
// its object (bound at creation).
//
// Template fields: imgBottom, txtPower (paths).
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIPowerPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIPowerPanel, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float SHORTLENGTH = 335.0f;
  static constexpr float LONGLENGTH = 425.0f;
  static constexpr int32_t kLongPower = 100000;

  // The power as decimal text; the background SHORTLENGTH wide below kLongPower, else LONGLENGTH.
  // Without a data centre: logged, nothing changes.
  void RefreshShow();
  void OnClickItem();

  engine::Ref<engine::RectTransform> imgBottom;
  engine::Ref<engine::Text> txtPower;

 protected:
  void Awake() override;
};

}  // namespace tv
