#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Utf16.h"

namespace {

using engine::HorizontalWrap;
using engine::Text;
using engine::TextAnchor;
using engine::TextGenerator;
using engine::TextSettings;
using engine::Vector2;
using engine::Vector3;
using engine::VerticalWrap;

class TextTest : public ui_tests::UiTest {
 protected:
  // Extents are the layout rectangle. Tests interested in one direction pass 1000 for the other,
  // so that neither wrapping nor truncation interferes there.
  TextSettings Settings(Vector2 extents, int32_t size = 20) {
    TextSettings s;
    s.font = font_;
    s.fontSize = size;
    s.extents = extents;
    s.pivot = {0, 1};  // positions measured from the top-left corner
    return s;
  }

  Text* MakeText(const std::string& content, Vector2 size, int32_t fontSize = 20) {
    engine::Canvas* canvas = MakeCanvas();
    auto* text = MakeGraphic<Text>(&canvas->GetObject(), "Label", size);
    text->SetFont(font_);
    text->SetFontSize(fontSize);
    text->SetText(content);
    return text;
  }

  // Cuts the display text at each line's start index. The last line has no successor and ends at
  // the visible character count, so truncated text is left out.
  static std::vector<std::u16string> LineTexts(const TextGenerator& g) {
    std::vector<std::u16string> out;
    const auto& display = g.DisplayText();
    for (size_t l = 0; l < g.Lines().size(); ++l) {
      const size_t begin = static_cast<size_t>(g.Lines()[l].startCharIdx);
      const size_t end = l + 1 < g.Lines().size() ? static_cast<size_t>(g.Lines()[l + 1].startCharIdx)
                                                  : static_cast<size_t>(g.CharacterCountVisible());
      out.emplace_back(display.begin() + static_cast<std::ptrdiff_t>(begin),
                       display.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return out;
  }
};

TEST_F(TextTest, PreferredSizesFollowTheMetric) {
  Text* text = MakeText("ab cd", {1000, 100});
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 50);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 25);

  // Preferred width ignores the current width and stays at 50. Preferred height depends on it: at
  // 30 wide the text wraps into two lines of 25.
  engine::RectTransform::Of(text->GetObject())->SetSizeDelta({30, 100});
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 50);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 50);
  text->GetCanvas()->UpdateNow();
  // Five quads of four vertices: the space hanging at the line break has a quad too.
  EXPECT_EQ(text->Mesh().vertices.size(), 20u);
  EXPECT_EQ(LineTexts(text->MeshGenerator()), (std::vector<std::u16string>{u"ab ", u"cd"}));
}

