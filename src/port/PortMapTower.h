#pragma once
// The tower on the port map: a special piece with nothing to set up or show; its picture sorts with
// the map.
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "port/IPortMapSpecial.h"
#include "port/PortMap.h"

namespace tv {

class PortMapTower : public engine::Behaviour, public IPortMapSpecial {
 public:
  TV_CLASS(PortMapTower, engine::Behaviour);

  EPortSpecial GetSpecialType() const override { return EPortSpecial::Tower; }
  void Init(PortMap&) override {}
  void Show() override {}
};

}  // namespace tv
