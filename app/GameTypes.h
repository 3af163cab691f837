#pragma once
// Every class that scene and template data name, from the engine's and each game folder's registration.
// Call once at start-up, before a scene opens; registering again is harmless.
namespace tv::app {

void RegisterGameTypes();

}  // namespace tv::app
