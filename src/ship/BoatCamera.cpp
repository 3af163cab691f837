/*
 * Moves the ship camera between view presets and zooms both cameras in steps. A preset move looks
 * up the view and the ship's stage, compares the result with the preset recorded for the camera
 * and, when gradual, runs through mSequence; zoom steps start tweens of their own outside it. Init
 * must come first, because it fills the camera entries, the lookup table and the preset values.
 * Zooming leaves the recorded preset alone, so a later move to the same view does not undo it.
 */
#include "ship/BoatCamera.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/RenderTween.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "ship/ShipRecordSupport.h"

namespace tv {

namespace {

constexpr float kZoomStepSeconds = 0.6f;
constexpr float kPresetSize = 30;

}  // namespace

engine::FieldList BoatCamera::Fields() {
  return engine::FieldsOf<BoatCamera>()
      .Field("cameraBoat", &BoatCamera::cameraBoat)
      .Field("cameraScene", &BoatCamera::cameraScene)
      .Field("minCameraView", &BoatCamera::minCameraView)
      .Field("maxCameraView", &BoatCamera::maxCameraView);
}

void BoatCamera::Init() {
  mSequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  // Both entries start at normal, which no view maps to at stages 1 to 3, so the first preset move
  // at those stages is really carried out.
  m_listCameraInfo = {CameraInfo{cameraBoat, EBoatCameraDis::normal, EBoatCameraType::Boat},
                      CameraInfo{cameraScene, EBoatCameraDis::normal, EBoatCameraType::Scene}};
  InitConfig();
}

void BoatCamera::InitConfig() {
  dicPos[EBoatSceneType::Lobby] = {
      {1, EBoatCameraDis::SmallLobby}, {2, EBoatCameraDis::MiddleLobby}, {3, EBoatCameraDis::BigLobby}};
  dicPos[EBoatSceneType::Formation] = {{1, EBoatCameraDis::SmallFormation},
                                       {2, EBoatCameraDis::MiddleFormation},
                                       {3, EBoatCameraDis::BigFormation}};
  // Every preset gets the same values, size 30 without an offset, so a move from Lobby to
  // Formation recentres the camera and takes its size back to 30.
  for (CameraDisInfo& preset : mCameraDisInfoList) preset = CameraDisInfo{kPresetSize, 0, 0};
}

// A stage outside 1 to 3 or an unlisted view falls back to normal; right after Init that equals
// the recorded preset, and a move then only runs its callback.
EBoatCameraDis BoatCamera::GetBoatCameraDis(EBoatSceneType sceneType) const {
  const auto view = dicPos.find(sceneType);
  if (view == dicPos.end()) return EBoatCameraDis::normal;
  const auto dis = view->second.find(ship_record::Stage());
  return dis == view->second.end() ? EBoatCameraDis::normal : dis->second;
}

BoatCamera::CameraInfo* BoatCamera::Info(EBoatCameraType type) {
  for (CameraInfo& info : m_listCameraInfo)
    if (info.boatCameraType == type) return &info;
  return nullptr;
}

const BoatCamera::CameraDisInfo* BoatCamera::Preset(EBoatCameraDis dis) const {
  const auto index = static_cast<int32_t>(dis);
  if (index < 0 || index >= static_cast<int32_t>(mCameraDisInfoList.size())) return nullptr;
  return &mCameraDisInfoList[static_cast<size_t>(index)];
}

void BoatCamera::BoatMoveToDis(EBoatSceneType sceneType, std::function<void()> cb, float moveTime) {
  const EBoatCameraDis dis = GetBoatCameraDis(sceneType);
  const CameraInfo* boat = Info(EBoatCameraType::Boat);
  if (!boat || dis == boat->boatCameraDis) {
    if (cb) cb();
    return;
  }
  if (mSequence.IsActive() && mSequence.IsPlaying()) mSequence.Kill();
  // MoveCamera inserts into mSequence, so the new sequence must be in place before that call and
  // the playing one stopped, or two moves would pull at the same camera.
  mSequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  MoveCamera(EBoatCameraType::Boat, dis, moveTime);
  mSequence.OnComplete([cb = std::move(cb)] {
    if (cb) cb();
  });
}

void BoatCamera::BoatMoveImmediately(EBoatSceneType sceneType, const std::function<void()>& cb) {
  const EBoatCameraDis dis = GetBoatCameraDis(sceneType);
  CameraInfo* boat = Info(EBoatCameraType::Boat);
  if (boat && dis != boat->boatCameraDis) {
    boat->boatCameraDis = dis;
    engine::Camera* camera = boat->camera.Get();
    const CameraDisInfo* preset = Preset(dis);
    if (camera && preset) {
      camera->SetOrthographicSize(preset->size);
      engine::Transform& transform = camera->GetObject().GetTransform();
      engine::Vector3 position = transform.LocalPosition();
      position.x = preset->offsetX;
      position.y = preset->offsetY;
      transform.SetLocalPosition(position);
    }
  }
  if (cb) cb();
}

void BoatCamera::MoveCamera(EBoatCameraType cameraType, EBoatCameraDis cameraDis, float moveTime) {
  CameraInfo* info = Info(cameraType);
  if (!info || info->boatCameraDis == cameraDis) return;
  info->boatCameraDis = cameraDis;
  engine::Camera* camera = info->camera.Get();
  const CameraDisInfo* preset = Preset(cameraDis);
  if (!camera || !preset) return;
  engine::Transform& transform = camera->GetObject().GetTransform();
  // All three start at time 0 and so run side by side. Separate X and Y tweens leave the camera's
  // local z untouched.
  mSequence.Insert(0, engine::RenderTween::OrthographicSize(*camera, preset->size, moveTime)
                          .SetEase(engine::Ease::InOutSine));
  mSequence.Insert(0, engine::TransformTween::LocalMoveY(transform, preset->offsetY, moveTime)
                          .SetEase(engine::Ease::InOutSine));
  mSequence.Insert(0, engine::TransformTween::LocalMoveX(transform, preset->offsetX, moveTime)
                          .SetEase(engine::Ease::InOutSine));
}

void BoatCamera::BoatCameraMove(float target, float moveTime) {
  engine::Camera* camera = cameraBoat.Get();
  if (!camera) return;
  engine::RenderTween::OrthographicSize(*camera, std::clamp(target, minCameraView, maxCameraView), moveTime)
      .SetEase(engine::Ease::InOutSine);
}

void BoatCamera::SceneCameraMove(float target, float moveTime) {
  engine::Camera* camera = cameraScene.Get();
  if (!camera) return;
  engine::RenderTween::OrthographicSize(*camera, target, moveTime).SetEase(engine::Ease::InOutSine);
}

void BoatCamera::BoatClose() {
  engine::Camera* boat = cameraBoat.Get();
  engine::Camera* scene = cameraScene.Get();
  if (!boat || !scene) return;
  const float size = boat->OrthographicSize();
  float step = offsetSize;
  // The step is cut before either camera moves, so the scene camera follows a third of the real
  // change: with the default limits and a size of 12 the step becomes 2, the ship camera goes to
  // 10 and the scene camera shrinks by 0.67. At 10 the step is 0 and nothing starts.
  if (size - step < minCameraView) step = size - minCameraView;
  if (step == 0) return;
  BoatCameraMove(size - step, kZoomStepSeconds);
  SceneCameraMove(scene->OrthographicSize() - step / 3, kZoomStepSeconds);
}

void BoatCamera::BoatFar() {
  engine::Camera* boat = cameraBoat.Get();
  engine::Camera* scene = cameraScene.Get();
  if (!boat || !scene) return;
  const float size = boat->OrthographicSize();
  float step = offsetSize;
  // Mirrors the cut in BoatClose: from 43 the step of 5 becomes 2, which gives 45 and 0.67 more
  // for the scene camera.
  if (size + step > maxCameraView) step = maxCameraView - size;
  BoatCameraMove(size + step, kZoomStepSeconds);
  SceneCameraMove(scene->OrthographicSize() + step / 3, kZoomStepSeconds);
}

}  // namespace tv
