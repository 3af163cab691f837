#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RichTextTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TextSpacing.h"

namespace {

using engine::LogLevel;
using engine::TextAnchor;
using tv::TextSpacing;

class TextSpacingTest : public richtext_tests::RichTextTest {
 protected:
  TextSpacingTest() { canvas_ = MakeCanvas(); }

  // The left edge of every quad of the label's mesh, after checking its four corners agree.
  static std::vector<float> Lefts(const engine::Graphic* label) {
    std::vector<float> out;
    const auto& v = label->Mesh().vertices;
    for (size_t q = 0; q + 3 < v.size(); q += 4) {
      EXPECT_EQ(v[q].position.x, v[q + 3].position.x) << q;
      EXPECT_EQ(v[q + 1].position.x, v[q + 2].position.x) << q;
      out.push_back(v[q].position.x);
    }
    return out;
  }

  engine::Canvas* canvas_;
};

TEST_F(TextSpacingTest, EachLineIsSpacedOnItsOwnAndKeepsItsAnchor) {
  struct Case {
    TextAnchor alignment;
    std::vector<float> lefts;  // "ab\ncde" at size 20 (10 wide) in a 100-wide label, spacing 2
  };
  const Case cases[] = {
      // left: the k-th character of a line moves 2k; the line break counts on the first line
      {TextAnchor::UpperLeft, {0, 12, 24, 0, 12, 24}},
      // centred, the lines' middles stay: "ab\n" (20 wide) starts at 40, "cde" (30) at 35
      {TextAnchor::MiddleCenter, {40 - 2, 50, 60 + 2, 35 - 2, 45, 55 + 2}},
      // right, the last vertex stays: the first line's line break, the second's "e"
      {TextAnchor::LowerRight, {80 - 4, 90 - 2, 100, 70 - 4, 80 - 2, 90}},
  };
  for (const Case& c : cases) {
    auto* label = MakeLabel<engine::Text>(canvas_, {100, 100}, 20);
    label->SetAlignment(c.alignment);
    label->SetText("ab\ncde");
    label->GetObject().AddComponent<TextSpacing>()->_textSpacing = 2;
    canvas_->UpdateNow();
    EXPECT_EQ(Lefts(label), c.lefts) << static_cast<int>(c.alignment);
  }
}

TEST_F(TextSpacingTest, NeedsALabelAndGeometry) {
  auto* image = MakeLabel<engine::Image>(canvas_, {100, 100});
  image->GetObject().AddComponent<TextSpacing>();
  canvas_->UpdateNow();
  EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{"Missing Text component"});

  log().Clear();
  auto* empty = MakeLabel<engine::Text>(canvas_, {100, 100}, 20);
  empty->GetObject().AddComponent<TextSpacing>();
  canvas_->UpdateNow();
  EXPECT_TRUE(empty->Mesh().vertices.empty());

  auto* off = MakeLabel<engine::Text>(canvas_, {100, 100}, 20);
  off->SetText("ab");
  off->GetObject().AddComponent<TextSpacing>()->SetEnabled(false);
  canvas_->UpdateNow();
  EXPECT_EQ(Lefts(off), (std::vector<float>{0, 10}));
  EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
