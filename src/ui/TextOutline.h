#pragma once
// Gives the label on its object an outline drawn by the shader "Nalt/UI/TextOutline": at creation it
// puts a material of that shader on the graphic (unless the graphic already has the one it made),
// switches on the canvas's texture coordinate channels 1 to 3 and pushes "_OutlineColor" and
// "_OutlineWidth"; on every mesh build it grows each glyph triangle by the width and stores the glyph's
// texture bounds in uv1 (minimum) and uv2 (maximum), so the shader samples only inside the glyph.
// The graphic's material is cleared when the effect is destroyed.
//
// It rewrites the mesh as a plain triangle stream (six vertices per quad), so effects that address
// quad vertices must come before it.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/MeshEffect.h"
#include "framework/ClassName.h"

namespace engine {
class Material;
}

namespace tv {

class TextOutline : public engine::MeshEffect {
 public:
  TV_CLASS(TextOutline, engine::MeshEffect);
  static engine::FieldList Fields();

  static constexpr std::string_view sOutlineShader = "Nalt/UI/TextOutline";

  engine::Color OutlineColor() const { return outlineColor; }
  // Store the value; on a graphic, push the shader values and rebuild its mesh.
  void SetOutlineColor(engine::Color color);
  int32_t OutlineWidth() const { return outlineWidth; }
  void SetOutlineWidth(int32_t width);
  // The identity of the material this effect made (0 before it made one).
  int32_t MaterialHash() const { return iMatHash; }

  void Rewrite(engine::MeshBuilder& builder) override { ModifyMesh(builder); }
  void ModifyMesh(engine::MeshBuilder& builder);

  // Recolours the vertices by height: t = (highest y - y) / (highest y - lowest y) (0 when all share one
  // height), red, green and blue from the gradient at t, alpha = vertex alpha x gradient alpha / 255.
  static void ApplyGradient(const std::function<engine::Color(float t)>& gradient,
                            std::vector<engine::UIVertex>& vertices);

  // The identity a material is recognised by.
  static int32_t HashOf(const engine::Material& material);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void Refresh();
  void PushParameters(engine::Material& material) const;
  static void ProcessVertices(std::vector<engine::UIVertex>& stream, float width);

  engine::Color outlineColor = engine::Color::Black();
  int32_t outlineWidth = 1;
  int32_t iMatHash = 0;
  std::vector<engine::UIVertex> stream_;  // reused, so a rebuild allocates nothing once warm
};

}  // namespace tv
