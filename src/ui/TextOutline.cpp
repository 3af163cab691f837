/*
 * Draws a text outline with a material of its own plus a widened mesh. SetUp gives the graphic
 * that material, turns on the canvas channels that carry the extra vertex data, and pushes colour
 * and width. On each mesh build ModifyMesh runs ProcessVertices, which grows every triangle by the
 * outline width and stores the glyph's original texture bounds in uv1 and uv2. The setters go
 * through Refresh, which updates the material and marks the mesh dirty, because the width affects
 * both. ApplyGradient is a separate helper that recolours a vertex list from top to bottom.
 */
#include "ui/TextOutline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/Log.h"

namespace tv {
namespace {

constexpr float kTinyLength = 1e-5f;

engine::Vector2 Planar(engine::Vector3 v) {
  return {v.x, v.y};
}
engine::Vector2 Uv(const engine::UIVertex& v) {
  return {v.uv0.x, v.uv0.y};
}

// A vector of length 1e-5 or less normalises to zero.
engine::Vector2 NormalizedOrZero(engine::Vector2 v) {
  const float length = v.Magnitude();
  return length > kTinyLength ? v / length : engine::Vector2::Zero();
}

// The texture change per unit of length along an edge; none along an edge too short to measure (a
// zero-size glyph), where the division would give NaN.
engine::Vector2 UvPerLength(engine::Vector2 uvDelta, engine::Vector2 edge) {
  const float length = edge.Magnitude();
  return length > kTinyLength ? uvDelta / length : engine::Vector2::Zero();
}

// What one triangle's vertices share: its centre, the texture change per unit of length along each
// edge with the edge's direction sign, and the glyph's texture bounds.
struct TriangleFrame {
  engine::Vector2 center;
  engine::Vector2 uvPerX;
  engine::Vector2 uvPerY;
  float signX;
  float signY;
  engine::Vector2 uvMin;
  engine::Vector2 uvMax;
};

// Pushes a vertex away from the triangle's centre by width on both axes and moves its texture
// coordinate to match, so the glyph keeps its size while the triangle gains a margin around it.
void SetNewPosAndUV(engine::UIVertex& vertex, float width, const TriangleFrame& frame) {
  const float offX = vertex.position.x > frame.center.x ? width : -width;
  const float offY = vertex.position.y > frame.center.y ? width : -width;
  vertex.position.x += offX;
  vertex.position.y += offY;
  // The sign turns the change along the edge into a change along the positive axis. An edge from x
  // 10 to 0 with u from 0.5 to 0.3 gives -0.02 per unit and sign -1, so moving the vertex at x 10
  // by +2 takes u from 0.5 to 0.54.
  const engine::Vector2 delta = frame.uvPerX * (offX * frame.signX) + frame.uvPerY * (offY * frame.signY);
  vertex.uv0.x += delta.x;
  vertex.uv0.y += delta.y;
  vertex.uv1 = {frame.uvMin.x, frame.uvMin.y, 0.0f, 0.0f};
  vertex.uv2 = {frame.uvMax.x, frame.uvMax.y, 0.0f, 0.0f};
}

}  // namespace

engine::FieldList TextOutline::Fields() {
  return engine::FieldsOf<TextOutline>()
      .Accessor("OutlineColor", &TextOutline::OutlineColor, &TextOutline::SetOutlineColor)
      .Accessor("OutlineWidth", &TextOutline::OutlineWidth, &TextOutline::SetOutlineWidth);
}

// Folds the 64-bit instance id into 32 bits by XOR of its halves, so ids that differ only in the
// upper half still give different hashes.
int32_t TextOutline::HashOf(const engine::Material& material) {
  const int64_t id = material.InstanceId();
  return static_cast<int32_t>(
      static_cast<uint32_t>(static_cast<uint64_t>(id) ^ (static_cast<uint64_t>(id) >> 32)));
}

void TextOutline::Awake() {
  SetUp();
}

void TextOutline::SetUp() {
  engine::Graphic* graphic = TargetGraphic();
  if (!graphic) {
    Log::Error("No Graphic Component !");
    return;
  }
  const std::shared_ptr<engine::Material>& current = graphic->GetMaterial();
  // A material is made unless the graphic still holds the one this component made earlier,
  // recognised by its hash; running SetUp again then reuses it.
  if (!current || iMatHash == 0 || HashOf(*current) != iMatHash) {
    // An unknown shader makes no material (the engine logs why); the graphic keeps what it had.
    if (std::shared_ptr<engine::Material> made =
            engine::Material::Create(engine::Shaders::ByName(sOutlineShader))) {
      // The hash is taken before the move, which leaves made empty.
      iMatHash = HashOf(*made);
      graphic->SetMaterial(std::move(made));
    } else {
      Log::Error("No Material !");
      return;
    }
  }
  const std::shared_ptr<engine::Material>& material = graphic->GetMaterial();
  if (!material) {
    Log::Error("No Material !");
    return;
  }
  if (engine::Canvas* canvas = graphic->GetCanvas()) {
    // The mesh data in uv1 and uv2 needs its canvas channels enabled. Channels already on are
    // kept, and the canvas is only touched when one is lacking.
    const uint32_t wanted = engine::kChannelTexCoord1 | engine::kChannelTexCoord2 | engine::kChannelTexCoord3;
    const uint32_t channels = canvas->AdditionalShaderChannels();
    if ((channels & wanted) != wanted) canvas->SetAdditionalShaderChannels(channels | wanted);
  }
  PushParameters(*material);
  graphic->MarkMeshDirty();
}

void TextOutline::OnDestroy() {
  if (engine::Graphic* graphic = TargetGraphic()) graphic->SetMaterial(nullptr);
}

void TextOutline::PushParameters(engine::Material& material) const {
  material.SetColor("_OutlineColor", outlineColor);
  material.SetFloat("_OutlineWidth", static_cast<float>(outlineWidth));
}

void TextOutline::Refresh() {
  engine::Graphic* graphic = TargetGraphic();
  if (!graphic) return;
  if (const std::shared_ptr<engine::Material>& material = graphic->GetMaterial()) PushParameters(*material);
  graphic->MarkMeshDirty();
}

void TextOutline::SetOutlineColor(engine::Color color) {
  outlineColor = color;
  Refresh();
}

void TextOutline::SetOutlineWidth(int32_t width) {
  outlineWidth = width;
  Refresh();
}

void TextOutline::ModifyMesh(engine::MeshBuilder& builder) {
  if (!IsActiveAndEnabled()) return;
  // The mesh is read out as a flat list of three vertices per triangle, changed in place and
  // written back; Clear must come between, or the old triangles would stay beside the new ones.
  builder.GetTriangleStream(stream_);
  ProcessVertices(stream_, static_cast<float>(outlineWidth));
  builder.Clear();
  builder.AddTriangleStream(stream_);
}

void TextOutline::ProcessVertices(std::vector<engine::UIVertex>& stream, float width) {
  // One or two vertices left over at the end form no triangle and stay as they are.
  for (size_t i = 0; i + 2 < stream.size(); i += 3) {
    engine::UIVertex& p = stream[i];
    engine::UIVertex& q = stream[i + 1];
    engine::UIVertex& r = stream[i + 2];
    const float minX = std::min({p.position.x, q.position.x, r.position.x});
    const float maxX = std::max({p.position.x, q.position.x, r.position.x});
    const float minY = std::min({p.position.y, q.position.y, r.position.y});
    const float maxY = std::max({p.position.y, q.position.y, r.position.y});
    // The middle of the bounding box, not the average of the corners: for x values 0, 0 and 10 it
    // is 5, so corners on opposite sides move apart.
    const engine::Vector2 center{(minX + maxX) / 2.0f, (minY + maxY) / 2.0f};
    const engine::Vector2 uvMin{std::min({p.uv0.x, q.uv0.x, r.uv0.x}), std::min({p.uv0.y, q.uv0.y, r.uv0.y})};
    const engine::Vector2 uvMax{std::max({p.uv0.x, q.uv0.x, r.uv0.x}), std::max({p.uv0.y, q.uv0.y, r.uv0.y})};

    engine::Vector2 x = Planar(q.position) - Planar(p.position);
    engine::Vector2 y = Planar(r.position) - Planar(q.position);
    engine::Vector2 uvX;
    engine::Vector2 uvY;
    const engine::Vector2 right{1.0f, 0.0f};
    // Of the edges p-q and q-r, the one closer to horizontal becomes x and the other y, so either
    // winding of a glyph's triangle works; a tie takes the second branch.
    if (std::fabs(engine::Vector2::Dot(NormalizedOrZero(x), right)) >
        std::fabs(engine::Vector2::Dot(NormalizedOrZero(y), right))) {
      uvX = Uv(q) - Uv(p);
      uvY = Uv(r) - Uv(q);
    } else {
      x = Planar(r.position) - Planar(q.position);
      y = Planar(q.position) - Planar(p.position);
      uvX = Uv(r) - Uv(q);
      uvY = Uv(q) - Uv(p);
    }
    const TriangleFrame frame{center,
                              UvPerLength(uvX, x),
                              UvPerLength(uvY, y),
                              engine::Vector2::Dot(x, right) > 0.0f ? 1.0f : -1.0f,
                              engine::Vector2::Dot(y, {0.0f, 1.0f}) > 0.0f ? 1.0f : -1.0f,
                              uvMin,
                              uvMax};
    // The frame is complete before the first vertex moves, since p, q and r refer into the stream
    // and later measurements would see shifted values.
    SetNewPosAndUV(p, width, frame);
    SetNewPosAndUV(q, width, frame);
    SetNewPosAndUV(r, width, frame);
  }
}

// Colours by height: t is 0 at the highest vertex and 1 at the lowest, and 0 throughout when all
// share one height, which avoids dividing by zero.
void TextOutline::ApplyGradient(const std::function<engine::Color(float t)>& gradient,
                                std::vector<engine::UIVertex>& vertices) {
  if (vertices.empty() || !gradient) return;
  float top = vertices.front().position.y;
  float bottom = top;
  for (const engine::UIVertex& v : vertices) {
    top = std::max(top, v.position.y);
    bottom = std::min(bottom, v.position.y);
  }
  const float height = top - bottom;
  for (engine::UIVertex& v : vertices) {
    const float t = height > 0.0f ? (top - v.position.y) / height : 0.0f;
    const engine::Color32 c = engine::ToColor32(gradient(t));
    // The gradient replaces red, green and blue but scales the existing alpha, so faded text stays
    // faded: 128 with a gradient alpha of 128 gives 64.
    const int32_t alpha = engine::Mathf::RoundToInt(static_cast<float>(v.color.a) * c.a / 255.0f);
    v.color = {c.r, c.g, c.b, static_cast<uint8_t>(std::clamp(alpha, 0, 255))};
  }
}

}  // namespace tv
