#pragma once
// Registers every engine folder's component and asset kinds; call once at start-up, before any template
// or scene is read. Calling it again is harmless.

namespace engine {

void RegisterEngineTypes();

}  // namespace engine
