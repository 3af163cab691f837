#pragma once
// The sea, the sky and the scenery behind the ship: run-time copies of the three materials (so the day
// cycle's colours never touch the shared assets), the backgrounds stretched to the screen once, the
// scenery's zoom and the sea's speed. Main loop only.
#include <memory>
#include <vector>

#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ClassName.h"
#include "ship/BoatSceneAnim.h"
#include "ship/ShipSceneEnums.h"

namespace tv {

class BoatSceneManager : public engine::Behaviour {
 public:
  TV_CLASS(BoatSceneManager, engine::Behaviour);
  static engine::FieldList Fields();

  // Copies the three materials, gives the copies to their renderers, then FixScale.
  void InitSceneManager();
  // Every background's x scale times 1 (screens narrower than 1 : 2) or 2 × width / height.
  void FixScale();
  // Tweens sceneContent's uniform scale by offset over moveTime; nothing for 0.
  void SceneScaleChange(float offset, float moveTime);
  // 1: both sea skeletons at time scale 1.5; 2: at 1; other types nothing.
  void ChangeSeaSkeleton(int32_t type);
  void PlayAnimation(EBoatState state);
  void StopAllAnim();

  std::vector<engine::Ref<engine::Transform>> backgrounds;
  engine::Ref<engine::MeshRenderer> sea;
  engine::Ref<engine::MeshRenderer> sky;
  engine::Ref<engine::MeshRenderer> seaMask;
  std::shared_ptr<engine::Material> seaMat;
  std::shared_ptr<engine::Material> skyMat;
  std::shared_ptr<engine::Material> seaMaskMat;
  engine::Ref<BoatSceneAnim> sceneAnim;
  engine::Ref<engine::Transform> sceneContent;
  engine::Ref<engine::WorldSkeleton> seaUp;
  engine::Ref<engine::WorldSkeleton> seaDown;

  std::shared_ptr<engine::Material> seaMatUse;
  std::shared_ptr<engine::Material> skyMatUse;
  std::shared_ptr<engine::Material> seaMaskMatUse;
};

}  // namespace tv
