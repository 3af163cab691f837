/*
 * Looks up a shader in the current runtime's asset store, or gives null without a runtime.
 */
#include "engine/assets/Shader.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<const Shader> Shaders::ByName(std::string_view name) {
  if (!Runtime::HasCurrent()) return nullptr;
  return Runtime::Current().Service<AssetStore>().FindShader(name);
}

}  // namespace engine
