#pragma once
// The ship's overlay on the port map: the can-upgrade mark while the ship can level up, refreshed every
// frame while shown; its button does what a tap on the ship does. Main loop only.
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"

namespace tv {

class PortMapShip;

class UIPortShipAppend : public engine::Behaviour {
 public:
  TV_CLASS(UIPortShipAppend, engine::Behaviour);
  static engine::FieldList Fields() {
    return engine::FieldsOf<UIPortShipAppend>().Field("imgCanUpgrade", &UIPortShipAppend::imgCanUpgrade);
  }

  void Init(PortMapShip& ship);
  void Show();
  void UpdateShow();
  void OnClickUpgrade();

  engine::Ref<engine::Image> imgCanUpgrade;
  engine::Ref<PortMapShip> m_portMapShip;

 protected:
  void Update() override;
};

}  // namespace tv
