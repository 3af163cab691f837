/*
 * Builds one crew figure in a single Init pass. The crew model is loaded first because the appear
 * effect is then hung on it, and a sorting group on the figure's root sets the draw order of the
 * whole figure. PlayAppearAnimation can be called later and needs only the effect.
 */
#include "ship/BoatRole.h"

#include "battle/RoleLoaderManager.h"
#include "battle/RoleModel.h"
#include "engine/core/Object.h"
#include "engine/render/SortingGroup.h"
#include "ship/BoatManager.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

engine::FieldList BoatRole::Fields() {
  return engine::FieldsOf<BoatRole>().Field("roleContent", &BoatRole::roleContent).Field("sa", &BoatRole::sa);
}

void BoatRole::Init(int32_t id) {
  roleId = id;
  // The view carries a loader of its own: a battle scene's loader replaces the instance and clears it
  // when it goes.
  RoleLoaderManager* loader = RoleLoaderManager::instance;
  // Inactive objects are searched too, so the view's loader is found even while the part holding
  // it is hidden.
  if (!loader && BoatManager::instance)
    loader =
        BoatManager::instance->GetObject().FindComponentBelow<RoleLoaderManager>(engine::Inactive::Include);
  RoleModel* model = loader ? loader->LoadRoleModel(id, roleContent.Get()) : nullptr;
  roleModel = model;
  engine::Object& figure = GetObject();
  auto* group = figure.GetComponent<engine::SortingGroup>();
  if (!group) group = figure.AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(kSortingOrder);
  group->SetSortingLayerName(std::string(kSortingLayer));
  engine::WorldSkeleton* effect = sa.Get();
  // Without a model the effect stays where the template has it. Under the model it keeps its local
  // x and z, and only y is set.
  if (model && effect) {
    engine::Transform& transform = effect->GetObject().GetTransform();
    transform.SetParent(&model->GetTransform(), engine::KeepWorld::No);
    engine::Vector3 position = transform.LocalPosition();
    position.y = -0.2f;
    transform.SetLocalPosition(position);
  }
}

void BoatRole::PlayAppearAnimation() {
  engine::WorldSkeleton* effect = sa.Get();
  if (!effect) return;
  effect->GetObject().SetActive(true);
  DynamicEffectManager::Play(effect, "chushengguangxiao", false);
}

}  // namespace tv
