#pragma once
// Makes the platform stand-ins nameable in templates and scenes.

namespace engine {

void RegisterPlatformTypes();

}  // namespace engine
