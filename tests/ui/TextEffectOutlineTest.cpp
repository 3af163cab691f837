/*
 * Checks the text outline effect from set-up to the vertices it produces. On creation the
 * component gives the label a material and asks the canvas for extra vertex channels. During a
 * canvas update it enlarges each glyph quad so the outline has room. The last test calls the
 * static gradient function directly on hand-made vertices, without a label or runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RichTextTestSupport.h"
#include "engine/assets/Material.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/TextOutline.h"

namespace {

using engine::LogLevel;
using engine::UIVertex;
using engine::Vector3;
using engine::Vector4;
using tv::TextOutline;

class TextOutlineTest : public richtext_tests::RichTextTest {
 protected:
  // The asset root is set before any test adds the component, because the outline loads its
  // material at creation.
  TextOutlineTest() {
    runtime().Service<engine::AssetStore>().SetRoot(richtext_tests::SourceRoot() / "assets");
    canvas_ = MakeCanvas();
    label_ = MakeLabel<engine::Text>(canvas_, {600, 200});
  }
  engine::Canvas* canvas_;
  engine::Text* label_;
};

TEST_F(TextOutlineTest, SetUpAtCreation) {
  // One channel is switched on beforehand to show that the outline adds its own channels and keeps
  // those already set.
  canvas_->SetAdditionalShaderChannels(engine::kChannelNormal);
  // The update leaves the mesh up to date, so a dirty mesh afterwards is the outline's doing. The
  // same step precedes each setter below.
  canvas_->UpdateNow();
  auto* outline = label_->GetObject().AddComponent<TextOutline>();
  const auto& material = label_->GetMaterial();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->ShaderName(), "Nalt/UI/TextOutline");
  EXPECT_EQ(outline->MaterialHash(), TextOutline::HashOf(*material));
  EXPECT_EQ(canvas_->AdditionalShaderChannels(), engine::kChannelNormal | engine::kChannelTexCoord1 |
                                                     engine::kChannelTexCoord2 | engine::kChannelTexCoord3);
  EXPECT_EQ(material->GetColor("_OutlineColor"), engine::Color::Black());
  EXPECT_EQ(material->GetFloat("_OutlineWidth"), 1.0f);
  EXPECT_TRUE(label_->IsMeshDirty());

  canvas_->UpdateNow();
  outline->SetOutlineColor(engine::Color::Red());
  EXPECT_EQ(material->GetColor("_OutlineColor"), engine::Color::Red());
  EXPECT_TRUE(label_->IsMeshDirty());
  canvas_->UpdateNow();
  outline->SetOutlineWidth(3);
  EXPECT_EQ(material->GetFloat("_OutlineWidth"), 3.0f);
  EXPECT_TRUE(label_->IsMeshDirty());

  runtime().Destroy(outline);
  // Destruction is carried out with the frame, so the label still has its material until then.
  Frames(1);
  EXPECT_EQ(label_->GetMaterial(), nullptr);
  EXPECT_FALSE(log().Count(LogLevel::Error));
}

TEST_F(TextOutlineTest, SetUpErrors) {
  engine::Object* bare = engine::CreateUIObject(runtime(), "Bare", &canvas_->GetObject());
  bare->AddComponent<TextOutline>();
  EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{"No Graphic Component !"});

  log().Clear();
  // From this root the material cannot be found, which makes the set-up fail on a label that is
  // otherwise fine.
  runtime().Service<engine::AssetStore>().SetRoot(richtext_tests::SourceRoot() / "tests" / "fixtures" /
                                                  "richtext");
  label_->GetObject().AddComponent<TextOutline>();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "No Material !"));
  EXPECT_EQ(label_->GetMaterial(), nullptr);
  // Neither failed set-up may leave channels switched on, as both objects share this canvas.
  EXPECT_EQ(canvas_->AdditionalShaderChannels(), engine::kChannelNone);
}

TEST_F(TextOutlineTest, GrowsAGlyphQuadByTheWidth) {
  label_->SetText("a");  // corners (0, -3.75) to (15, -33.75), uv (0, 1) at the top left
  label_->GetObject().AddComponent<TextOutline>();
  canvas_->UpdateNow();
  const std::vector<UIVertex>& mesh = label_->Mesh().vertices;
  ASSERT_EQ(mesh.size(), 6u);  // a triangle stream: TL TR BR, BR BL TL
  struct Expected {
    Vector3 position;
    float u, v;
  };
  // The glyph is 15 wide and 30 high and spans 0 to 1 in uv, so growing it by a width of 1 on each
  // side moves u by 1 / 15 and v by 1 / 30. Without that shift the glyph itself would be
  // stretched.
  const float du = 1.0f / 15.0f;
  const float dv = 1.0f / 30.0f;
  const Expected expected[] = {
      {{-1, -2.75f, 0}, -du, 1 + dv},  {{16, -2.75f, 0}, 1 + du, 1 + dv}, {{16, -34.75f, 0}, 1 + du, -dv},
      {{16, -34.75f, 0}, 1 + du, -dv}, {{-1, -34.75f, 0}, -du, -dv},      {{-1, -2.75f, 0}, -du, 1 + dv},
  };
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(mesh[i].position, expected[i].position) << i;
    EXPECT_FLOAT_EQ(mesh[i].uv0.x, expected[i].u) << i;
    EXPECT_FLOAT_EQ(mesh[i].uv0.y, expected[i].v) << i;
    // uv1 and uv2 hold the lower and upper uv corners of the glyph as they were before growing.
    EXPECT_EQ(mesh[i].uv1, (Vector4{0, 0, 0, 0})) << i;
    EXPECT_EQ(mesh[i].uv2, (Vector4{1, 1, 0, 0})) << i;
  }
}

TEST_F(TextOutlineTest, ZeroSizeGlyphGetsNoNaN) {
  label_->SetText("a\nb");  // the line break's quad has no width
  label_->GetObject().AddComponent<TextOutline>();
  canvas_->UpdateNow();
  // Three characters, the line break included, at six vertices each. The quad without width stays
  // in the mesh, and scaling its uv by the width would divide by 0.
  ASSERT_EQ(label_->Mesh().vertices.size(), 18u);
  for (const UIVertex& v : label_->Mesh().vertices) {
    EXPECT_TRUE(std::isfinite(v.uv0.x) && std::isfinite(v.uv0.y));
    EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
  }
}

TEST(TextOutlineGradientTest, RecoloursByHeight) {
  std::vector<UIVertex> vertices(4);
  const float heights[] = {10, 5, 0, 10};
  for (size_t i = 0; i < 4; ++i) {
    vertices[i].position = {0, heights[i], 0};
    vertices[i].color = {9, 9, 9, 200};
  }
  // The gradient runs from 0 at the highest vertex to 1 at the lowest, so heights 10, 5 and 0 give
  // 0, 0.5 and 1. Red, green and blue are replaced, while the alpha is multiplied with the
  // vertex's own.
  TextOutline::ApplyGradient([](float t) { return engine::Color{t, 0, 1 - t, 0.5f}; }, vertices);
  // alpha 200 x 128 / 255 = 100.4
  EXPECT_EQ(vertices[0].color, (engine::Color32{0, 0, 255, 100}));
  EXPECT_EQ(vertices[1].color, (engine::Color32{128, 0, 128, 100}));
  EXPECT_EQ(vertices[2].color, (engine::Color32{255, 0, 0, 100}));
  EXPECT_EQ(vertices[3].color, vertices[0].color);

  // Both vertices have the same height, so there is no range to divide by; the position in the
  // gradient is then 0.
  std::vector<UIVertex> flat(2);
  TextOutline::ApplyGradient([](float t) { return engine::Color{t, 1, 1, 1}; }, flat);
  EXPECT_EQ(flat[1].color, (engine::Color32{0, 255, 255, 255}));
}

}  // namespace
