// Costs of the rich-text label and the text effects: a text change with its mesh build, the outline
// over many glyphs, and letter spacing over a block of lines.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Font.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "framework/RegisterTypes.h"
#include "ui/RegisterRichTextTypes.h"
#include "ui/TextOutline.h"
#include "ui/TextSpacing.h"
#include "ui/XText.h"

namespace {

using namespace engine;

// Each benchmark here builds its own Runtime from these options, so all of them run on manual
// clocks.
RuntimeOptions Options() {
  RuntimeOptions options;
  options.clocks = Clocks::Manual();
  return options;
}

// The initializer of a function-local static runs on the first call only. The benchmark library
// may enter a benchmark function several times while it settles on an iteration count, and the
// types are still registered once.
void RegisterOnce() {
  static const bool done = [] {
    RegisterUiTypes();
    tv::framework::RegisterTypes();
    tv::ui::RegisterRichTextTypes();
    return true;
  }();
  (void)done;
}

// Puts the label under a fresh canvas and gives its object a size before the component is added. T
// needs SetFont and SetFontSize, which both Text and tv::XT::XText supply here.
template <class T>
T* MakeLabel(Runtime& runtime, Vector2 size) {
  Object* canvas = CreateUIObject(runtime, "Canvas");
  canvas->AddComponent<Canvas>();
  Object* object = CreateUIObject(runtime, "Label", canvas);
  RectTransform::Of(*object)->SetSizeDelta(size);
  T* label = object->AddComponent<T>();
  label->SetFont(std::make_shared<Font>("Bench"));
  label->SetFontSize(20);
  return label;
}

// About 400 characters: 10 emoji, 5 links of which the last is long enough to wrap.
std::string RichText(char filler) {
  std::string text;
  for (int i = 0; i < 5; ++i) {
    // Round 0 appends 40 filler characters, then " [smile] words [Link#ff8800##Harbour0=0] [sad]
    // ". The round number goes into both the link's caption and its value, so no two of these
    // links are alike.
    text += std::string(40, filler) + " [smile] words " + "[Link#ff8800##Harbour" + std::to_string(i) + "=" +
            std::to_string(i) + "] [sad] ";
  }
  return text + "[Link#the harbour master's office by the dock]";
}

void BM_RichTextSetAndBuild(benchmark::State& state) {
  RegisterOnce();
  LogCapture quiet;
  Runtime runtime(Options());
  auto* label = MakeLabel<tv::XT::XText>(runtime, {600, 1000});
  // The rows carry the two tag names that RichText writes, smile and sad. Change the table and the
  // text together.
  label->texData = std::make_shared<TextAsset>("emoji", "header\nsmile\t4\t1\nsad\t2\t3\n");
  // The texts differ only in their filler letter, so both passes do like work, yet each SetText
  // gets a text other than the one before. With a single text, a label that skips unchanged text
  // would leave little to measure.
  const std::string texts[] = {RichText('a'), RichText('b')};
  int which = 0;
  for (auto _ : state) {
    label->SetText(texts[which]);
    which ^= 1;
    label->RebuildMesh();
    benchmark::DoNotOptimize(label->Mesh().vertices.data());
  }
}
BENCHMARK(BM_RichTextSetAndBuild);

// 1,000 glyph quads, rewritten as a triangle stream each time.
void BM_TextOutlineThousandGlyphs(benchmark::State& state) {
  RegisterOnce();
  LogCapture quiet;
  Runtime runtime(Options());
  const char* source = std::getenv("TV_SOURCE_DIR");
  // An unset or empty TV_SOURCE_DIR falls back to the working directory, giving "./assets". The
  // null test must come first, since getenv returns null for an unset variable.
  runtime.Service<AssetStore>().SetRoot(std::filesystem::path(source && *source ? source : ".") / "assets");
  auto* label = MakeLabel<Text>(runtime, {100, 100});
  auto* outline = label->GetObject().AddComponent<tv::TextOutline>();
  MeshBuilder glyphs;
  for (int i = 0; i < 1000; ++i) {
    // Forty glyphs to a row, 10 apart, with rows 25 apart going down: glyph 41 lands at x = 10, y
    // = -25, and 1,000 glyphs fill 25 rows.
    const float x = static_cast<float>(i % 40) * 10;
    const float y = -static_cast<float>(i / 40) * 25;
    // The corners run from the top left to the top right, bottom right and bottom left; each quad
    // is 10 wide and 20 high.
    std::array<UIVertex, 4> quad;
    quad[0].position = {x, y, 0};
    quad[0].uv0 = {0, 1, 0, 0};
    quad[1].position = {x + 10, y, 0};
    quad[1].uv0 = {1, 1, 0, 0};
    quad[2].position = {x + 10, y - 20, 0};
    quad[2].uv0 = {1, 0, 0, 0};
    quad[3].position = {x, y - 20, 0};
    glyphs.AddQuad(quad);
  }
  for (auto _ : state) {
    // ModifyMesh changes the builder it is given, so each pass takes a fresh copy; otherwise a
    // pass would start from the last one's outlined mesh. The copy is part of the measured time.
    MeshBuilder builder = glyphs;
    outline->ModifyMesh(builder);
    benchmark::DoNotOptimize(builder.Vertices().data());
  }
}
BENCHMARK(BM_TextOutlineThousandGlyphs);

// Ten lines of 40 characters.
void BM_TextSpacingTenLines(benchmark::State& state) {
  RegisterOnce();
  LogCapture quiet;
  Runtime runtime(Options());
  auto* label = MakeLabel<Text>(runtime, {1000, 1000});
  std::string text;
  // The lines are filled with 'a' to 'j'. The last gets no newline, which would open an eleventh
  // line.
  for (int l = 0; l < 10; ++l) text += std::string(40, static_cast<char>('a' + l)) + (l < 9 ? "\n" : "");
  label->SetText(text);
  // The mesh is built before the spacing component is added, so the vertices copied below are
  // still unspaced.
  label->RebuildMesh();
  MeshBuilder glyphs;
  const auto& vertices = label->MeshGenerator().Vertices();
  // Takes whole groups of four vertices: ten vertices would give quads at 0 and 4 and leave the
  // last two out. Writing the test as i + 3 < size also holds for an empty mesh, where size - 3
  // would wrap round.
  for (size_t i = 0; i + 3 < vertices.size(); i += 4)
    glyphs.AddQuad({vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]});
  auto* spacing = label->GetObject().AddComponent<tv::TextSpacing>();
  spacing->_textSpacing = 2;
  for (auto _ : state) {
    MeshBuilder builder = glyphs;
    spacing->ModifyMesh(builder);
    benchmark::DoNotOptimize(builder.Vertices().data());
  }
}
BENCHMARK(BM_TextSpacingTenLines);

}  // namespace

// Defines main, so this file has to be built as a program of its own, apart from the other
// benchmark that does the same.
BENCHMARK_MAIN();
