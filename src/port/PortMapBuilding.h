#pragma once
// One building's picture on the port map: which building it is (set in the template), its current phase
// picture under transManifestPoint (the picture of the row's phase, or of the next row's as soon as a
// build has run its time), the building-site animation shown while it is being built, its overlay, and
// what a tap on it does (enter a finished build, else collect and open the building menu; the museum and
// the dormitory only say they are coming). The building screens use its building, its positions and the
// finish-now price and payment. Made by the port map's template; Init ties it to the model. Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/ConfigEnums.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "framework/ClassName.h"
#include "port/IPortMapSprite.h"
#include "port/PortMap.h"
#include "port/PortMapManifest.h"
#include "port/UIPortBuildingAppend.h"

namespace tv {

class PortBuilding;

class PortMapBuilding : public engine::Behaviour, public IPortMapSprite {
 public:
  TV_CLASS(PortMapBuilding, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view kPicturePath = "Port/Building/";

  // Keeps the references; names the overlay after this object and places it here; the first child of
  // transManifestPoint becomes the current picture (named after this object, tapping it taps the
  // building); the bottom of its sprite is where every later picture stands.
  void Init(PortMap& map, std::shared_ptr<PortBuilding> building, UIPortBuildingAppend& append);
  // The picture of the phase, the overlay and the site animation brought up to date.
  void Show();
  // Loads the picture of the phase wanted now, when it is not the one wanted last; a failed load is
  // logged and keeps the old picture.
  void RefreshManifest();
  // The site animation while a build runs; hidden otherwise.
  void RefreshBuildAni();
  // Inside the camera's view at once, else once the camera has moved there.
  void OnClickBuilding();
  void ExecuteClickBuilding();
  // A finished build is entered: the new picture, the overlay and the finishing animation and sound.
  bool EnterUpgrade();
  // The diamonds that finish the build now.
  int64_t CountPayDiamond() const;
  // Asks, then finishes the build for diamonds (the price computed again on confirm); the callback runs
  // after a payment.
  void PayDiamond(std::function<void()> onSuccess);
  void PlayBuildAni();
  void PlayEnterUpgradeAni();
  // Each frame while a build is finished but not entered: the new picture, and the site's smoke once.
  void RefreshEndBuildAni();

  EPortBuilding GetBuildingType() const { return ePortBuilding; }
  PortBuilding* GetPortBuilding() const { return m_portBuilding.get(); }
  const std::shared_ptr<PortBuilding>& GetPortBuildingPtr() const { return m_portBuilding; }
  PortMap* GetMap() const { return m_map.Get(); }
  UIPortBuildingAppend* GetAppend() const { return m_append.Get(); }
  PortMapManifest* GetManifest() const { return m_manifest.Get(); }
  // The building object's world position, and that point on the screen through the port camera (the
  // world position itself without a camera).
  engine::Vector3 GetWorldPosition() const;
  engine::Vector3 GetScreenPosition() const;
  // The name of the picture loaded now ("Bakery2").
  const std::string& GetManifestLoadResName() const { return m_manifestLoadResName; }

  // Sorted by its picture's sorting point; the order reaches the picture and the site animation.
  float GetOrderPos() const override;
  void SetSortingOrder(int32_t order) override;

  // Template references.
  EPortBuilding ePortBuilding = EPortBuilding::Default;
  engine::Ref<engine::Transform> transManifestPoint;
  engine::Ref<engine::WorldSkeleton> skeletonBuild;
  engine::Ref<engine::Renderer> meshBuild;

  // State.
  std::shared_ptr<PortBuilding> m_portBuilding;
  engine::Ref<PortMap> m_map;
  engine::Ref<UIPortBuildingAppend> m_append;
  engine::Ref<PortMapManifest> m_manifest;
  std::string m_manifestResName;
  std::string m_manifestLoadResName;
  float m_bottomY = 0;

 private:
  // The phase picture wanted now ("Bank2").
  std::string WantedManifestName() const;
  // The picture object becomes the current one: under transManifestPoint at zero, named after this
  // object, tapping it taps the building.
  void AdoptManifest(PortMapManifest& manifest);
  void OpenMenu();
};

}  // namespace tv
