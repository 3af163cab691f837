#pragma once
// Shaders by name, from the shader catalogue "shaders.json" under the asset root. A shader here is its
// name and the default values of the properties its materials start with.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Named colour, float and vector values of a shader or material.
struct MaterialProperties {
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Vector4, std::less<>> vectors;

  bool Has(std::string_view name) const {
    return colors.find(name) != colors.end() || floats.find(name) != floats.end() ||
           vectors.find(name) != vectors.end();
  }
};

class Shader {
 public:
  Shader(std::string name, MaterialProperties defaults)
      : name_(std::move(name)), defaults_(std::move(defaults)) {}

  const std::string& Name() const { return name_; }
  const MaterialProperties& Defaults() const { return defaults_; }

 private:
  std::string name_;
  MaterialProperties defaults_;
};

class Shaders {
 public:
  // The catalogued shader of that name in the current runtime's asset store; null when unknown.
  static std::shared_ptr<const Shader> ByName(std::string_view name);
};

}  // namespace engine
