#pragma once
// A tappable picture of the port map (a decoration, a building's or the ship's phase picture): its
// renderer and further renderers sorted with it, its tap area, and the point whose height sorts it. A
// click runs the click action, then plays the button sound. Main loop only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"
#include "port/IPortMapSprite.h"

namespace tv {

class PortMapManifest : public engine::Behaviour,
                        public IPortMapSprite,
                        public engine::PointerDownHandler,
                        public engine::PointerClickHandler {
 public:
  TV_CLASS(PortMapManifest, engine::Behaviour);
  static engine::FieldList Fields();

  void Init(std::function<void()> onClick) { m_onClickCallback = std::move(onClick); }
  // Loads the picture template at path (without its extension) and puts it in place of the point's
  // children at local zero; a failed load is logged ("建筑资源未找到，Path = ...") and changes nothing.
  static PortMapManifest* LoadInto(engine::Transform& point, const std::string& path);
  // The picture first under the point (the one the template placed), or null; both names then read its
  // name.
  static PortMapManifest* FirstOf(engine::Transform* point, std::string& wantedName, std::string& loadedName);
  // The picture named `name` under folder is wanted: unless it is wanted already it is loaded in place of
  // the point's pictures when it is not the one loaded (a failed load keeps the old one), and is then
  // handed back; the wanted name is remembered either way, so a failed load is not retried.
  static PortMapManifest* Want(engine::Transform* point, std::string_view folder, const std::string& name,
                               std::string& wantedName, std::string& loadedName);
  // Named after the owner, its click taps the owner.
  void Adopt(const engine::Object& owner, std::function<void()> onClick);
  // The press is taken here, so that a press on the picture can end in its click even though the touch
  // surface above it takes presses too; a drag still goes to the surface.
  void OnPointerDown(engine::PointerEvent&) override {}
  void OnPointerClick(engine::PointerEvent& event) override;

  // The world height of the sorting point (of the picture itself without one).
  float GetOrderPos() const override;
  // The picture's renderer and every sub-renderer.
  void SetSortingOrder(int32_t order) override;
  // The world height of the sprite's size (0 without a sprite).
  float SpriteHeight() const;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::BoxCollider> boxCollider2D;
  engine::Ref<engine::Transform> transSortOrderPoint;
  std::vector<engine::Ref<engine::Renderer>> subSprites;

  std::function<void()> m_onClickCallback;
};

}  // namespace tv
