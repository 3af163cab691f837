/*
 * Makes materials from a shader's default values, copies them, and reads or writes their named
 * values through two shared map helpers.
 */
#include "engine/assets/Material.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// The lookup takes the view directly; a string is built only when the name is new.
template <class Map, class V>
void Put(Map& map, std::string_view name, V value) {
  auto found = map.find(name);
  if (found != map.end())
    found->second = value;
  else
    map.emplace(std::string(name), value);
}

// Reading a missing name returns the fallback and adds no entry.
template <class Map, class V>
V Get(const Map& map, std::string_view name, V fallback) {
  auto found = map.find(name);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::shared_ptr<const Shader> shader) {
  if (!shader) {
    Log::Error("Material::Create: no shader");
    return nullptr;
  }
  // Defaults and name are copied out before the shader pointer is given away below; the name
  // serves as both asset name and shader name.
  MaterialProperties defaults = shader->Defaults();
  std::string name = shader->Name();
  return std::make_shared<Material>(name, name, std::move(shader), std::move(defaults));
}

// The shader is shared but the values are copied, so setters on the copy leave this material
// alone.
std::shared_ptr<Material> Material::Copy() const {
  return std::make_shared<Material>(Name(), shaderName_, shader_, properties_);
}

Color Material::GetColor(std::string_view name) const {
  return Get(properties_.colors, name, Color::Clear());
}
void Material::SetColor(std::string_view name, Color value) {
  Put(properties_.colors, name, value);
}
float Material::GetFloat(std::string_view name) const {
  return Get(properties_.floats, name, 0.0f);
}
void Material::SetFloat(std::string_view name, float value) {
  Put(properties_.floats, name, value);
}
Vector4 Material::GetVector(std::string_view name) const {
  return Get(properties_.vectors, name, Vector4::Zero());
}
void Material::SetVector(std::string_view name, Vector4 value) {
  Put(properties_.vectors, name, value);
}

}  // namespace engine
