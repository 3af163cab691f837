#pragma once
// The asset kind "audioCues" and the template kind VideoPlayer (clip, looping). Call once at start-up,
// before assets or templates are read; registering again is harmless.
namespace engine {

void RegisterMediaTypes();

}  // namespace engine
