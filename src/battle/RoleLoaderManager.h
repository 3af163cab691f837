#pragma once
// The scene's loader of crew and monster figures (`RoleLoaderManager::instance`): turns an id into a
// figure made from the template "Role/" + prefabName + ".prefab" of the crew (10001–19999) or monster
// (50001–99999) row, with the row's skin, monsters of monsterType 2 at twice their size. Other ids (10000
// and 50000 included) have no template. The loader keeps no list of its figures: a figure lives as long as
// the object it was created under. Main loop only.
#include <cstdint>
#include <string>

#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace engine {
class Transform;
}

namespace tv {

class RoleModel;

class RoleLoaderManager : public SingletonGameObject<RoleLoaderManager> {
 public:
  TV_CLASS(RoleLoaderManager, engine::Behaviour);

  // A new figure under the loader itself.
  RoleModel* LoadRoleModel(int32_t roleId);
  // A new figure under the parent, its local transform reset; the skin set and the skeleton's scale
  // multiplied by GetScale. Null (the template load warns) when the id has no template or the template
  // cannot be made; a template without a RoleModel is destroyed again with an error. A skin the figure
  // lacks is logged as an error and the figure returned without it.
  RoleModel* LoadRoleModel(int32_t roleId, engine::Transform* parent);

  // "" for an id outside both ranges or without a row.
  static std::string GetModelName(int32_t roleId);
  static std::string GetSkinName(int32_t roleId);
  // 1 for everything but a monster of monsterType 2.
  static float GetScale(int32_t roleId);

  static bool IsFigureRoleId(int32_t id) { return id > 10000 && id <= 19999; }
  static bool IsFigureMonsterId(int32_t id) { return id > 50000 && id <= 99999; }
};

}  // namespace tv
