/*
 * Builds a figure from a crew or monster id. The id's range decides which config table gives the
 * template, skin and scale; LoadRoleModel then makes the template, applies skin and scale, and
 * hands the id to the figure last. Lookups answer with an empty string or scale 1 when tables or
 * row are absent.
 */
#include "battle/RoleLoaderManager.h"

#include "battle/RoleModel.h"
#include "data/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/ResLoader.h"

namespace tv {

namespace {
constexpr const char* kModelFolder = "Role/";
constexpr const char* kModelExtension = ".prefab";
}  // namespace

// A row with prefabName "abc" gives "Role/abc.prefab".
std::string RoleLoaderManager::GetModelName(int32_t roleId) {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return "";
  if (IsFigureRoleId(roleId)) {
    const auto row = tables->roleList.GetRoleById(roleId);
    return row ? kModelFolder + row->prefabName + kModelExtension : "";
  }
  if (IsFigureMonsterId(roleId)) {
    const auto row = tables->monsterList.GetMonsterById(roleId);
    return row ? kModelFolder + row->prefabName + kModelExtension : "";
  }
  return "";
}

std::string RoleLoaderManager::GetSkinName(int32_t roleId) {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return "";
  if (IsFigureRoleId(roleId)) {
    const auto row = tables->roleList.GetRoleById(roleId);
    return row ? row->modelName : "";
  }
  if (IsFigureMonsterId(roleId)) {
    const auto row = tables->monsterList.GetMonsterById(roleId);
    return row ? row->modelName : "";
  }
  return "";
}

float RoleLoaderManager::GetScale(int32_t roleId) {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables || !IsFigureMonsterId(roleId)) return 1.0f;
  const auto row = tables->monsterList.GetMonsterById(roleId);
  return row && row->monsterType == 2 ? 2.0f : 1.0f;
}

RoleModel* RoleLoaderManager::LoadRoleModel(int32_t roleId) {
  return LoadRoleModel(roleId, &GetTransform());
}

// Only a missing instance or RoleModel ends in null; a missing skin or skeleton is logged and the
// figure is still returned.
RoleModel* RoleLoaderManager::LoadRoleModel(int32_t roleId, engine::Transform* parent) {
  const std::string address = GetModelName(roleId);
  engine::Object* instance = ResLoader::LoadPrefab(address, parent, engine::ResetTransform::Yes);
  if (!instance) return nullptr;
  RoleModel* model = instance->GetComponent<RoleModel>();
  if (!model) {
    engine::Log::Error("RoleLoaderManager: the figure template " + address + " has no RoleModel");
    ResLoader::DestroyObject(instance);
    return nullptr;
  }
  const std::string skin = GetSkinName(roleId);
  // An empty skin name leaves the template's own skin and logs nothing.
  if (!skin.empty() && !model->ChangeSkin(skin))
    engine::Log::Error("RoleLoaderManager: the figure " + address + " of " + std::to_string(roleId) +
                       " has no skin '" + skin + "'");
  if (engine::WorldSkeleton* skeleton = model->Skeleton()) {
    engine::Transform& transform = skeleton->GetTransform();
    // Multiplies instead of assigning, to keep the template's own size: a skeleton at 0.5 becomes
    // 1 for a monster of monsterType 2.
    transform.SetLocalScale(transform.LocalScale() * GetScale(roleId));
  } else {
    engine::Log::Error("RoleLoaderManager: the figure " + address + " has no skeleton");
  }
  model->InitModel(roleId);
  return model;
}

}  // namespace tv