TEST_F(TextTest, WrappingCases) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // Widths are worked out at size 20. Four ideographs in 45 break after two, since 40 fits and 60
  // does not. In "a" plus two ideographs, 10 + 10 + 20 fills 40 exactly and still fits. A trailing
  // newline opens an empty last line.
  const Case cases[] = {
      {"ab cd", 30, {"ab ", "cd"}},
      {"ab cd", 50, {"ab cd"}},
      {"ab   cd", 30, {"ab   ", "cd"}},        // spaces at a break stay on the earlier line
      {"abcdefgh", 30, {"abc", "def", "gh"}},  // a word wider than the line breaks where it overflows
      {"ab\ncd", 1000, {"ab\n", "cd"}},
      {"ab\n", 1000, {"ab\n", ""}},
      {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C",
       45,
       {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xB8\x96\xE7\x95\x8C"}},
      {"a \xE4\xBD\xA0\xE5\xA5\xBD", 40, {"a \xE4\xBD\xA0", "\xE5\xA5\xBD"}},  // full-width breaks anywhere
      {"ab cd", 0, {"ab cd"}},                                                 // no width: no wrapping
  };
  for (const Case& c : cases) {
    TextGenerator g;
    ASSERT_TRUE(g.Populate(c.text, Settings({c.width, 1000})));
    const std::vector<std::string>& expected = c.lines;
    std::vector<std::string> got;
    for (const auto& line : LineTexts(g)) got.push_back(engine::ToUtf8(line));
    EXPECT_EQ(got, expected) << c.text << " in " << c.width;
  }
}

TEST_F(TextTest, EveryDisplayUnitMakesOneQuad) {
  struct Case {
    const char* text;
    bool rich;
    size_t quads;
  };
  // Counts are UTF-16 units left after valid tags are removed; spaces and newlines count. A
  // rejected opener leaves its closer as text too: the bad size gives 8 + 1 + 7 = 16, the bad
  // colour 11 + 1 + 8 = 20. One literal is split because the hex escape would otherwise swallow
  // the following "a".
  const Case cases[] = {
      {"a b\nc", true, 5},
      {"\xF0\x9F\x98\x80x", true, 3},  // a surrogate pair is two units
      {"<b>bold</b> <i>it</i>", true, 7},
      {"<size=40>big</size><color=#ff0000>red</color>", true, 6},
      {"<color=red>x</color>", true, 1},
      {"<quad size=30 width=2 />", true, 1},
      {"<u>x</u>", true, 8},           // unknown tags are plain text
      {"a</b>", true, 5},              // a closer with nothing open too
      {"<b>open", true, 4},            // an unclosed tag still applies
      {"<size=0>x</size>", true, 16},  // no size: plain text
      {"<b>x</b>", false, 8},
      {"<color=#12>x</color>", true, 20},
      {"a<b", true, 3},  // no closing bracket
      {"\xFF"
       "a",
       true, 2},               // a malformed byte reads as one replacement character
      {"\xE2\x82x", true, 2},  // a cut-short sequence reads as one replacement character
      {"", true, 0},
  };
  for (const Case& c : cases) {
    TextGenerator g;
    TextSettings s = Settings({1000, 1000});
    s.richText = c.rich;
    ASSERT_TRUE(g.Populate(c.text, s));
    // Checked against the display text as well, so that quad i belongs to unit i; other tests
    // index vertices by i * 4 on that basis.
    EXPECT_EQ(g.VertexCount(), static_cast<int32_t>(c.quads * 4)) << c.text;
    EXPECT_EQ(g.DisplayText().size(), c.quads) << c.text;
  }
}

TEST_F(TextTest, QuadsPlaceCharactersByTheMetric) {
  TextGenerator g;
  ASSERT_TRUE(g.Populate("a\xE4\xBD\xA0 <quad size=30 width=2 />\xF0\x9F\x98\x80", Settings({1000, 1000})));
  // Advances: a 10, ideograph 20, space 10, quad 60, pair 10 + 0.
  const float lefts[] = {0, 10, 30, 40, 100, 110};
  const float widths[] = {10, 20, 10, 60, 10, 0};
  ASSERT_EQ(g.CharacterCountVisible(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(g.Characters()[i].cursorPos.x, lefts[i]) << i;
    EXPECT_FLOAT_EQ(g.Characters()[i].charWidth, widths[i]) << i;
    const auto& v = g.Vertices();
    EXPECT_FLOAT_EQ(v[i * 4].position.x, lefts[i]);                  // top-left
    EXPECT_FLOAT_EQ(v[i * 4 + 1].position.x, lefts[i] + widths[i]);  // top-right
  }
  // The quad (size 30) sets the pitch: 37.5. Its box is centred in it; the others stand on its bottom.
  ASSERT_EQ(g.LineCount(), 1);
  EXPECT_FLOAT_EQ(g.Lines()[0].height, 37.5f);
  const auto& v = g.Vertices();
  EXPECT_FLOAT_EQ(v[3 * 4 + 2].position.y, -33.75f);  // quad bottom: -(37.5 + 30) / 2
  EXPECT_FLOAT_EQ(v[3 * 4].position.y, -3.75f);       // quad top
  EXPECT_FLOAT_EQ(v[0].position.y, -13.75f);          // 'a' top: bottom + 20
}

TEST_F(TextTest, AlignmentShiftsLinesAndTheBlock) {
  // The spare room is 100 - 20 = 80 across and 100 - 25 = 75 down. Centring takes half of each (40
  // and 37.5) and right or lower alignment the whole. Tops are negative because y grows upwards
  // from the top-left pivot.
  struct Case {
    TextAnchor alignment;
    float left;  // of the first character
    float top;   // of the first line
  };
  // "ab" is 20 wide and 25 high in a 100 x 100 rectangle measured from its top-left.
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},          {TextAnchor::UpperCenter, 40, 0},
                        {TextAnchor::UpperRight, 80, 0},        {TextAnchor::MiddleLeft, 0, -37.5f},
                        {TextAnchor::MiddleCenter, 40, -37.5f}, {TextAnchor::LowerRight, 80, -75}};
  for (const Case& c : cases) {
    TextGenerator g;
    TextSettings s = Settings({100, 100});
    s.alignment = c.alignment;
    ASSERT_TRUE(g.Populate("ab", s));
    EXPECT_FLOAT_EQ(g.Characters()[0].cursorPos.x, c.left);
    EXPECT_FLOAT_EQ(g.Lines()[0].topY, c.top);
  }
}

