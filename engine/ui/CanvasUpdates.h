#pragma once
// The canvas phase of one runtime: places root canvases for the current screen, lays out the
// rectangles whose layout is out of date, then rebuilds the meshes of changed graphics.
// Made on first use (runtime.Service<CanvasUpdates>()); Canvas::UpdateNow runs it at once.
//
// Layout rebuilds are marked on layout roots (see Layout::MarkForRebuild). Marks made while layouts
// are being rebuilt wait for the next run, so a layout that changes itself settles instead of looping.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

class Runtime;
class Object;
class Canvas;
class Graphic;
class RectTransform;
class LayoutGroup;

class CanvasUpdates {
 public:
  explicit CanvasUpdates(Runtime& runtime);
  ~CanvasUpdates();
  CanvasUpdates(const CanvasUpdates&) = delete;
  CanvasUpdates& operator=(const CanvasUpdates&) = delete;

  void AddCanvas(Canvas& canvas);
  void MarkLayoutRoot(RectTransform& root);
  void MarkMesh(Graphic& graphic);
  // Marks every graphic at or below the object (a canvas setting that changes how texts build).
  void MarkMeshesBelow(const Object& object);
  // Layout groups watched for children that come, go, change order or change activity.
  void WatchLayoutGroup(LayoutGroup& group);

  // Does the work now. Nested calls (from a callback during a run) do nothing.
  void Run();
  bool IsRebuildingLayout() const { return rebuildingLayout_; }

 private:
  void PlaceCanvases();
  void CheckLayoutGroups();
  void RebuildLayouts();
  void RebuildMeshes();

  Runtime& runtime_;
  ListenerId phaseId_ = 0;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<LayoutGroup>> groups_;
  std::vector<Ref<RectTransform>> layoutRoots_;
  std::vector<Ref<RectTransform>> deferredRoots_;
  std::vector<Ref<Graphic>> meshes_;
  bool rebuildingLayout_ = false;
  bool running_ = false;
};

}  // namespace engine
