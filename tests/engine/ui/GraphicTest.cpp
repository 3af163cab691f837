/*
 * Exercises the path from vertices and sprites to the finished mesh of a graphic. The first tests
 * drive the mesh builder directly; the rest put graphics on a canvas, change their properties, run
 * a frame or an immediate canvas update, and then read the mesh back. That order matters, because
 * a property change marks the mesh as out of date and the new vertices appear after the canvas has
 * updated. Expected positions are in the graphic's own space, with the origin at its centre, and
 * quads run bottom-left, top-left, top-right, bottom-right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RawImage.h"

namespace {

using engine::Image;
using engine::MeshBuilder;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

// Sets the position alone and leaves the other fields at their defaults, so two vertices made from
// the same x and y compare equal.
UIVertex At(float x, float y) {
  UIVertex v;
  v.position = {x, y, 0};
  return v;
}

// Moves every vertex right by `shift` and records the order effects ran in.
class ShiftEffect : public engine::MeshEffect {
 public:
  // Added after x has been doubled, so the final offset depends on which effects ran before.
  float shift = 0;
  // Borrowed from the test, not owned. Null turns recording off; otherwise the list must stay
  // alive for as long as the canvas may run the effect.
  std::vector<std::string>* order = nullptr;
  std::string name;
  void Rewrite(MeshBuilder& builder) override {
    if (order) order->push_back(name);
    for (int32_t i = 0; i < builder.VertexCount(); ++i) {
      // Works on a copy, so the change is lost unless SetVertex writes it back.
      UIVertex v = builder.GetVertex(i);
      // Doubling makes the result depend on the order, which plain shifts would not. With shifts 1
      // and 10, x = -1 gives -1 and then 8; the other way round it gives 8 and then 17.
      v.position.x = v.position.x * 2 + shift;
      builder.SetVertex(i, v);
    }
  }
};

// Adds a sprite cut from a larger sheet and an area measure to the shared UI fixture.
class GraphicTest : public ui_tests::UiTest {
 protected:
  std::shared_ptr<engine::Sprite> MakeSprite(float pixelsPerUnit) {
    auto texture = std::make_shared<engine::Texture>("Sheet", 512, 256);
    // The cut is 128 x 64 pixels starting at (256, 0) in a 512 x 256 sheet, so its texture
    // coordinates run from 256/512 = 0.5 to 384/512 = 0.75 across and from 0 to 64/256 = 0.25 up.
    return engine::Sprite::Cut(texture, {256, 0, 128, 64}, {0.5f, 0.5f}, pixelsPerUnit);
  }

  // Sums half the absolute cross product of two edges per triangle. The absolute value makes
  // winding irrelevant, but overlapping triangles are counted twice.
  static float Area(const engine::UIMesh& mesh) {
    float area = 0;
    // Comparing i + 2 with the size, rather than subtracting from it, keeps an empty index list
    // from wrapping round to a huge unsigned bound.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vector3 a = mesh.vertices[mesh.indices[i]].position;
      const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
      const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
};

TEST(MeshBuilderTest, QuadsStreamsAndVertexAccess) {
  MeshBuilder builder;
  builder.AddQuad({At(0, 0), At(0, 1), At(1, 1), At(1, 0)});
  builder.AddQuad({At(2, 0), At(2, 1), At(3, 1), At(3, 0)});
  EXPECT_EQ(builder.VertexCount(), 8);
  EXPECT_EQ(builder.IndexCount(), 12);

  std::vector<UIVertex> stream;
  builder.GetTriangleStream(stream);
  ASSERT_EQ(stream.size(), 12u);  // six per quad: v0 v1 v2 v2 v3 v0
  const int expected[] = {0, 1, 2, 2, 3, 0};
  // The second quad starts at stream entry 6 and at vertex 4. For j = 3, entry 9 must equal vertex
  // 6, the corner where its second triangle begins.
  for (int j = 0; j < 6; ++j) EXPECT_EQ(stream[6 + j], builder.GetVertex(4 + expected[j])) << j;

  builder.Clear();
  builder.AddTriangleStream(stream);
  // A stream carries no sharing, so the two quads come back with 12 vertices instead of 8.
  EXPECT_EQ(builder.VertexCount(), 12);
  EXPECT_EQ(builder.IndexCount(), 12);
}

TEST(MeshBuilderTest, BadIndicesAreRefusedAndLogged) {
  engine::LogCapture log;
  MeshBuilder builder;
  builder.AddVertex(At(0, 0));
  // Index 1 is one past the single vertex, so the whole triangle is dropped and no index is
  // stored.
  builder.AddTriangle(0, 0, 1);
  EXPECT_EQ(builder.IndexCount(), 0);
  // A read out of range yields a default vertex instead of failing.
  EXPECT_EQ(builder.GetVertex(5), UIVertex{});
  builder.SetVertex(-1, At(9, 9));
  EXPECT_EQ(builder.GetVertex(0), At(0, 0));
  // One error each for the triangle, the read at 5 and the write at -1.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST_F(GraphicTest, MeshIsTheRectangleInItsColourAfterTheCanvasPhase) {
  engine::Canvas* canvas = MakeCanvas();
  auto* graphic = MakeGraphic(&canvas->GetObject(), "Box", {40, 20});
  graphic->SetColor({1, 0, 0, 0.5f});
  // Setting a size and a colour builds nothing yet; the mesh stays empty until the canvas phase.
  EXPECT_TRUE(graphic->Mesh().vertices.empty());
  Frames(1);
  const auto& mesh = graphic->Mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.vertices[0].position, (Vector3{-20, -10, 0}));
  EXPECT_EQ(mesh.vertices[2].position, (Vector3{20, 10, 0}));
  // Half alpha is 127.5 on the byte scale and rounds up to 128.
  EXPECT_EQ(mesh.vertices[0].color, (engine::Color32{255, 0, 0, 128}));

  // A change of the parent's size reaches a stretched graphic's mesh.
  auto* fill = MakeStretched(&canvas->GetObject(), "Fill")->GetObject().AddComponent<engine::Graphic>();
  // Builds the mesh at the old screen size first, so the next check can pass only if the resize
  // itself causes a rebuild.
  canvas->UpdateNow();
  runtime().SetScreenSize({200, 100});
  Frames(1);
  // The top-right corner lies at half of 200 x 100.
  EXPECT_EQ(fill->Mesh().vertices[2].position, (Vector3{100, 50, 0}));
}

TEST_F(GraphicTest, MeshEffectsRewriteInComponentOrder) {
  engine::Canvas* canvas = MakeCanvas();
  auto* graphic = MakeGraphic(&canvas->GetObject(), "Box", {2, 2});
  // Both effects write to this one list, so it shows the order across components.
  std::vector<std::string> order;
  auto* first = graphic->GetObject().AddComponent<ShiftEffect>();
  first->name = "first";
  first->shift = 1;
  first->order = &order;
  auto* second = graphic->GetObject().AddComponent<ShiftEffect>();
  second->name = "second";
  second->shift = 10;
  second->order = &order;
  canvas->UpdateNow();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  // x = -1: first gives -1, second gives 8.
  EXPECT_EQ(graphic->Mesh().vertices[0].position.x, 8);

  second->SetEnabled(false);
  // Switching an effect off must mark the mesh dirty, or the canvas would keep the vertices that
  // effect had already moved.
  EXPECT_TRUE(graphic->IsMeshDirty());
  canvas->UpdateNow();
  EXPECT_EQ(graphic->Mesh().vertices[0].position.x, -1);
}

TEST_F(GraphicTest, ImageNativeSizeUsesTheReferencePixelsPerUnit) {
  engine::Canvas* canvas = MakeCanvas();
  auto* image = MakeGraphic<Image>(&canvas->GetObject(), "Icon", {10, 10});
  EXPECT_EQ(image->NativeSize(), Vector2::Zero());
  image->FitNativeSize();  // nothing without a sprite
  EXPECT_EQ(engine::RectTransform::Of(image->GetObject())->SizeDelta(), (Vector2{10, 10}));

  image->SetSprite(MakeSprite(50));
  EXPECT_EQ(image->NativeSize(), (Vector2{256, 128}));  // 128 x 64 pixels x 100 / 50
  EXPECT_EQ(image->PreferredWidth(), 256);
  EXPECT_EQ(image->PreferredHeight(), 128);
  auto* rect = engine::RectTransform::Of(image->GetObject());
  // Spreads the anchors on purpose. Fitting has to bring them together again, or the parent's size
  // would be added to the native size.
  rect->SetAnchorMax({1, 1});
  image->FitNativeSize();
  EXPECT_EQ(rect->AnchorMax(), rect->AnchorMin());
  EXPECT_EQ(rect->GetRect().size(), (Vector2{256, 128}));

  canvas->UpdateNow();
  const auto& v = image->Mesh().vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].uv0, (engine::Vector4{0.5f, 0, 0, 0}));  // the sprite's corner in its texture
  // The opposite corner of the cut: 384/512 and 64/256.
  EXPECT_EQ(v[2].uv0, (engine::Vector4{0.75f, 0.25f, 0, 0}));
}

TEST_F(GraphicTest, FilledImagesCoverTheirShare) {
  struct Case {
    Image::FillMethod method;
    int32_t origin;
    float amount;
    float area;  // of a 100 x 100 image
  };
  // The area is the amount times 10000 whatever the method or origin, so 0.75 of a full turn gives
  // 7500. The amounts 0 and 1 check that nothing and the whole rectangle come out.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, 2500}, {Image::FillMethod::Vertical, 1, 0.5f, 5000},
      {Image::FillMethod::Radial90, 0, 0.5f, 5000},    {Image::FillMethod::Radial180, 0, 0.5f, 5000},
      {Image::FillMethod::Radial360, 2, 0.25f, 2500},  {Image::FillMethod::Radial360, 0, 0.75f, 7500},
      {Image::FillMethod::Radial360, 0, 0.0f, 0},      {Image::FillMethod::Radial360, 3, 1.0f, 10000},
  };
  engine::Canvas* canvas = MakeCanvas();
  auto* image = MakeGraphic<Image>(&canvas->GetObject(), "Bar", {100, 100});
  image->SetType(Image::Type::Filled);
  // One image serves all the cases, so they also show that changed fill settings reach a mesh that
  // was already built.
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    canvas->UpdateNow();
    EXPECT_NEAR(Area(image->Mesh()), c.area, 0.5f) << static_cast<int>(c.method) << " " << c.origin;
  }
  // Amounts above 1 are clamped when set, so the getter reports 1 and not 7.
  image->SetFillAmount(7);
  EXPECT_EQ(image->FillAmount(), 1);

  // A horizontal fill from the right keeps the right edge.
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillOrigin(1);
  image->SetFillAmount(0.25f);
  canvas->UpdateNow();
  // The image spans -50 to 50, and a quarter of it is 25 wide, which leaves 25 to 50.
  EXPECT_EQ(image->Mesh().vertices[0].position.x, 25);
  EXPECT_EQ(image->Mesh().vertices[2].position.x, 50);
}

TEST_F(GraphicTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  engine::Canvas* canvas = MakeCanvas();
  auto* image = MakeGraphic<Image>(&canvas->GetObject(), "Icon", {100, 100});
  image->SetSprite(MakeSprite(100));  // 128 x 64: twice as wide as high
  image->SetPreserveAspect(true);
  canvas->UpdateNow();
  // The width is the limit: 100 wide at 2 : 1 is 50 high, centred, so y runs from -25 to 25.
  EXPECT_EQ(image->Mesh().vertices[0].position, (Vector3{-50, -25, 0}));
  EXPECT_EQ(image->Mesh().vertices[2].position, (Vector3{50, 25, 0}));
}

TEST_F(GraphicTest, RawImageNativeSizeAndUv) {
  engine::Canvas* canvas = MakeCanvas();
  auto* raw = MakeGraphic<engine::RawImage>(&canvas->GetObject(), "Photo", {10, 10});
  raw->SetTexture(std::make_shared<engine::Texture>("Photo", 200, 100));
  raw->SetUVRect({0.5f, 0, 0.5f, 1});
  // Native size counts just the part of the texture shown: half of 200 pixels across and all 100
  // up.
  EXPECT_EQ(raw->NativeSize(), (Vector2{100, 100}));
  raw->FitNativeSize();
  canvas->UpdateNow();
  EXPECT_EQ(raw->Mesh().vertices[0].uv0, (engine::Vector4{0.5f, 0, 0, 0}));
  EXPECT_EQ(raw->Mesh().vertices[2].position, (Vector3{50, 50, 0}));
}

}  // namespace
