/*
 * Collects marks for canvases, layout roots, layout groups and graphics, and works through them in
 * the canvas phase. The order in Run matters: placing canvases and checking groups can mark
 * layouts, and layouts can change rectangles that meshes are built from. The lists hold Refs, so
 * an object destroyed after being marked is skipped.
 */
#include "engine/ui/CanvasUpdates.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  for (const Ref<T>& existing : list)
    if (existing.Get() == &item) return;
  list.emplace_back(&item);
}

template <class T>
void DropEmpty(std::vector<Ref<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

int Depth(const Object& object) {
  int depth = 0;
  for (const Object* o = object.Parent(); o; o = o->Parent()) ++depth;
  return depth;
}

}  // namespace

CanvasUpdates::CanvasUpdates(Runtime& runtime) : runtime_(runtime) {
  phaseId_ = runtime_.AddPhaseHandler(Phase::Canvas, [this] { Run(); });
}

CanvasUpdates::~CanvasUpdates() {
  runtime_.RemovePhaseHandler(Phase::Canvas, phaseId_);
}

void CanvasUpdates::AddCanvas(Canvas& canvas) {
  AddOnce(canvases_, canvas);
}

void CanvasUpdates::MarkLayoutRoot(RectTransform& root) {
  // A mark made during a rebuild goes to a separate list, which RebuildLayouts hands over to the
  // next run.
  AddOnce(rebuildingLayout_ ? deferredRoots_ : layoutRoots_, root);
}

void CanvasUpdates::MarkMesh(Graphic& graphic) {
  meshes_.emplace_back(&graphic);
}

void CanvasUpdates::MarkMeshesBelow(const Object& object) {
  for (Graphic* graphic : object.FindComponentsBelow<Graphic>(Inactive::Include)) graphic->MarkMeshDirty();
}

void CanvasUpdates::WatchLayoutGroup(LayoutGroup& group) {
  AddOnce(groups_, group);
}

void CanvasUpdates::Run() {
  if (running_) return;
  running_ = true;
  PlaceCanvases();
  CheckLayoutGroups();
  RebuildLayouts();
  RebuildMeshes();
  running_ = false;
}

void CanvasUpdates::PlaceCanvases() {
  DropEmpty(canvases_);
  // Iterates over a copy, because a callback that adds a canvas could reallocate the member list
  // mid-loop.
  const auto canvases = canvases_;
  for (const Ref<Canvas>& canvas : canvases)
    if (canvas && canvas->IsActiveAndEnabled()) canvas->PlaceRoot();
}

void CanvasUpdates::CheckLayoutGroups() {
  DropEmpty(groups_);
  const auto groups = groups_;
  for (const Ref<LayoutGroup>& group : groups)
    if (group && group->IsActiveAndEnabled() && group->ChildrenChanged()) group->SetDirty();
}

void CanvasUpdates::RebuildLayouts() {
  std::vector<Ref<RectTransform>> roots = std::move(layoutRoots_);
  layoutRoots_.clear();
  DropEmpty(roots);
  // Shallower roots go first, so a parent has sized its children before they lay out their own.
  // Empty refs are dropped beforehand because the comparison dereferences both sides.
  std::stable_sort(roots.begin(), roots.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
    return Depth(a->GetObject()) < Depth(b->GetObject());
  });
  rebuildingLayout_ = true;
  // Checked again for each root, since an earlier rebuild may have destroyed or deactivated it.
  for (const Ref<RectTransform>& root : roots)
    if (root && root->GetObject().IsActiveInTree()) Layout::RebuildNow(*root);
  rebuildingLayout_ = false;
  for (const Ref<RectTransform>& root : deferredRoots_)
    if (root) AddOnce(layoutRoots_, *root.Get());
  deferredRoots_.clear();
}

void CanvasUpdates::RebuildMeshes() {
  std::vector<Ref<Graphic>> graphics = std::move(meshes_);
  meshes_.clear();
  for (const Ref<Graphic>& graphic : graphics) {
    if (!graphic) continue;
    // Cleared even when the graphic is inactive and not rebuilt, because it has left the queue
    // either way.
    graphic->queued_ = false;
    if (graphic->IsActiveAndEnabled() && !graphic->IsDestroyPending()) graphic->RebuildMesh();
  }
}

}  // namespace engine