TEST_F(TextTest, TruncationDropsLinesPastTheBottom) {
  TextGenerator g;
  TextSettings s = Settings({1000, 60});
  ASSERT_TRUE(g.Populate("one\ntwo\nthree", s));
  // Pitch 25: two lines fit in 60, the third would reach 75.
  EXPECT_EQ(g.LineCount(), 2);
  // Four units each for "one" and "two" with their newlines, hence 8 quads and 32 vertices.
  EXPECT_EQ(g.CharacterCountVisible(), 8);
  EXPECT_EQ(g.VertexCount(), 32);
  s.verticalOverflow = VerticalWrap::Overflow;
  ASSERT_TRUE(g.Populate("one\ntwo\nthree", s));
  EXPECT_EQ(g.LineCount(), 3);
  s.verticalOverflow = VerticalWrap::Truncate;
  // A height of 0 leaves no room for a line, unlike a width of 0, which switches wrapping off.
  s.extents = {1000, 0};
  ASSERT_TRUE(g.Populate("one", s));
  EXPECT_EQ(g.VertexCount(), 0);
}

TEST_F(TextTest, LineSpacingAndSizesSetThePitch) {
  TextGenerator g;
  TextSettings s = Settings({1000, 1000});
  s.lineSpacing = 2;
  ASSERT_TRUE(g.Populate("a\n<size=40>b</size>", s));
  // Spacing multiplies the pitch of each line's own size: 20 x 1.25 x 2 = 50, then 40 x 1.25 x 2 =
  // 100. The second line starts at -50 and the total is 150.
  EXPECT_FLOAT_EQ(g.Lines()[0].height, 50);
  EXPECT_FLOAT_EQ(g.Lines()[1].height, 100);
  EXPECT_FLOAT_EQ(g.Lines()[1].topY, -50);
  EXPECT_FLOAT_EQ(g.PreferredHeight("a\n<size=40>b</size>", s), 150);
}

TEST_F(TextTest, RichColoursApplyToTheEnclosedCharacters) {
  TextGenerator g;
  TextSettings s = Settings({1000, 1000});
  s.color = engine::Color::White();
  // The inner colour ends at its own closer, and "d" goes back to the enclosing half-transparent
  // red (hex 80 is 128), not to the white base.
  ASSERT_TRUE(g.Populate("a<color=#ff000080>b<color=blue>c</color>d</color>e", s));
  const engine::Color32 expected[] = {
      {255, 255, 255, 255}, {255, 0, 0, 128}, {0, 0, 255, 255}, {255, 0, 0, 128}, {255, 255, 255, 255}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.Vertices()[i * 4].color, expected[i]) << i;
}

