/*
 * Hands out crew figures by id and makes one only when the cache has none to give. GetRole looks
 * in the map first and falls back to LoadRoleModel, storing the result only on success, so a
 * failed load is tried again at the next request.
 */
#include "ship/BoatRoleManager.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/Log.h"
#include "framework/ResLoader.h"
#include "ship/BoatManager.h"
#include "ui/MonoExtension.h"

namespace tv {

engine::FieldList BoatRoleManager::Fields() {
  return engine::FieldsOf<BoatRoleManager>().Field("hideRoles", &BoatRoleManager::hideRoles);
}

BoatRole* BoatRoleManager::FindRole(int32_t roleId) const {
  const auto found = m_roleModels.find(roleId);
  // An entry whose reference is empty counts as missing, and GetRole then replaces it.
  return found == m_roleModels.end() ? nullptr : found->second.Get();
}

BoatRole* BoatRoleManager::GetRole(int32_t roleId) {
  if (BoatRole* figure = FindRole(roleId)) {
    figure->GetObject().SetActive(true);
    return figure;
  }
  BoatRole* figure = LoadRoleModel(roleId);
  if (figure) m_roleModels[roleId] = figure;
  return figure;
}

BoatRole* BoatRoleManager::LoadRoleModel(int32_t roleId) {
  BoatManager* view = BoatManager::instance;
  engine::Transform* parent = view ? &view->GetObject().GetTransform() : &GetObject().GetTransform();
  engine::Object* instance = ResLoader::LoadPrefab(std::string(BoatRole::kTemplatePath), parent);
  if (!instance) {
    Log::Error("BoatRoleManager: no figure for crew member " + std::to_string(roleId));
    return nullptr;
  }
  auto* figure = instance->GetComponent<BoatRole>();
  if (!figure) {
    Log::Error("BoatRoleManager: " + std::string(BoatRole::kTemplatePath) + " has no BoatRole");
    // The instance already stands under the parent, so it is destroyed here rather than left there
    // unused.
    GetRuntime().Destroy(instance);
    return nullptr;
  }
  figure->Init(roleId);
  // Comes after Init, which loads the crew model under the figure.
  MonoExtension::SetLayer(*instance, kLayer);
  return figure;
}

}  // namespace tv
