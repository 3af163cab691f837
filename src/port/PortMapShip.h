#pragma once
// The ship on the port map: the picture of the ship's stage ("Ship2" for stage 2) under
// transManifestPoint, and its overlay with the can-upgrade mark. A tap (or the overlay's button) opens
// the ship window once the shipyard's upgrade is unlocked. Main loop only.
#include <cstdint>
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ClassName.h"
#include "port/IPortMapSpecial.h"
#include "port/IPortMapSprite.h"
#include "port/PortMap.h"

namespace tv {

class PortMapManifest;
class UIPortShipAppend;

class PortMapShip : public engine::Behaviour, public IPortMapSpecial, public IPortMapSprite {
 public:
  TV_CLASS(PortMapShip, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view kPicturePath = "Port/Special/";

  EPortSpecial GetSpecialType() const override { return EPortSpecial::Ship; }
  // Ties the overlay to the ship and places it here; the first picture child becomes the current one.
  void Init(PortMap& map) override;
  void Show() override;
  // The picture of the ship's stage, loaded when it is not the one wanted last (a failed load is logged
  // and keeps the old picture).
  void RefreshManifest();
  // Opens the ship window once the shipyard's upgrade is unlocked (the lock notice otherwise).
  void OnClickBuilding();
  const std::string& GetManifestLoadResName() const { return m_manifestLoadResName; }

  float GetOrderPos() const override;
  void SetSortingOrder(int32_t order) override;

  engine::Ref<engine::Transform> transManifestPoint;
  engine::Ref<UIPortShipAppend> append;

  engine::Ref<PortMap> m_map;
  engine::Ref<PortMapManifest> m_manifest;
  std::string m_manifestResName;
  std::string m_manifestLoadResName;

 private:
  void AdoptManifest(PortMapManifest& manifest);
};

}  // namespace tv
