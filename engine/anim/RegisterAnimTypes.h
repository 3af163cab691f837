#pragma once
// The asset kinds of engine/anim ("skeleton", "clipSet", "animatorController") and its template kinds:
// WorldSkeleton, UiSkeleton, StateAnimator, ClipPlayer and TextAnimation with their fields. Call once at
// start-up, before assets or templates are read; registering again is harmless.
namespace engine {

void RegisterAnimTypes();

}  // namespace engine
