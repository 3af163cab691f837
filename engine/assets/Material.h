#pragma once
// A drawing material: a shader and its colour, float and vector values. Materials are changed at run
// time through copies (Copy), each with its own identity, so a shared asset stays as loaded.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/Shader.h"
#include "engine/core/Math.h"

namespace engine {

class Material : public Asset {
 public:
  // A new material with the shader's default values, named after the shader; null (and an engine error)
  // without a shader.
  static std::shared_ptr<Material> Create(std::shared_ptr<const Shader> shader);

  // The material as loaded from a descriptor: the shader may be unknown to the catalogue (null).
  Material(std::string name, std::string shaderName, std::shared_ptr<const Shader> shader,
           MaterialProperties properties)
      : Asset(std::move(name)),
        shaderName_(std::move(shaderName)),
        shader_(std::move(shader)),
        properties_(std::move(properties)) {}

  // Same name, shader and values; a new identity.
  std::shared_ptr<Material> Copy() const;

  const std::string& ShaderName() const { return shaderName_; }
  const std::shared_ptr<const Shader>& GetShader() const { return shader_; }

  bool HasProperty(std::string_view name) const { return properties_.Has(name); }
  // Unknown names read as clear colour, 0 and the zero vector.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  const MaterialProperties& Properties() const { return properties_; }

 private:
  std::string shaderName_;
  std::shared_ptr<const Shader> shader_;
  MaterialProperties properties_;
};

}  // namespace engine
