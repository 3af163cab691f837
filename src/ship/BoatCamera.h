#pragma once
// The ship view's two orthographic cameras: the ship camera (ship and crew) and the scene camera (sea and
// scenery). Keeps the camera presets per view and ship stage and moves the ship camera between them; a
// preset move records the preset at once, so a second move to the same view starts nothing. The scene
// camera never takes a preset: only the zoom steps change it. Main loop only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/ClassName.h"
#include "ship/ShipSceneEnums.h"

namespace tv {

class BoatCamera : public engine::Behaviour {
 public:
  TV_CLASS(BoatCamera, engine::Behaviour);
  static engine::FieldList Fields();

  struct CameraInfo {
    engine::Ref<engine::Camera> camera;
    EBoatCameraDis boatCameraDis = EBoatCameraDis::normal;
    EBoatCameraType boatCameraType = EBoatCameraType::Boat;
  };
  struct CameraDisInfo {
    float size = 0;
    float offsetX = 0;
    float offsetY = 0;
  };

  // A new sequence; both cameras listed at no preset; the preset table.
  void Init();
  void InitConfig();
  // The preset of the view at the ship's current stage; normal when the table has none.
  EBoatCameraDis GetBoatCameraDis(EBoatSceneType sceneType) const;
  // Moves the ship camera to the view's preset over moveTime, calling cb at the end (at once when the
  // camera already stands there).
  void BoatMoveToDis(EBoatSceneType sceneType, std::function<void()> cb, float moveTime);
  // The same at once; cb runs in every case.
  void BoatMoveImmediately(EBoatSceneType sceneType, const std::function<void()>& cb);
  // Records the preset and inserts the camera's size and offset tweens at time 0 of the sequence.
  void MoveCamera(EBoatCameraType cameraType, EBoatCameraDis cameraDis, float moveTime);
  // The ship camera's size towards target, kept within [minCameraView, maxCameraView].
  void BoatCameraMove(float target, float moveTime);
  void SceneCameraMove(float target, float moveTime);
  // One zoom step in or out; the scene camera follows by a third of the step.
  void BoatClose();
  void BoatFar();

  // The camera entry of that type; null before Init.
  CameraInfo* Info(EBoatCameraType type);

  engine::Ref<engine::Camera> cameraBoat;
  engine::Ref<engine::Camera> cameraScene;
  float minCameraView = 10;
  float maxCameraView = 45;
  std::vector<CameraInfo> m_listCameraInfo;
  std::array<CameraDisInfo, static_cast<size_t>(EBoatCameraDis::Count)> mCameraDisInfoList{};
  engine::Sequence mSequence;
  float offsetSize = 5;
  std::map<EBoatSceneType, std::map<int32_t, EBoatCameraDis>> dicPos;

 private:
  const CameraDisInfo* Preset(EBoatCameraDis dis) const;
};

}  // namespace tv
