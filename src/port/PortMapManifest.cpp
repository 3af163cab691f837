/*
 * Loads, swaps and sorts the pictures that stand under a point of the port map, and passes their
 * clicks on. The static functions keep no state: the caller owns the wanted and the loaded name
 * and hands them in by reference. FirstOf fills both from the picture in place, and Want compares
 * against them and calls LoadInto when another picture is needed. Adopt comes last, because it
 * overwrites the object name that FirstOf reads.
 */
#include "port/PortMapManifest.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/ResLoader.h"

namespace tv {

engine::FieldList PortMapManifest::Fields() {
  using M = PortMapManifest;
  return engine::FieldsOf<M>()
      .Field("spriteRenderer", &M::spriteRenderer)
      .Field("boxCollider2D", &M::boxCollider2D)
      .Field("transSortOrderPoint", &M::transSortOrderPoint)
      .Field("subSprites", &M::subSprites);
}

PortMapManifest* PortMapManifest::LoadInto(engine::Transform& point, const std::string& path) {
  const std::string key = path + ".prefab";
  engine::Object* loaded = ResLoader::LoadPrefab(key, nullptr, engine::ResetTransform::Yes);
  PortMapManifest* manifest = loaded ? loaded->GetComponent<PortMapManifest>() : nullptr;
  // The new picture is checked before the old ones are touched, so a failure leaves the point as
  // it was. A prefab without this component is destroyed again.
  if (!manifest) {
    if (loaded) point.GetRuntime().DestroyNow(loaded);
    engine::Log::Error("建筑资源未找到，Path = " + key);
    return nullptr;
  }
  engine::Runtime& runtime = point.GetRuntime();
  // The loop walks a copy of the list, since destroying children changes the original. The new
  // picture is attached only afterwards, or it would be destroyed with them.
  for (engine::Object* child : std::vector<engine::Object*>(point.GetObject().Children()))
    runtime.DestroyNow(child);
  loaded->GetTransform().SetParent(&point, engine::KeepWorld::No);
  loaded->GetTransform().SetLocalPosition(engine::Vector3::Zero());
  return manifest;
}

PortMapManifest* PortMapManifest::FirstOf(engine::Transform* point, std::string& wantedName,
                                          std::string& loadedName) {
  if (!point || point->ChildCount() == 0) return nullptr;
  PortMapManifest* manifest = point->GetChild(0)->GetObject().GetComponent<PortMapManifest>();
  if (!manifest) return nullptr;
  wantedName = manifest->GetObject().Name();
  loadedName = wantedName;
  return manifest;
}

PortMapManifest* PortMapManifest::Want(engine::Transform* point, std::string_view folder,
                                       const std::string& name, std::string& wantedName,
                                       std::string& loadedName) {
  // With both names at "Bank1", a failed load of "Bank2" leaves wanted "Bank2" and loaded "Bank1".
  // Asking for "Bank2" again stops here; asking for "Bank1" stops at the second test, as that
  // picture is still in place.
  if (name == wantedName) return nullptr;
  wantedName = name;
  if (name == loadedName || !point) return nullptr;
  PortMapManifest* manifest = LoadInto(*point, std::string(folder) + name);
  if (manifest) loadedName = name;
  return manifest;
}

void PortMapManifest::Adopt(const engine::Object& owner, std::function<void()> onClick) {
  GetObject().SetName(owner.Name());
  Init(std::move(onClick));
}

void PortMapManifest::OnPointerClick(engine::PointerEvent&) {
  // Fetched before the action, because this object may no longer exist when the sound is played.
  engine::Runtime& runtime = GetRuntime();
  // The action may destroy this picture (a new phase picture replaces it).
  if (m_onClickCallback) {
    // A copy is run, since destroying this picture would also destroy the member function object
    // in the middle of its call.
    const std::function<void()> action = m_onClickCallback;
    action();
  }
  runtime.Service<engine::AudioManager>().PlaySound("ui_common_button");
}

float PortMapManifest::GetOrderPos() const {
  if (const engine::Transform* point = transSortOrderPoint.Get()) return point->Position().y;
  return GetTransform().Position().y;
}

void PortMapManifest::SetSortingOrder(int32_t order) {
  if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetSortingOrder(order);
  for (const engine::Ref<engine::Renderer>& sub : subSprites)
    if (engine::Renderer* renderer = sub.Get()) renderer->SetSortingOrder(order);
}

float PortMapManifest::SpriteHeight() const {
  const engine::SpriteRenderer* renderer = spriteRenderer.Get();
  if (!renderer || !renderer->GetSprite()) return 0;
  const engine::Sprite& sprite = *renderer->GetSprite();
  // A value of 0 or less counts as 1, which keeps the division valid.
  const float pixelsPerUnit = sprite.PixelsPerUnit() > 0 ? sprite.PixelsPerUnit() : 1;
  // Pixels become units, then take the world scale: 300 pixels at 100 per unit and scale 2 give 6.
  return sprite.GetRect().height / pixelsPerUnit * renderer->GetTransform().LossyScale().y;
}

}  // namespace tv