TEST_F(TextTest, LayoutScalesWithPixelsPerUnitAndTheMeshDividesBack) {
  Text* text = MakeText("ab", {100, 100});
  engine::Canvas* canvas = text->GetCanvas();
  canvas->SetScaleFactorSetting(2);
  EXPECT_EQ(text->PixelsPerUnit(), 2);
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 20);
  text->GetCanvas()->UpdateNow();
  EXPECT_FLOAT_EQ(text->MeshGenerator().Characters()[1].cursorPos.x, -80);  // pixels: (10 - 50) x 2
  EXPECT_FLOAT_EQ(text->Mesh().vertices[4].position.x, -40);                // local units
  // The rectangle's top is at 50. The 20-high box is centred in the 25-high line, so its bottom is
  // 22.5 down and its top at 47.5, in local units despite the scale of 2.
  EXPECT_FLOAT_EQ(text->Mesh().vertices[0].position.y, 50 - (25 + 20) / 2.0f + 20);
}

TEST_F(TextTest, PixelPerfectCanvasesSnapTheMesh) {
  Text* text = MakeText("ab", {101, 100});  // the left edge sits at -50.5
  text->GetCanvas()->UpdateNow();
  EXPECT_FLOAT_EQ(text->Mesh().vertices[0].position.x, -50.5f);
  text->GetCanvas()->SetPixelPerfect(true);
  text->GetCanvas()->UpdateNow();
  // Both characters move by the same half pixel, so the 10-unit advance between them is kept.
  EXPECT_FLOAT_EQ(text->Mesh().vertices[0].position.x, -50);
  EXPECT_FLOAT_EQ(text->Mesh().vertices[4].position.x, -40);
}

TEST_F(TextTest, WithoutAFontNothingIsBuilt) {
  Text* text = MakeText("hello", {100, 100});
  text->SetFont(nullptr);
  text->GetCanvas()->UpdateNow();
  EXPECT_TRUE(text->Mesh().vertices.empty());
  EXPECT_EQ(text->PreferredWidth(), 0);
  EXPECT_EQ(text->PreferredHeight(), 0);
  TextGenerator g;
  // Default settings carry no font, so Populate reports failure and leaves no vertices.
  EXPECT_FALSE(g.Populate("hello", TextSettings{}));
  EXPECT_EQ(g.VertexCount(), 0);
}

TEST_F(TextTest, ZeroAndNegativeSizesGiveEmptyBoxes) {
  Text* text = MakeText("ab", {100, 100}, 0);
  // The negative size is stored as 0. The characters keep their quads, 2 x 4 vertices, but these
  // have no extent, so both preferred sizes are 0.
  text->SetFontSize(-5);
  EXPECT_EQ(text->FontSize(), 0);
  text->GetCanvas()->UpdateNow();
  EXPECT_EQ(text->Mesh().vertices.size(), 8u);
  EXPECT_EQ(text->PreferredWidth(), 0);
  EXPECT_EQ(text->PreferredHeight(), 0);
}

TEST_F(TextTest, MeshIsRebuiltInTheCanvasPhaseAfterAChange) {
  Text* text = MakeText("ab", {100, 100});
  Frames(1);
  EXPECT_EQ(text->Mesh().vertices.size(), 8u);
  text->SetText("abc");
  // SetText just marks the mesh dirty. The old two-character mesh stays readable until the next
  // frame rebuilds it with 3 x 4 = 12 vertices.
  EXPECT_TRUE(text->IsMeshDirty());
  EXPECT_EQ(text->Mesh().vertices.size(), 8u);
  Frames(1);
  EXPECT_FALSE(text->IsMeshDirty());
  EXPECT_EQ(text->Mesh().vertices.size(), 12u);
}

}  // namespace
