/*
 * Builds rich text labels on a test canvas and checks the resulting mesh, link rectangles and
 * click results against positions worked out by hand. A test makes a label, sets its text, may
 * customise a link by its number, and then has the canvas build at once. The text must come before
 * the customisation, because new text brings new link records. Glyph quads come first in the mesh
 * and line quads after them, so quad numbers follow the displayed characters, spaces included.
 * Taps go through the injected input and reach the recording function.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RichTextTestSupport.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/ui/InputInjector.h"
#include "ui/XText.h"

namespace {

using engine::Color32;
using engine::LogLevel;
using engine::Rect;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using tv::XT::LineType;
using tv::XT::XText;

// Font size 30: ASCII characters 15 wide, CJK 30, a quad 30; line pitch 37.5 with the 30-high glyph box
// centred in it, so the first line's glyphs run from y -3.75 down to -33.75 and the second's from -41.25
// to -71.25 (label pivot at its top-left corner).
class XTextTest : public richtext_tests::RichTextTest {
 protected:
  // Stores the scale for TapLocal, so taps are converted for the label made last. The emoji table
  // is set before any text, which lets a test's first SetText already turn [smile] into a quad.
  XText* Label(Vector2 size = {600, 200}, float scale = 1.0f, bool pixelPerfect = false) {
    scale_ = scale;
    engine::Canvas* canvas = MakeCanvas(scale);
    canvas->SetPixelPerfect(pixelPerfect);
    XText* label = MakeLabel<XText>(canvas, size);
    label->texData = LoadEmojiTable();
    return label;
  }
  // Builds the mesh synchronously, so the checks can follow without running a frame.
  static void Build(XText* label) { label->GetCanvas()->UpdateNow(); }
  // Four vertices make a quad, in the order top left, top right, bottom right, bottom left: quad
  // 13, corner 2 is vertex 54. A quad that was not built makes at() throw instead of reading past
  // the end.
  static const UIVertex& V(const XText* label, int quad, int corner) {
    return label->Mesh().vertices.at(static_cast<size_t>(quad * 4 + corner));
  }
  static int Quads(const XText* label) { return static_cast<int>(label->Mesh().vertices.size() / 4); }
  // Takes label coordinates, y negative downwards, with the label's top-left corner at screen
  // point (500, 250). At scale 2 the local point (22.5, -56.25) becomes (545, 137.5). Two frames
  // then run so the tap is handled before the caller looks.
  void TapLocal(Vector2 local) {
    runtime().Service<engine::InputInjector>().Tap({500 + local.x * scale_, 250 + local.y * scale_});
    Frames(2);
  }
  // A click function that records what it was given.
  tv::XT::ClickFunction Record() {
    // The function holds a pointer to the fixture and appends to clicks_, so both the number and
    // the order of calls can be checked.
    return [this](const std::string& info) { clicks_.push_back(info); };
  }

  float scale_ = 1.0f;
  std::vector<std::string> clicks_;
};

// The width is that of the raw eight characters, 8 x 15 = 120, while the mesh holds two quads, one
// for the emoji tag and one for x. SetText already parses the markup, but the label stays dirty
// until the build.
TEST_F(XTextTest, SetterKeepsTheRawTextAndMeasuresIt) {
  XText* label = Label();
  label->SetText("[smile]x");
  EXPECT_EQ(label->GetText(), "[smile]x");
  EXPECT_EQ(label->OutText(), "<quad size=30 width=1 />x");
  EXPECT_TRUE(label->IsDirty());
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 8 * 15.0f);  // markup included, as set
  Build(label);
  EXPECT_FALSE(label->IsDirty());
  EXPECT_EQ(Quads(label), 2);
}

TEST_F(XTextTest, EmojiQuadAndScaledPositions) {
  struct Case {
    float scale;
    bool pixelPerfect;
    float snapY;  // the first vertex (0, -3.75) lands on a whole pixel
  };
  // With pixel-perfect drawing the top edge at -3.75 moves to -4. At scale 2 it lies at -7.5
  // screen pixels and goes to -8, which is again -4 in label units, so both scales expect the same
  // shift of -0.25.
  for (const Case c : {Case{1, false, 0}, Case{2, false, 0}, Case{1, true, -0.25f}, Case{2, true, -0.25f}}) {
    XText* label = Label({600, 200}, c.scale, c.pixelPerfect);
    label->SetText("[Link#Harbour] and [smile]");
    Build(label);
    // "#Harbour" gives 8 quads, " and " gives 5 and the emoji 1, so the emoji is quad 13 and
    // starts at x = 13 x 15 = 195.
    ASSERT_EQ(Quads(label), 14) << c.scale;
    EXPECT_EQ(V(label, 0, 0).position, (Vector3{0, -3.75f + c.snapY, 0})) << c.scale << c.pixelPerfect;
    EXPECT_EQ(V(label, 13, 2).position, (Vector3{13 * 15 + 30, -33.75f + c.snapY, 0})) << c.scale;
    // u gains 10 x idx (1), v 10 x totalFrame (4); other quads keep the glyph's coordinates
    EXPECT_EQ(V(label, 13, 0).uv0, (Vector4{10, 41, 0, 0}));
    EXPECT_EQ(V(label, 13, 2).uv0, (Vector4{11, 40, 0, 0}));
    EXPECT_EQ(V(label, 12, 0).uv0, (Vector4{0, 1, 0, 0}));
    // Links are numbered from 1 and the key is the link's start in the displayed text. An unknown
    // number gives -1 here and a null record below.
    EXPECT_EQ(label->GetLinkMeshKeyByIdx(1), 0);
    EXPECT_EQ(label->GetLinkMeshKeyByIdx(2), -1);
    ASSERT_NE(label->GetLinkInfoByIdx(1), nullptr);
    EXPECT_EQ(label->GetLinkInfoByIdx(1)->word, "#Harbour");
    EXPECT_EQ(label->GetLinkInfoByIdx(2), nullptr);
  }
}

TEST_F(XTextTest, LinkQuadsTakeTheLinkColour) {
  struct Case {
    std::string text;
    int first, count;  // the link's quads
    Color32 color;
    int emoji;  // quad carrying smile
  };
  const Case cases[] = {
      {"[Link#ff0000##Dock=12][smile]", 0, 5, {255, 0, 0, 255}, 5},
      {"港口[Link#ff0000##码头]与[smile]", 2, 3, {255, 0, 0, 255}, 6},  // characters, not bytes
      {"[Link#Dock][smile]", 0, 5, {128, 128, 128, 255}, 5},            // 0.5 rounds to 128 (halves to even)
  };
  for (const Case& c : cases) {
    XText* label = Label();
    label->SetColor({0.5f, 0.5f, 0.5f, 1});
    label->SetText(c.text);
    Build(label);
    ASSERT_EQ(Quads(label), c.emoji + 1) << c.text;
    // Runs over the emoji quad too, so colour that spills past either end of the link is caught.
    for (int q = 0; q <= c.emoji; ++q) {
      const bool inLink = q >= c.first && q < c.first + c.count;
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(V(label, q, k).color, (inLink ? c.color : Color32{128, 128, 128, 255}))
            << c.text << " quad " << q;
    }
    EXPECT_EQ(V(label, c.emoji, 0).uv0, (Vector4{10, 41, 0, 0})) << c.text;
  }
}

TEST_F(XTextTest, WrappedLinkHasARectanglePerLineAndEachRunsTheFunctionOnce) {
  for (const float scale : {1.0f, 2.0f}) {
    clicks_.clear();
    XText* label = Label({150, 200}, scale);
    // Nine characters with the space take 135 of the 150 units; "Bay" would need 45 more and
    // wraps. The space still belongs to the first rectangle, which is why that is 135 wide and not
    // 120.
    label->SetText("[Link#Harbour Bay]");  // "#Harbour " then "Bay"
    label->SetHyperData(1, Record(), "bay", "None", "");
    Build(label);
    const tv::XT::HyperLinkInfo* link = label->GetLinkInfoByIdx(1);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->clickArea, (std::vector<Rect>{{0, -33.75f, 135, 30}, {0, -71.25f, 45, 30}})) << scale;
    EXPECT_TRUE(link->lineArea.empty());
    // The middle of the first rectangle; the next tap is the middle of the second. Both belong to
    // one link, so each must add exactly one call.
    TapLocal({67.5f, -18.75f});
    EXPECT_EQ(clicks_, std::vector<std::string>{"bay"}) << scale;
    TapLocal({22.5f, -56.25f});
    EXPECT_EQ(clicks_, (std::vector<std::string>{"bay", "bay"})) << scale;
    TapLocal({100, -56.25f});  // beyond "Bay" on the second line
    EXPECT_EQ(clicks_.size(), 2u) << scale;
    // Removes this pass's canvas and label, so the next scale's taps meet only the label they are
    // meant for.
    runtime().DestroyNow(&label->GetCanvas()->GetObject());
  }
}

// Without SetHyperData the link keeps its default function, and the info it passes is the
// displayed word with its leading #.
TEST_F(XTextTest, DefaultClickLogsTheInfo) {
  XText* label = Label();
  label->SetText("[Link#Harbour] and more");
  Build(label);
  log().Clear();
  TapLocal({30, -18.75f});
  EXPECT_EQ(log().Texts(LogLevel::Info), std::vector<std::string>{"点击到了#Harbour"});
}

TEST_F(XTextTest, LinkLinesAreOneQuadPerRectangle) {
  struct Case {
    const char* lineType;
    int32_t lineWidth;
    Rect line;  // for the link rectangle (0, -33.75, 120, 30)
  };
  // An underline hangs below the rectangle: -33.75 minus a width of 2 gives -35.75. A delete line
  // is centred on it: the middle is -18.75, less half the width of 2, giving -19.75. The y of a
  // Rect is its lower edge.
  const Case cases[] = {
      {"Underline", 1, {0, -34.75f, 120, 1}},
      {"Delete", 1, {0, -19.25f, 120, 1}},
      {"Underline", 2, {0, -35.75f, 120, 2}},
      {"Delete", 2, {0, -19.75f, 120, 2}},
  };
  for (const Case& c : cases) {
    XText* label = Label();
    label->lineWidth = c.lineWidth;
    label->SetText("[Link#Harbour] and [smile]");
    label->SetHyperData(1, Record(), "x", c.lineType, "#00ff00");
    Build(label);
    const tv::XT::HyperLinkInfo* link = label->GetLinkInfoByIdx(1);
    ASSERT_EQ(link->lineArea, std::vector<Rect>{c.line}) << c.lineType << c.lineWidth;
    // Fourteen quads of text plus one line, which therefore has index 14 below.
    ASSERT_EQ(Quads(label), 15);
    const Rect& r = c.line;
    const Vector3 corners[] = {
        {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMin(), r.yMin(), 0}};
    for (int k = 0; k < 4; ++k) {
      const UIVertex& v = V(label, 14, k);
      EXPECT_EQ(v.position, corners[k]) << c.lineType << " corner " << k;
      EXPECT_EQ(v.color, (Color32{0, 255, 0, 255}));
      EXPECT_EQ(v.uv0, (Vector4{-10, -10, -10, -10}));
    }
  }
  XText* wrapped = Label({150, 200});
  wrapped->SetText("[Link#Harbour Bay]");
  wrapped->SetHyperData(1, Record(), "x", "Underline", "");
  Build(wrapped);
  // Each click rectangle gets a line of its own width, one unit below it: -33.75 becomes -34.75
  // and -71.25 becomes -72.25.
  EXPECT_EQ(wrapped->GetLinkInfoByIdx(1)->lineArea,
            (std::vector<Rect>{{0, -34.75f, 135, 1}, {0, -72.25f, 45, 1}}));
  EXPECT_EQ(Quads(wrapped), 12 + 2);
}

TEST_F(XTextTest, CustomisationLastsUntilTheNextText) {
  XText* label = Label();
  label->SetText("[Link#Harbour] and [Link#Dock]");
  log().Clear();
  label->SetHyperData(2, Record(), "dock", "Underline", "#0000ff");
  EXPECT_EQ(log().Texts(LogLevel::Info), std::vector<std::string>{"-----自定义成功！！！------"});
  // An unknown link number changes nothing and logs nothing, so the entry of the successful call
  // stays the only one.
  label->SetHyperData(9, Record(), "none", "Underline", "#0000ff");  // no such link
  EXPECT_EQ(log().Entries().size(), 1u);

  for (int build = 0; build < 2; ++build) {  // a rebuild of the same text parses again and keeps it
    // Forces a rebuild although the text is unchanged. The customisation has to be applied again
    // to the freshly parsed links, or the second pass would find the defaults.
    label->MarkMeshDirty();
    Build(label);
    const tv::XT::HyperLinkInfo* dock = label->GetLinkInfoByIdx(2);
    EXPECT_EQ(dock->customInfo, "dock");
    EXPECT_EQ(dock->lineType, LineType::Underline);
    EXPECT_EQ(V(label, 13, 0).color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(label->GetLinkInfoByIdx(1)->customInfo, "#Harbour");
  }
  // The second link starts at character 13, so it covers x from 195 to 270; this tap is at 200.
  TapLocal({13 * 15 + 5, -18.75f});
  EXPECT_EQ(clicks_, std::vector<std::string>{"dock"});

  // The trailing space makes this a different string with the same links. Its 19 quads are all
  // characters, so the underline has gone along with the colour and the function.
  label->SetText("[Link#Harbour] and [Link#Dock] ");
  Build(label);
  const tv::XT::HyperLinkInfo* dock = label->GetLinkInfoByIdx(2);
  EXPECT_EQ(dock->customInfo, "#Dock");
  EXPECT_EQ(dock->lineType, LineType::None);
  EXPECT_EQ(V(label, 13, 0).color, (Color32{255, 255, 255, 255}));
  EXPECT_EQ(Quads(label), 19);
}

TEST_F(XTextTest, BadCustomisationValuesFallBackWithAWarning) {
  struct Case {
    const char* lineType;
    const char* color;
    LineType expectedLine;
    engine::Color expectedColor;
    size_t warnings;
  };
  const engine::Color label{0.2f, 0.4f, 0.6f, 1};
  // An empty colour means the label's own and is no mistake, while an unreadable one gives the
  // same colour with a warning. Short forms double each digit, so #f008 has alpha 0x88. Line names
  // are matched exactly, case included, and a number is not accepted; the fallback is None, and
  // the good half of the call still applies.
  const Case cases[] = {
      {"Delete", "#f00", LineType::Delete, {1, 0, 0, 1}, 0},
      {"Delete", "#f008", LineType::Delete, {1, 0, 0, 0x88 / 255.0f}, 0},
      {"Delete", "#00ff00", LineType::Delete, {0, 1, 0, 1}, 0},
      {"Delete", "#00ff0080", LineType::Delete, {0, 1, 0, 0x80 / 255.0f}, 0},
      {"Delete", "", LineType::Delete, label, 0},
      {"Delete", "#12345", LineType::Delete, label, 1},
      {"Delete", "red", LineType::Delete, label, 1},
      {"Delete", "#ggg", LineType::Delete, label, 1},
      {"Dashed", "#f00", LineType::None, {1, 0, 0, 1}, 1},
      {"delete", "#f00", LineType::None, {1, 0, 0, 1}, 1},
      {"1", "", LineType::None, label, 1},
  };
  for (const Case& c : cases) {
    XText* text = Label();
    text->SetColor(label);
    text->SetText("[Link#Harbour]");
    // Leaves only what SetHyperData writes to be counted. No build is needed, since the record
    // exists as soon as the text is set.
    log().Clear();
    text->SetHyperData(1, Record(), "info", c.lineType, c.color);
    const tv::XT::HyperLinkInfo* link = text->GetLinkInfoByIdx(1);
    EXPECT_EQ(link->lineType, c.expectedLine) << c.lineType << " " << c.color;
    EXPECT_EQ(link->color, c.expectedColor) << c.lineType << " " << c.color;
    EXPECT_EQ(link->customInfo, "info");
    EXPECT_EQ(log().Count(LogLevel::Warning), c.warnings) << c.lineType << " " << c.color;
  }
}

TEST_F(XTextTest, EmptyTextOrNoFontBuildsNothing) {
  XText* label = Label();
  label->SetText("[Link#Harbour]");
  Build(label);
  label->SetText("");
  // Empty text must still cause a build, or the old glyphs and link records would stay.
  EXPECT_TRUE(label->IsDirty());
  Build(label);
  EXPECT_TRUE(label->Mesh().vertices.empty());
  EXPECT_TRUE(label->HyperLinksDataDic().empty());
  EXPECT_FALSE(label->IsDirty()) << "the empty build is a build";

  XText* fontless = Label();
  fontless->SetFont(nullptr);
  fontless->SetText("[Link#Harbour]");
  Build(fontless);
  EXPECT_TRUE(fontless->Mesh().vertices.empty());
}

TEST_F(XTextTest, LinkCutOffByTheOverflowGetsOnlyWhatIsShown) {
  // 40 high: one line of 37.5 fits, the second is dropped.
  XText* partly = Label({150, 40});
  partly->SetText("[Link#Harbour Bay]");
  partly->SetHyperData(1, Record(), "x", "Underline", "");
  Build(partly);
  EXPECT_EQ(partly->GetLinkInfoByIdx(1)->clickArea, (std::vector<Rect>{{0, -33.75f, 135, 30}}));
  EXPECT_EQ(partly->GetLinkInfoByIdx(1)->lineArea, (std::vector<Rect>{{0, -34.75f, 135, 1}}));
  EXPECT_EQ(Quads(partly), 9 + 1);

  XText* hidden = Label({150, 40});
  // "Harbour " takes 120 units and "Bay" 45 more, over the 150 available, so the link falls wholly
  // on the dropped line. It gets no rectangle, and no stray underline is added to the 8 quads.
  hidden->SetText("Harbour Bay [Link#Dock]");  // "Harbour " shows, "Bay #Dock" does not
  hidden->SetHyperData(1, Record(), "x", "Underline", "");
  Build(hidden);
  EXPECT_TRUE(hidden->GetLinkInfoByIdx(1)->clickArea.empty());
  EXPECT_TRUE(hidden->GetLinkInfoByIdx(1)->lineArea.empty());
  EXPECT_EQ(Quads(hidden), 8);

  XText* empty = Label();
  empty->SetText("[Link]tail");  // no display text: nothing of it is on screen
  empty->SetHyperData(1, Record(), "x", "Underline", "");
  Build(empty);
  EXPECT_TRUE(empty->GetLinkInfoByIdx(1)->clickArea.empty());
  EXPECT_EQ(Quads(empty), 4);
  // Lands on the "t" of "tail", right where the empty link starts, and must not run its function.
  TapLocal({7, -18.75f});
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(XTextTest, ClickFunctionMayReplaceTheText) {
  XText* label = Label();
  label->SetText("[Link#Harbour] [Link#Harbour]");
  // Replaces the text from inside the click being handled, so the records of both old links give
  // way to a single new one while the tap is still in progress. Handling must not rely on the old
  // records after the call.
  const auto replace = [label](const std::string&) { label->SetText("[Link#Dock]"); };
  label->SetHyperData(1, replace, "", "None", "");
  label->SetHyperData(2, replace, "", "None", "");
  Build(label);
  TapLocal({30, -18.75f});
  EXPECT_EQ(label->OutText(), "#Dock");
  EXPECT_EQ(label->HyperLinksDataDic().size(), 1u);
}

TEST_F(XTextTest, EmojiTableIsReadLazilyAndAgainOnlyWhenAsked) {
  XText* label = Label();
  label->texData = nullptr;
  label->SetText("[sad]");
  EXPECT_EQ(label->OutText(), "[sad]");  // no table yet: the markup stays
  EXPECT_FALSE(label->EmojiInfos().has_value());
  label->texData = LoadEmojiTable();
  // The texture quad takes its numbers from the table: sad has 2 frames and index 3, so uv starts
  // at 10 x 3 = 30 and 10 x 2 + 1 = 21.
  Build(label);  // the build reads it
  ASSERT_EQ(Quads(label), 1);
  EXPECT_EQ(V(label, 0, 0).uv0, (Vector4{30, 21, 0, 0}));

  // The order matters: the pass with false shows that a table already read is kept, the pass with
  // true that it is replaced, giving 10 x 5 = 50 and 10 x 7 + 1 = 71. The new table ends with a
  // line break because a last line without one is skipped.
  for (const bool refresh : {false, true}) {
    label->IsRefreshData = refresh;
    label->texData = std::make_shared<engine::TextAsset>("other", "header\nsad\t7\t5\n");
    label->MarkMeshDirty();
    Build(label);
    EXPECT_EQ(V(label, 0, 0).uv0, refresh ? (Vector4{50, 71, 0, 0}) : (Vector4{30, 21, 0, 0})) << refresh;
  }
}

}  // namespace
